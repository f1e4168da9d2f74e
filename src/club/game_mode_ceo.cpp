/*
 * Drives the start of the club mode, from the saved data to the first state of the player's
 * controller. InitializeAll is a coroutine that loads data, generates or migrates the world,
 * starts the clock and managers, and hands over to finishStartUp, which runs first-time steps,
 * picks the opening state and registers listeners. Progress between sessions is held as float
 * values in the history sheet, which the small getters and setters convert to enums and flags.
 * Listeners are taken off again when the mode is destroyed.
 */
#include "club/game_mode_ceo.h"

#include "club/flow/player_controller_ceo.h"

#include <string>
#include <utility>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "base/util/extensions.h"
#include "characters/customizer.h"
#include "club/ceo_startup_port.h"
#include "club/club_mode_startup.h"
#include "club/club_portraits.h"
#include "club/flow/save_migrations.h"
#include "club/flow/world_generation.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_ceo_tournament.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_house_structures_manager.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/events/time_events.h"
#include "core/game_mode/routine_wait.h"
#include "core/player/player_controller_base.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

using club::GameMode_CEO;
using club::GameMode_CEOTournament;
using core::GameMode_Base;
using core::GMCEO;
using core::GMCEOTournament;
using core::SceneLoader;
using core::SceneType;

// Gives null when no mode is running or the running one is of another type, so callers have to
// test the result.
GameMode_CEO* GMCEO::Get() {
    return dynamic_cast<GameMode_CEO*>(GameMode_Base::Get());
}

GameMode_CEOTournament* GMCEOTournament::Get() {
    return dynamic_cast<GameMode_CEOTournament*>(GameMode_Base::Get());
}

