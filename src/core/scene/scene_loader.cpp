/*
 * Switches scenes in two stages. LoadScene runs the checks that may stop or delay a trip, then
 * loadSteps stores the target and loads the loading scene, whose SceneLoaderDescarga component
 * calls LoadSceneDescarga to load that target. The static target and current type carry the state
 * between the stages, as no object lives across the change. Additive loads run beside this path
 * and are tracked by scene name.
 */
#include "core/scene/scene_loader.h"

#include <array>
#include <utility>

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/game_mode_game_over.h"
#include "core/save/current_game.h"
#include "core/save/save_game.h"
#include "core/scene/leaving_scene_port.h"
#include "core/scene/scene_gate_port.h"
#include "core/scene/scene_load_started_event.h"
#include "core/sound/sound_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/save_game_data.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace core {

namespace {

// The scenes of this build by type.
const std::map<SceneType, const SceneHandle*>& scenes() {
    // A type without an entry, such as MATCH, makes GetScene return null, and a switch to it then
    // ends in the main menu.
    static const std::map<SceneType, const SceneHandle*> table{
        {SceneType::MAIN, &TSScenes::Main()},
        {SceneType::CREDITS_SCENE, &TSScenes::Credits()},
        {SceneType::HOUSE_CEO_1, &TSScenes::House_Team_Garage()},
        {SceneType::HOUSE_CEO_2, &TSScenes::House_Team_Novatos()},
        {SceneType::HOUSE_CEO_3, &TSScenes::House_team_building()},
        {SceneType::HOUSE_CEO_4, &TSScenes::House_Team_Mansion()},
        {SceneType::HOUSE_CEO_5, &TSScenes::House_Team_Scifi()},
        {SceneType::CEO_CREATE_TEAM, &TSScenes::CEO_CreateTeam_Menu()},
        {SceneType::CEO_SELECT_TEAM, &TSScenes::CEO_SelectTeam_Menu()},
        {SceneType::CEO_MANAGER_START, &TSScenes::CEO_ManagerStart()},
        {SceneType::CEO_CUSTOMIZE_MENU, &TSScenes::CEO_Customize_Menu()},
        {SceneType::CEO_CINEMATICS, &TSScenes::Ceo_CutScene_Present()},
        {SceneType::CEO_PHOTOCALL_GAMERS, &TSScenes::PhotocallGeneration()},
        {SceneType::CEO_LICENCED_NPC_GENERATOR, &TSScenes::PlayerWardroveTest()}};
    return table;
}

struct NamedScene {
    const char* name;
    SceneType type;
};

// The size is written out, so it must change together with the rows: a spare row would hold a null
// name, which the lookup cannot compare. Names and types need not pair one to one; two names give
// CUSTOMIZE_MENU.
constexpr std::array<NamedScene, 25> kSceneNames{{
    {"Pawn_Customize_Menu", SceneType::CUSTOMIZE_MENU},
    {"PlayerWardroveTest", SceneType::CEO_LICENCED_NPC_GENERATOR},
    {"PlayerWardroveTest_NPC", SceneType::CUSTOMIZE_MENU},
    {"House_Inicial", SceneType::HOME},
    {"Stadium_SportBar", SceneType::AMATEUR_TORNEO},
    {"Place_Cyber", SceneType::ESPORTS_BAR},
    {"Place_Mansion", SceneType::MANSION},
    {"Place_MikesHouse", SceneType::MIKES_HOUSE},
    {"Stadium_ConventionCentre_inside", SceneType::CONVENTION_CENTER},
    {"Cut_Scene_Convencion_Stadium", SceneType::STADIUM_CUTSCENE},
    {"Match", SceneType::MATCH},
    {"House_Team_Garage", SceneType::HOUSE_CEO_1},
    {"House_Team_Novatos", SceneType::HOUSE_CEO_2},
    {"House_team_building", SceneType::HOUSE_CEO_3},
    {"House_Team_Mansion", SceneType::HOUSE_CEO_4},
    {"House_Team_Scifi", SceneType::HOUSE_CEO_5},
    {"CEO_CreateTeam_Menu", SceneType::CEO_CREATE_TEAM},
    {"CEO_SelectTeam_Menu", SceneType::CEO_SELECT_TEAM},
    {"CEO_Customize_Menu", SceneType::CEO_CUSTOMIZE_MENU},
    {"Ceo_CutScene_Present", SceneType::CEO_CINEMATICS},
    {"CEO_Match", SceneType::CEO_MATCH},
    {"CEO_ManagerStart", SceneType::CEO_MANAGER_START},
    {"Ceo_Stadium_Pro", SceneType::CEO_TOURNAMENT},
    {"Main", SceneType::MAIN},
    {"PhotocallGeneration", SceneType::CEO_PHOTOCALL_GAMERS},
}};

}  // namespace

