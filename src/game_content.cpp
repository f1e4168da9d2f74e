#include "game_content.h"

#include <SDL.h>

#include <memory>

#include "club/club_services.h"
#include "core/ports/core_ports.h"
#include "core/ports/table_services.h"
#include "core/scene/game_scenes.h"
#include "data/ports/table_ports.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "input/input_services.h"
#include "ui/frontend/screen_services.h"

namespace vantaro {

void installPorts() {
    DB::TablePorts& tables = DB::ports();
    tables.install(std::make_shared<GameClockPort>());
    tables.install(std::make_shared<LocaleTextPort>());
    tables.install(std::make_shared<SaveDataLoadPort>());
    tables.install(std::make_shared<ClubModePort>());
    tables.install(std::make_shared<GameSessionPort>());
    // Not built yet: the house and the league organisation.
    tables.install(std::shared_ptr<DB::HousePort>());
    tables.install(std::shared_ptr<DB::LeaguePort>());

    CorePorts& core = corePorts();
    core.install(std::make_shared<InputManagerPort>());
    core.install(std::make_shared<LoadingScreenPort>());

    GameScenes::connectServices();
}

void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend) {
    installPorts();
    // The splash scene is registered first: the executable starts with it.
    GameScenes::registerAll(runtime);
    // Until the screens draw themselves, show the studio's plain title card.
    backend.addDrawLayer([](SDL_Renderer* r, int width, int height) {
        SDL_Rect band{0, height / 2 - 40, width, 80};
        SDL_SetRenderDrawColor(r, 196, 58, 48, 255);
        SDL_RenderFillRect(r, &band);
    });
}

}  // namespace vantaro
