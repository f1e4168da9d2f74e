/*
 * Turns the saved graphics options into window settings for the back end, letting a command-line
 * choice override them for a while. The first call with such a choice remembers the options as
 * they stood, and later calls compare against that. The saved options themselves are only read.
 */
#include "app/display_port.h"

#include "core/options/graphic_options_helper.h"
#include "engine/platform/sdl_backend.h"

namespace vantaro {

using core::GameOptions;

void BackendDisplayPort::applyGraphics(GameOptions::Graphics& graphics) {
    engine::DisplaySettings settings{graphics.resolution.width, graphics.resolution.height,
                                     graphics.fullScreen, graphics.vsync > 0,
                                     graphics.resolution.refreshRate};
    // The command line wins until the options ask for another size or mode.
    if (launch_ && !optionsAtLaunch_) optionsAtLaunch_ = settings;
    // A change of vsync or refresh rate alone keeps the launch choice. With 800x600 launched over
    // saved 1920x1080, asking for 1280x720 drops it for the rest of the port's life.
    if (launch_ && optionsAtLaunch_ &&
        (optionsAtLaunch_->width != settings.width || optionsAtLaunch_->height != settings.height ||
         optionsAtLaunch_->fullScreen != settings.fullScreen))
        launch_.reset();
    if (launch_) {
        // A size counts only when both parts are given, and it implies a window; an explicit
        // full-screen choice is applied afterwards and wins.
        if (launch_->width && launch_->height) {
            settings.width = *launch_->width;
            settings.height = *launch_->height;
            settings.fullScreen = false;
        }
        if (launch_->fullScreen) settings.fullScreen = *launch_->fullScreen;
    }
    backend_.applyDisplaySettings(settings);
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
