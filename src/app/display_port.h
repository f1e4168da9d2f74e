#pragma once

// The options' graphics part on the SDL back end: a window applies it, headless stores it, and
// a new record's resolution is the display's size.

#include "core/ports/core_ports.h"

namespace engine {
class SdlBackendBase;
}

namespace vantaro {

class BackendDisplayPort : public core::DisplayPort {
  public:
    // The back end must outlive the port.
    explicit BackendDisplayPort(engine::SdlBackendBase& backend) : backend_(backend) {}
    void applyGraphics(core::GameOptions::Graphics& options) override;
    core::GameOptions::Resolution defaultResolution() override;
    std::vector<core::GameOptions::Resolution> displayModes() override;

  private:
    engine::SdlBackendBase& backend_;
};

}  // namespace vantaro
