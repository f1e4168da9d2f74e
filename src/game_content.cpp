#include "game_content.h"

#include <SDL.h>

#include "assets/resource_catalog.h"
#include "core/scene/game_scenes.h"
#include "data/store/save_data_manager.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"

namespace vantaro {

void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend) {
    GameScenes::connectServices();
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