// NONE means not known yet. The answer is cached, so after the first call the active scene's name
// is no longer read; from then on the load steps keep the value current.
SceneType SceneLoader::ActualScene() {
    if (s_ActualScene == SceneType::NONE) {
        engine::Scene* active = engine::Runtime::get().activeScene();
        s_ActualScene = GetSceneTypeFromSceneName(active ? active->name() : std::string());
    }
    return s_ActualScene;
}

const SceneHandle* SceneLoader::GetScene(SceneType type) {
    auto it = scenes().find(type);
    return it == scenes().end() ? nullptr : it->second;
}

// Matches the exact, case-sensitive name. An unknown or empty name, as when no scene is active, is
// logged and counts as HOUSE_CEO_1, so the result is never NONE.
SceneType SceneLoader::GetSceneTypeFromSceneName(const std::string& sceneName) {
    for (const auto& entry : kSceneNames)
        if (sceneName == entry.name) return entry.type;
    engine::Log::error("Unknown scene name: " + sceneName);
    return SceneType::HOUSE_CEO_1;
}

void SceneLoader::LoadScene(SceneType level, bool ignoreMother) {
    (void)ignoreMother;
    // The way to the main menu skips the journey check and the gate, so neither can hold the
    // player back from it.
    if (level == SceneType::MAIN) {
        loadSteps(level);
        return;
    }
    DB::SaveGame::ResetSceneLoad();
    base::port<LeavingScenePort>().OnLeavingScene();
    // Journey check of the story mode: the flag is used up on every trip, and a watcher that
    // finds the game over keeps the player where he is. Without a watcher the trip goes on.
    if (GameMode_DataManager* dm = DM::Get(); dm && dm->IsCheckRelationshipGameOverOnTravelFlag())
        dm->SetCheckRelationshipGameOverOnTravelFlag(false);
    if (journeyEndsTheGame()) return;
    // The gate may run the action later, so the target is captured by value and s_LoadingScene
    // stays unchanged until then.
    base::port<SceneGatePort>().CheckAndPlayAction([level] { loadSteps(level); });
}

// True only when a game-over watcher exists, the family relationship is strictly below the
// balance's warning level and the watcher confirms the end. With a warning level of 20, a value of
// 19 asks the watcher while 20 lets the trip go on.
bool SceneLoader::journeyEndsTheGame() {
    GameMode_Base* mode = GM::Get();
    if (!mode || !mode->GameOver()) return false;
    DB::Cplayer_history_sheetPtr relation =
        GameMode_DataManager::GetPlayerHistorySheet(DB::SheetKey::Relationship_Family);
    float warning = (*DB::DAO::GameBalance).gb_relacionship_warning.value();
    if (!relation || !(relation->Value < warning)) return false;
    return mode->GameOver()->CheckGameOver();
}

void SceneLoader::loadSteps(SceneType level) {
    SoundManager::Instance()->TransitionToEnvironment(SoundManager_Environment::Silence, 0.5f);
    // The running game is reset only on the way to the main menu; the clock lives on otherwise.
    // A pause left open (the options applied from it) does not freeze the title's loading.
    if (level == SceneType::MAIN) {
        DB::SaveGame::Reset();
        engine::Time::setTimeScale(1);
    }
    // Must be set before the loading scene starts, since LoadSceneDescarga reads its target from
    // here.
    s_LoadingScene = level;
    TSScenes::Loading().LoadAsync();
}

