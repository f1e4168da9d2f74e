#include "app/display_port.h"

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
    return GameOptions::Resolution{size.width, size.height, size.refreshRate};
}

}  // namespace vantaro
