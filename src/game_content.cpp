#include "game_content.h"

#include <SDL.h>
#include <memory>

#include "app/display_port.h"
#include "assets/resource_catalog.h"
#include "club/club_services.h"
#include "core/achievements/achievements_manager.h"
#include "core/analytics/my_analytics.h"
#include "core/events/event_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_type.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/ports/core_ports.h"
#include "core/ports/table_services.h"

#include "core/scene/game_scenes.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/ports/table_ports.h"
#include "data/store/dao.h"
#include "data/store/save_data_manager.h"
#include "data/store/save_game.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "input/input_manager.h"
#include "input/input_services.h"
#include "league/kyn_news_generator.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/match_league_port.h"
#include "match/match_ports.h"
#include "ui/framework/ui_curtain.h"
#include "ui/frontend/loading.h"
#include "ui/frontend/screen_services.h"

namespace vantaro {

void connectDisplayOptions(engine::SdlBackendBase& backend) {
    corePorts().install(std::make_shared<BackendDisplayPort>(backend));
}

void disconnectDisplayOptions() {
    corePorts().install(std::shared_ptr<DisplayPort>());
}

void installPorts() {
    DB::TablePorts& tables = DB::ports();
    tables.install(std::make_shared<GameClockPort>());
    tables.install(std::make_shared<LocaleTextPort>());
    tables.install(std::make_shared<SaveDataLoadPort>());
    tables.install(std::make_shared<ClubModePort>());
    tables.install(std::make_shared<GameSessionPort>());
    tables.install(std::make_shared<MatchLeaguePort>());
    // Not built yet: the house.
    tables.install(std::shared_ptr<DB::HousePort>());

    CorePorts& core = corePorts();
    core.install(std::make_shared<InputManagerPort>());
    core.install(std::make_shared<LoadingScreenPort>());
    core.install(std::make_shared<ClubModeState>());
    // Not built yet: the story mode's player. The display comes with the back end.
    core.install(std::shared_ptr<StoryPlayerPort>());
    core.install(std::shared_ptr<DisplayPort>());

    // Not built yet: the club game mode and the booking of the club's own match result. The
    // match preparation is the match engine's own.
    match_ports::installClub(nullptr);
    match_ports::installResult(nullptr);
    match_ports::installPreparation(nullptr);
}

void registerResets() {
    using engine::Resets;
    // Engine: the objects and scenes, the random source (the tests' fixed seed), the log's sinks
    // and the preferences (read from their file again at the next access).
    Resets::add("engine runtime", [] { engine::Runtime::reset(); });
    Resets::add("random", [] { engine::Random::seed(12345); });
    Resets::add("log sinks", [] { engine::Log::removeAllSinks(); });
    Resets::add("preferences", [] { engine::PlayerPrefs::reload(); });
    // Tables: the hub (its caches go with it).
    Resets::add("table hub", [] { DB::DAO::reset(); });
    // Core.
    Resets::add("current game type", [] { CurrentGameType::set(GameType::HISTORY); });
    Resets::add("game mode", [] { GameMode_Base::resetForTesting(); });
    Resets::add("event bus", [] { GameMode_EventManager::resetQuittingMark(); });
    Resets::add("clock", [] {
        ScheduleManager::TimeToTickInSeconds = 0.5f;
        ScheduleManager::TickTimeInMinutesBase = 5;
        ScheduleManager::startDate = GameDate::startDate();
    });
    Resets::add("localisation", [] { LocaleManager::resetForTesting(); });
    Resets::add("options", [] { GameOptions::resetForTesting(); });
    Resets::add("scene loader", [] { SceneLoader::resetForTesting(); });
    Resets::add("achievements", [] { AchievementsManager::resetForTesting(); });
    Resets::add("analytics", [] { MyAnalytics::resetForTesting(); });
    Resets::add("save games", [] { DB::SaveGame::resetForTesting(); });
    Resets::add("save-data manager", [] { DB::SaveDataManager::resetForTesting(); });
    // Subsystems and screens.
    Resets::add("input", [] { InputEventManager::resetForTesting(); });
    Resets::add("loading screen", [] { Loading::resetForTesting(); });
    Resets::add("curtain", [] { UICurtain::resetForTesting(); });
    Resets::add("pending club news", [] { KYNNewsGenerator::CEOPendingNewsId = 0; });
    Resets::add("match", [] {
        KYNMatchSimulator::matchData = nullptr;
        KYNNextMatchInfo::nextMatchInfo = nullptr;
    });
    // Last: the ports, wired as in production again.
    Resets::add("ports", [] { installPorts(); });
}

void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend) {
    installPorts();
    registerResets();
    connectDisplayOptions(backend);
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