void SceneLoader::LoadSceneDescarga() {
    if (const SceneHandle* target = GetScene(s_LoadingScene)) {
        target->LoadAsync();
        // Set when the load starts, not when it ends, so ActualScene() already names the target
        // while it is still loading.
        s_ActualScene = s_LoadingScene;
    } else {
        engine::Log::error(
            "The scene you are trying to load is not present on the scenes Dictionary!! -> " +
            enumName(s_LoadingScene));
        fallBackToMain();
    }
    // Sent after the fallback too, so listeners hear of a started load in either case.
    GameMode_EventManager::Notify(SceneLoadStartedEvent());
}

// Loads the main menu directly instead of through LoadScene, because the loading scene is already
// running at this point.
void SceneLoader::fallBackToMain() {
    DB::SaveGame::Reset();
    s_LoadingScene = SceneType::MAIN;
    TSScenes::Main().LoadAsync();
    s_ActualScene = SceneType::MAIN;
}

// Null means either that the same scene is still loading or that the engine started nothing. In
// the second case no entry is left behind, so a later call can try again.
engine::AsyncOperationPtr SceneLoader::LoadSceneAdditive(const std::string& sceneName) {
    auto it = s_additiveLoadingScenes.find(sceneName);
    if (it != s_additiveLoadingScenes.end()) {
        if (it->second && !it->second->isDone()) {
            engine::Log::warning("Scene \"" + sceneName + "\" is already loading");
            return nullptr;
        }
        // The earlier load is finished, so its entry makes way for a new one.
        s_additiveLoadingScenes.erase(it);
    }
    auto operation =
        engine::Runtime::get().loadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) return nullptr;
    s_additiveLoadingScenes[sceneName] = operation;
    // The callback holds the operation weakly; a shared pointer stored inside the operation's own
    // callback would keep it alive for good.
    std::weak_ptr<engine::AsyncOperation> weak = operation;
    operation->onCompleted([sceneName, weak] { OnAdditiveSceneCompleted(sceneName, weak.lock()); });
    return operation;
}

// Compares operations as well as names: if load A ends after load B of the same scene took the
// entry, B stays tracked. A null operation removes whatever entry the name has.
void SceneLoader::OnAdditiveSceneCompleted(const std::string& sceneName,
                                           const engine::AsyncOperationPtr& operation) {
    auto it = s_additiveLoadingScenes.find(sceneName);
    // A newer load of the same name keeps its entry.
    if (it != s_additiveLoadingScenes.end() && (!operation || it->second == operation))
        s_additiveLoadingScenes.erase(it);
}

bool SceneLoader::IsHome(SceneType type) {
    switch (type) {
        case SceneType::HOME:
        case SceneType::HOUSE_CEO_1:
        case SceneType::HOUSE_CEO_2:
        case SceneType::HOUSE_CEO_3:
        case SceneType::HOUSE_CEO_4:
        case SceneType::HOUSE_CEO_5:
            return true;
        default:
            return false;
    }
}

bool SceneLoader::IsHome() {
    return IsHome(ActualScene());
}

void SceneLoader::LoadCEOHouse() {
    // Uses the lookup that never creates a row, so asking for the house without a current game
    // does not start a new save.
    DB::CSave_Game_DataPtr save = DB::SaveGame::FindSaveGameData();
    if (!save) {
        LoadScene(SceneType::HOUSE_CEO_1);
        return;
    }
    int house = save->House;
    if (house < 0 || house > 4) {
        engine::Log::error("There is no house scene for house " + std::to_string(house));
        LoadScene(SceneType::MAIN);
        return;
    }
    // Relies on the five house types having consecutive values in the order of the house index:
    // house 2 gives 19 + 2 = 21, HOUSE_CEO_3. The range check above keeps the cast within them.
    LoadScene(static_cast<SceneType>(static_cast<int>(SceneType::HOUSE_CEO_1) + house));
}

// Running loads are not cancelled; a completion that arrives later finds no entry and does
// nothing.
void SceneLoader::resetForTesting() {
    s_ActualScene = SceneType::NONE;
    s_LoadingScene = SceneType::NONE;
    s_additiveLoadingScenes.clear();
}

void SceneLoaderDescarga::start() {
    // The release runs in the background and is not waited for.
    engine::Runtime::get().unloadUnusedAssets();
    SceneLoader::LoadSceneDescarga();
}

}  // namespace core