namespace club {
namespace {

constexpr const char* kTimePeriodKey = "ceo_time_period";
constexpr const char* kPendingSpecialStateKey = "ceo_pending_special_state";
constexpr const char* kHasCreatedTeamKey = "ceo_HasCreatedTeam";
constexpr const char* kGenerationKey = "DINAMIC_TABLES_GENERATION";
constexpr const char* kVersionKey = "DATABASE_VERSION";
constexpr const char* kTimeLapseKey = "ceo_pending_end_season_timelapse";

float sheetValue(const char* key) {
    return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value;
}

// Changes the Value of the sheet row in place; there is no separate save call here.
void setSheetValue(const char* key, float value) {
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value = value;
}

// A group of operations that runs when the saved database version is lower than `below`, which
// then becomes the saved version.
struct MigrationStep {
    float below;
    std::vector<std::pair<const char*, void (*)()>> operations;
};

// Builds the log name and the function pointer from one token, so the two cannot differ.
#define VANTARO_MIGRATION(step) \
    { #step, &SaveMigrations::step }

const std::vector<MigrationStep>& migrationSteps() {
    static const std::vector<MigrationStep> steps = {
        {GameMode_CEO::FOLLOWERS_BY_LEAGUE_05,
         {VANTARO_MIGRATION(AdaptSaveGameToFollowersLeagueProgress),
          VANTARO_MIGRATION(recalculeGamerSalariesClausules)}},
        {GameMode_CEO::SPONSORS_BY_LEAGUE_051,
         {VANTARO_MIGRATION(setMyGamersWithFiveMatchesPlayed)}},
        {0.6f,
         {VANTARO_MIGRATION(adaptSaveGameToCharacterProgress),
          VANTARO_MIGRATION(cleanOldBuffsDebuffs), VANTARO_MIGRATION(checkAllTeamsHaveGamers)}},
        {0.7f, {VANTARO_MIGRATION(setGamersWithRenewingYears)}},
        {0.8f, {VANTARO_MIGRATION(solveDuplicateStaffIDs), VANTARO_MIGRATION(solveWhiteTeamIcons)}},
        {GameMode_CEO::kNewestDatabaseVersion, {VANTARO_MIGRATION(prepareQuorvaneSilver)}},
    };
    return steps;
}

#undef VANTARO_MIGRATION

// In these scenes finishStartUp leaves out both CheckFirstTime and PrepareGameAfterCreation.
bool skipsFirstTimeChecks(SceneType scene) {
    return scene == SceneType::CEO_LICENCED_NPC_GENERATOR ||
           scene == SceneType::CEO_CUSTOMIZE_MENU || scene == SceneType::CEO_CINEMATICS ||
           scene == SceneType::CEO_MATCH;
}

}  // namespace

// The period is stored as a whole number in a float, so the cast to int gives back the enum value
// that was set.
GameMode_CEO::CEOGamePeriod GameMode_CEO::getCurrentTimePeriod() {
    return static_cast<CEOGamePeriod>(static_cast<int>(sheetValue(kTimePeriodKey)));
}

void GameMode_CEO::setCurrentTimePeriod(CEOGamePeriod period) {
    setSheetValue(kTimePeriodKey, static_cast<float>(static_cast<int>(period)));
}

GameMode_CEO::CEOPendingSpecialState GameMode_CEO::getPendingSpecialState() {
    return static_cast<CEOPendingSpecialState>(
        static_cast<int>(sheetValue(kPendingSpecialStateKey)));
}

void GameMode_CEO::setPendingSpecialState(CEOPendingSpecialState state) {
    setSheetValue(kPendingSpecialStateKey, static_cast<float>(static_cast<int>(state)));
}

void GameMode_CEO::SetTeamCreated() {
    setSheetValue(kHasCreatedTeamKey, 1);
}

bool GameMode_CEO::HasCreatedTeam() {
    return sheetValue(kHasCreatedTeamKey) > 0;
}

// The world comes first because the migrations work on its teams, matches and gamers.
void GameMode_CEO::PrepareSaveData() {
    GenerateWorldOnce();
    RunSaveMigrations();
}

void GameMode_CEO::GenerateWorldOnce() {
    // A failed generation leaves this key at 0, so the next start tries again.
    if (sheetValue(kGenerationKey) != 0) return;
    club_flow::WorldGeneration::generateNewGameWorld();
}

void GameMode_CEO::RunSaveMigrations() {
    for (const MigrationStep& step : migrationSteps()) {
        // The version is read afresh for each step because the previous step may have raised it. A
        // save at 0.7 is not below 0.7 and passes that step by, then runs the 0.8 step and the
        // newest one.
        if (!(sheetValue(kVersionKey) < step.below)) continue;
        for (const auto& [name, run] : step.operations) {
            engine::Log::info(std::string("Save migration ") + name);
            run();
        }
        // Written after each step and not once at the end, so a run that stops midway keeps the
        // last finished step; the interrupted step would repeat all its operations. Operations
        // return nothing, so one that skipped itself still counts as done.
        setSheetValue(kVersionKey, step.below);
    }
}

// Scenes with a fixed opening state give its name; for the others the empty result makes
// finishStartUp send HouseEntryEvent instead.
std::optional<std::string> GameMode_CEO::InitialStateForScene(SceneType scene) {
    switch (scene) {
        case SceneType::CEO_CUSTOMIZE_MENU:
            return "CEO_Customizer";
        case SceneType::CEO_CREATE_TEAM:
            return "CEO_CreateTeam";
        case SceneType::CEO_SELECT_TEAM:
            return "CEO_SelectTeam";
        case SceneType::CEO_MANAGER_START:
            return "CEO_ManagerStart";
        case SceneType::CEO_CINEMATICS:
            return "CEO_Presentacion";
        case SceneType::CEO_MATCH:
            return "CEO_CeoMatch";
        case SceneType::CEO_LICENCED_NPC_GENERATOR:
            return "CEO_WardrobeNPC";
        default:
            return std::nullopt;
    }
}

core::BaseEventPtr GameMode_CEO::HouseEntryEvent() {
    // A season time lapse still pending in the save takes precedence over the plain entry into the
    // house.
    if (sheetValue(kTimeLapseKey) != 0) return std::make_shared<CEOShowTimeLapseSeasonEvent>();
    return std::make_shared<core::StopTaskEvent>();
}

void GameMode_CEO::findClubManagers() {
    // The namespace is spelled out because inside this method the bare name finds the member
    // function, which takes no arguments.
    ClubManagers found = club::findClubManagers(gameObject());
    m_ceoTeam = found.team;
    m_ceoHistory = found.history;
    m_ceoFinances = found.finances;
    m_ceoMarket = found.market;
    m_ceoTimer = found.timer;
}

engine::Routine GameMode_CEO::InitializeAll() {
    auto& port = ceoStartupPort();
    base::port<core::ScreenPort>().CurtainHide();
    progress(21, "_ui_loading_text_base_1");
    findManagers();
    findClubManagers();
    co_await startDataManager();

    // Has to wait for the data manager, as it reads and changes saved rows, and has to precede the
    // managers started below, which then find a world already generated and migrated.
    PrepareSaveData();
    co_await engine::nextFrame();

    if (SceneLoader::IsHome() && clubPortraits().hasToGenerateAllPhotos())
        SceneLoader::LoadScene(SceneType::CEO_PHOTOCALL_GAMERS);

    correctClubGameType();

    progress(40, "_ui_loading_text_base_3");
    DB::CNPC_RelationDAO::Reset();
    port.resetCustomizerRandom();

    co_await startClubClock();
    engine::Log::info("<color=green> Normal Speed GameModeCEO</color>");

    co_await startClubManagers(m_cameraManager, m_GUIManager, m_spawnerManager, m_challenges,
                               {m_ceoTeam, m_ceoHistory, m_ceoFinances, m_ceoMarket, m_ceoTimer});

    progress(41, "_ui_loading_text_base_4");
    // Comes after the spawner manager has been started and before finishStartUp, which gives the
    // player its first state.
    takePlayerFromSpawner();
    progress(42, "_ui_loading_text_base_5");
    DB::CCeo_StructuresDAO::checkInitUpgrades();
    // The house structures manager hears the planned breaks from the start.
    house::CEOHouseStructuresManager::Instance();
    co_await InitializeSceneObjects();

    finishStartUp();
}

// The first-time steps run before the player's state is chosen, and the team manager completes its
// set-up last, when the state is set and the listeners are in place.
void GameMode_CEO::finishStartUp() {
    auto& port = ceoStartupPort();
    SceneType scene = SceneLoader::ActualScene();
    if (scene == SceneType::HOUSE_CEO_1) CheckFirstTimeHouse();
    // The first-time checks run even when an intro is pending; only the preparation of the game is
    // put off in that case.
    if (!skipsFirstTimeChecks(scene)) {
        CheckFirstTime();
        // With both house-intro flags set the day hub prepares the game after the intro.
        bool introPending = m_ceoHistory && m_ceoHistory->mostrarIntroHouse &&
                            PlayerControllerCEO::m_showIntroHouse;
        if (!introPending) PrepareGameAfterCreation();
    }

    progress(46, "_ui_loading_text_base_9");
    // No camera manager in this build, so no default location to move to.

    if (m_player) {
        // The controller gets either a named state or an entry event, never both, and then
        // resolves what is pending. Without a player the start-up carries on and skips this part.
        if (auto state = InitialStateForScene(scene))
            m_player->SetInitialState(*state);
        else
            m_player->ManageEvent(HouseEntryEvent());
        m_player->ResolvePendingEvent();
    }

    progress(48, "_ui_loading_text_base_11");

    registerPauseHandlers();
    // The callback holds an engine reference and tests it before use, so a press that arrives
    // after the mode is gone does nothing.
    port.registerPlayPause(this, [self = engine::Ref<GameMode_Base>(this)] {
        if (self) self->PauseGamePlayButton();
    });
    // Removed together with the screen listener; the flag that removeListeners checks was already
    // set by registerPauseHandlers.
    core::GameMode_EventManager::AddListener<core::CalendarEvent>(this,
                                                                  &GameMode_CEO::OnCalendarEvent);

    if (m_ceoTeam) m_ceoTeam->CompleteInit();
}

void GameMode_CEO::registerPauseHandlers() {
    base::port<core::InputPort>().AddOnStart(this, [self = engine::Ref<GameMode_Base>(this)] {
        if (self) self->PauseGameButton();
    });
    core::GameMode_EventManager::AddListener<core::DisableScreenEvent>(
        this, &GameMode_CEO::onScreenClosed);
    // Tells removeListeners that there is something to take off.
    m_listening = true;
}

void GameMode_CEO::onScreenClosed(core::DisableScreenEvent& e) {
    OnScreenPauseClose(e);
}

void GameMode_CEO::onDestroy() {
    // The base class cleans up first, then this mode's own registrations go.
    GameMode_Base::onDestroy();
    removeListeners();
}

void GameMode_CEO::removeListeners() {
    // A mode destroyed before its start-up reached the registrations has nothing to remove.
    // Clearing the flag at once also makes a second call harmless.
    if (!m_listening) return;
    m_listening = false;
    ceoStartupPort().removePlayPause(this);
    // Each removal names the same object and method as its AddListener call; a new listener on
    // this mode needs its counterpart here.
    core::GameMode_EventManager::RemoveListener<core::DisableScreenEvent>(
        this, &GameMode_CEO::onScreenClosed);
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
        this, &GameMode_CEO::OnCalendarEvent);
}

characters::Customizer* GameMode_CEO::GetPlayerCustomizer() const {
    return _playerCustomizer.get();
}

void GameMode_CEO::SetPlayerCustomizer(characters::Customizer* custom) {
    _playerCustomizer = engine::Ref<characters::Customizer>(custom);
}

}  // namespace club
