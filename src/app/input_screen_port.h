#pragma once

#include "input/input_ports.h"

namespace vantaro {

// The screens' side of the input layer's screen port.
class InputScreensPort : public input::InputScreenPort {
  public:
    bool LoadingIsOpen() override;
    // Empties the screen manager's cache of pad-button pictures.
    void ClearButtonCache() override;
};

}  // namespace vantaro
