#pragma once

#include "input/input_ports.h"

namespace vantaro {

// The screens' side of the input layer's screen port.
class InputScreensPort : public input::InputScreenPort {
  public:
    bool LoadingIsOpen() override;
    // The screen manager has no pad-button picture cache yet.
    void ClearButtonCache() override;
};

}  // namespace vantaro
