#include "app/display_port.h"

#include "core/options/graphic_options_helper.h"
#include "engine/platform/sdl_backend.h"

namespace vantaro {

using core::GameOptions;

void BackendDisplayPort::applyGraphics(GameOptions::Graphics& graphics) {
    backend_.applyDisplaySettings({graphics.resolution.width, graphics.resolution.height,
                                   graphics.fullScreen, graphics.vsync > 0,
                                   graphics.resolution.refreshRate});
}

GameOptions::Resolution BackendDisplayPort::defaultResolution() {
    engine::DisplaySize size = engine::defaultResolution(backend_.displaySize());
    return core::GraphicOptionsHelper::defaultGoodResolution(
        displayModes(), GameOptions::Resolution{size.width, size.height, size.refreshRate});
}

std::vector<GameOptions::Resolution> BackendDisplayPort::displayModes() {
    std::vector<GameOptions::Resolution> modes;
    for (const engine::DisplaySize& mode : backend_.displayModes())
        modes.push_back({mode.width, mode.height, mode.refreshRate});
    return modes;
}

}  // namespace vantaro
