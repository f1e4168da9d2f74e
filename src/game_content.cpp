#include "game_content.h"

#include <SDL.h>

#include "assets/resource_catalog.h"
#include "core/options/game_options.h"
#include "core/scene/game_scenes.h"
#include "data/store/save_data_manager.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"

namespace vantaro {

void connectDisplayOptions(engine::SdlBackendBase& backend) {
    GameOptions::Hooks hooks = GameOptions::hooks();
    hooks.applyGraphics = [&backend](GameOptions::Graphics& graphics) {
        backend.applyDisplaySettings({graphics.resolution.width, graphics.resolution.height,
                                      graphics.fullScreen, graphics.vsync > 0,
                                      graphics.resolution.refreshRate});
    };
    hooks.defaultResolution = [&backend] {
        engine::DisplaySize size = engine::defaultResolution(backend.displaySize());
        return GameOptions::Resolution{size.width, size.height, size.refreshRate};
    };
    GameOptions::setHooks(std::move(hooks));
}

void disconnectDisplayOptions() {
    GameOptions::Hooks hooks = GameOptions::hooks();
    hooks.applyGraphics = nullptr;
    hooks.defaultResolution = nullptr;
    GameOptions::setHooks(std::move(hooks));
}

void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend) {
    GameScenes::connectServices();
    connectDisplayOptions(backend);
    // The table hub loads games through the save-data manager.
    DB::SaveDataManager::installLoadHook();
    // The splash scene is registered first: the executable starts with it.
    GameScenes::registerAll(runtime);
    // Say once how much of the asset catalog this build does not have yet.
    assets::reportMissingEntries();
    // Until the screens draw themselves, show the studio's plain title card.
    backend.addDrawLayer([](SDL_Renderer* r, int width, int height) {
        SDL_Rect band{0, height / 2 - 40, width, 80};
        SDL_SetRenderDrawColor(r, 196, 58, 48, 255);
        SDL_RenderFillRect(r, &band);
    });
}

}  // namespace vantaro
