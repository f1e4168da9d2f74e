#pragma once

// The options' graphics part on the SDL back end: a window applies it, headless stores it, and
// a new record's resolution is the display's size.

#include <optional>

#include "core/ports/core_ports.h"
#include "engine/platform/display_settings.h"

namespace engine {
class SdlBackendBase;
}

namespace vantaro {

// What the command line asks of the window for this run; it wins over the saved options until
// they ask for another size or mode (the player's choice), and they are left as saved.
struct LaunchDisplayChoice {
    std::optional<int> width, height;
    std::optional<bool> fullScreen;
};

class BackendDisplayPort : public core::DisplayPort {
  public:
    // The back end must outlive the port.
    explicit BackendDisplayPort(engine::SdlBackendBase& backend,
                                std::optional<LaunchDisplayChoice> launch = std::nullopt)
        : backend_(backend), launch_(std::move(launch)) {}
    void applyGraphics(core::GameOptions::Graphics& options) override;
    core::GameOptions::Resolution defaultResolution() override;
    std::vector<core::GameOptions::Resolution> displayModes() override;

  private:
    engine::SdlBackendBase& backend_;
    std::optional<LaunchDisplayChoice> launch_;
    std::optional<engine::DisplaySettings> optionsAtLaunch_;
};

}  // namespace vantaro
