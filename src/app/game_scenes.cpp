#include "app/game_scenes.h"

#include "core/sound/sound_manager_asset.h"

#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "characters/dressing_spot.h"
#include "characters/looks_content.h"
#include "characters/npc/npc_locomotion_controller.h"
#include "characters/pawn/pawn_props.h"
#include "characters/photocall.h"
#include "characters/photocall_animated.h"
#include "characters/photocall_team.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/manager_pawn.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_photocall.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_ceo_tournament.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_animator_controllers.h"
#include "club/house/house_menus.h"
#include "club/house/house_scenes.h"
#include "club/house/member_animator_controllers.h"
#include "club/house/member_presence_ports.h"
#include "club/house/staff_animator_controllers.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/analytics/my_analytics.h"
#include "core/camera/camera_assets.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/game_mode_credits.h"
#include "core/game_mode/game_mode_main_menu.h"
#include "core/platform/platform_inicialization.h"
#include "core/scene/scene_loader.h"
#include "core/scene/ts_scenes.h"
#include "core/scene/world_info_game_mode.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_asset.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsors.h"
#include "data/hub/dao.h"
#include "debug/cheats/game_mode_cheats.h"
#include "debug/cheats/game_mode_match_cheats.h"
#include "debug/tools/developer_test_set.h"
#include "debug/wardrobe/npc_generator_set.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "input/input_manager.h"
#include "story/props/story_prop_content.h"
#include "story/town/serving_props.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/frontend/loading_layouts.h"
#include "ui/frontend/splashscreen.h"
#include "ui/frontend/team_select/ui_main_select_team.h"
#include "ui/layouts/club/presentation_layouts.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "view/camera/house_camera_rig.h"
#include "view/cinematics/ceo_cinematic_presentations_controller.h"
#include "view/cinematics/presentation_scene.h"
#include "view/emblems/team_pro_cosmetic_loader.h"
#include "view/house_presentation.h"

namespace core {

namespace {

struct SceneSettings {
    const char* gameMode;
    const char* cosmetic = "";
    std::vector<std::string> additive = {};
    SoundManager_Environment environment = SoundManager_Environment::Default;
};

// A scene that carries its world information.
engine::SceneBuilder gameScene(SceneSettings settings) {
    return [settings](engine::Scene&) {
        auto* object = engine::GameObject::create("World_Info");
        auto* info = object->addComponent<World_Info_GameMode>();
        info->gameModeAsset = settings.gameMode;
        info->cosmeticScene = SceneField(settings.cosmetic);
        for (const auto& name : settings.additive)
            info->additiveScenes.emplace_back(name);
        info->sceneSoundInitialEnvironment = settings.environment;
    };
}

// The title scene holds the favourite-team choice, hidden until the game mode opens it.
engine::SceneBuilder titleScene() {
    return [world = gameScene({GameScenes::kGameModeMainMenu})](engine::Scene& scene) {
        world(scene);
        engine::Runtime& runtime = engine::Runtime::get();
        if (!runtime.hasPrefab(ui::UIMainSelectTeam::kAssetName)) return;
        runtime.instantiate(ui::UIMainSelectTeam::kAssetName)->setActive(false);
    };
}

// A decoration scene, loaded on top of a game scene.
void decorationScene(engine::Scene&) {}

// The creator's decoration holds the spot where the character is dressed.
void creatorDecorationScene(engine::Scene&) {
    characters::buildDressingSpot();
}

void splashScene(engine::Scene&) {
    auto* object = engine::GameObject::create("SplashScreen");
    auto* splash = object->addComponent<ui::Splashscreen>();
    engine::Runtime& runtime = engine::Runtime::get();
    if (runtime.hasPrefab(layout::kSplashLogoPrefab)) {
        engine::GameObject* logo = runtime.instantiate(layout::kSplashLogoPrefab);
        logo->setActive(false);
        splash->zanthGO = engine::Ref<engine::GameObject>(logo);
    }
    auto* manager = object->addComponent<PlatformInicializationManager>();
    manager->splashStart = [target = engine::Ref<ui::Splashscreen>(splash)] {
        if (target) target->CountToMoveToScene();
    };
    manager->Inicializators = {"", GameScenes::kMobileInicialization};
}

// The cut-scene scene: the presentation stage, with its caption bar over it.
engine::SceneBuilder presentationScene() {
    return [world = gameScene(
                {GameScenes::kGameModeCEO, "", {}, SoundManager_Environment::PresentationCEO})](
               engine::Scene& scene) {
        world(scene);
        GameScenes::buildPresentationStage();
    };
}

// The NPC generator: the club mode over the wardrobe spot, where the manager's first state
// dresses the ready-made characters.
engine::SceneBuilder npcGeneratorScene() {
    return [world = gameScene({GameScenes::kGameModeCEO})](engine::Scene& scene) {
        world(scene);
        debug::buildNpcGeneratorSet();
    };
}

void developerToolsTestScene(engine::Scene&) {
    debug::buildDeveloperToolsTestSet();
}

void loadingScene(engine::Scene&) {
    engine::GameObject::create("SceneLoader")->addComponent<SceneLoaderDescarga>();
}

template <class Mode>
void gameModeObject(engine::GameObject& object, bool challenges) {
    object.addComponent<Mode>();
    object.addComponent<GameMode_DataManager>();
    object.addComponent<GameMode_EventManager>();
    // A new club game started from this scene resets the club creation's settings.
    object.addComponent<club::ClubCreationExtrasReset>();
    object.addComponent<ui::GameMode_GUIManager>();
    object.addComponent<engine::ui::EventSystem>();
    // The pointer and the accept and back inputs reach the screens through the event system.
    auto* module = object.addComponent<engine::ui::StandaloneInputModule>();
    module->submitButton = "Gui_Aceptar";
    module->cancelButton = "Gui_Back";
    object.addComponent<input::InputManager>();
    if (challenges) {
        object.addComponent<GameMode_Challenges>();
        // The playing modes carry the cheat components; they open nothing without access.
        object.addComponent<debug::GameMode_Cheats>();
        object.addComponent<debug::GameMode_MatchCheats>();
    }
    CameraAssets::assign(*object.addComponent<GameMode_CameraManager>(), false);
}

// A club mode's object: the game mode with the club's camera and its team, story and finances.
template <class Mode>
void clubModeObject(engine::GameObject& object) {
    gameModeObject<Mode>(object, true);
    // The one hero information popup the hero boxes show on pointer-over, hidden until then.
    if (auto* screens = object.getComponent<ui::GameMode_GUIManager>()) {
        ui::UICEOCommonHeroInfo& heroInfo = layout::buildHeroInfo(object);
        heroInfo.Hide();
        screens->_existingCeoHeroInfo = engine::Ref<ui::UICEOCommonHeroInfo>(&heroInfo);
    }
    CameraAssets::assign(*object.getComponent<GameMode_CameraManager>(), true);
    object.addComponent<club::GameMode_CEOTeam>();
    object.addComponent<club::GameMode_CEOHistory>();
    object.addComponent<club::GameMode_Finances>();
}

}  // namespace

view::CEOCinematicPresentationsController* GameScenes::buildPresentationStage() {
    view::CEOCinematicPresentationsController* controller = view::buildPresentationScene();
    engine::Runtime& runtime = engine::Runtime::get();
    if (!runtime.hasPrefab(layout::kPresentationCaptionPrefab)) return controller;
    engine::GameObject* caption = runtime.instantiate(layout::kPresentationCaptionPrefab);
    for (auto* text : caption->getComponentsInChildren<engine::ui::Text>(true))
        if (text->gameObject().name() == layout::kPresentationCaptionLabel)
            controller->cinematicText = engine::Ref<engine::ui::Text>(text);
    return controller;
}

void GameScenes::registerAll(engine::Runtime& runtime) {
    registerPrefabs(runtime);
    registerScenes(runtime);
}

void GameScenes::registerPrefabs(engine::Runtime& runtime) {
    // The title and the credits run their own short start-ups.
    runtime.registerPrefab(kGameModeMainMenu, [](engine::GameObject& o) {
        gameModeObject<GameMode_MainMenu>(o, false);
        o.addComponent<house::GameMode_SpawnerManager>();
    });
    runtime.registerPrefab(kGameModeCredits, [](engine::GameObject& o) {
        gameModeObject<GameMode_Credits>(o, false);
    });
    // The manager plays every club scene: the houses and the new-game wizard's scenes.
    runtime.registerPrefab(kGameModeCEO, [](engine::GameObject& o) {
        clubModeObject<club::GameMode_CEO>(o);
        o.addComponent<club::GameMode_CEOMarket>();
        o.addComponent<club::GameMode_CEOTimer>();
        o.addComponent<house::GameMode_SpawnerManager>()->m_pawnPrefab = club::ManagerPawn::kPrefab;
    });
    // The venue: the club mode without market and day timer; the manager plays there too.
    runtime.registerPrefab(kGameModeCEOTournament, [](engine::GameObject& o) {
        clubModeObject<club::GameMode_CEOTournament>(o);
        o.addComponent<house::GameMode_SpawnerManager>()->m_pawnPrefab = club::ManagerPawn::kPrefab;
    });
    // The portrait scene carries the house's managers under a mode of its own; it only renders
    // the portraits and sets no flow state, so the manager is not placed there.
    runtime.registerPrefab(kGameModePhotocall, [](engine::GameObject& o) {
        gameModeObject<club::GameMode_CEOPhotocallGamerGeneration>(o, true);
        auto* spawner = o.addComponent<house::GameMode_SpawnerManager>();
        spawner->m_pawnPrefab = club::ManagerPawn::kPrefab;
        spawner->autoSpawnPlayer = false;
        o.addComponent<club::GameMode_CEOTeam>();
        o.addComponent<club::GameMode_CEOHistory>();
        o.addComponent<club::GameMode_Finances>();
        o.addComponent<club::GameMode_CEOMarket>();
        o.addComponent<club::GameMode_CEOTimer>();
    });
    runtime.registerPrefab(ScheduleManager::kPersistentObjectPrefab,
                           ScheduleManager::buildPersistentObject);
    runtime.registerPrefab(input::InputEventManager::kPrefab,
                           input::InputEventManager::buildPersistentObject);
    runtime.registerPrefab("Code_SoundManager", buildSoundManagerAsset);
    CameraAssets::registerAll(runtime);
    view::registerHouseCameraRig(runtime);
    view::TeamProCosmeticLoader::registerContent(runtime);
    runtime.registerPrefab(kMobileInicialization,
                           [](engine::GameObject& o) { o.addComponent<PlatformInicialization>(); });
    // The house characters of the club team, until the house view gives them bodies.
    runtime.registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
        o.addComponent<engine::Animator>();
        characters::addNPCLocomotion(o);
        view::addCharacterOutline(o);
        // A member's options come from his situation when he is clicked.
        house::addContextMenu(o, {});
        o.addComponent<house::CEOTeamMember>();
    });
    runtime.registerPrefab("NPC_CEO_StaffMember", [](engine::GameObject& o) {
        o.addComponent<engine::Animator>();
        characters::addNPCLocomotion(o);
        view::addCharacterOutline(o);
        // A staff member's options are his kind's, given when he learns his kind.
        house::addContextMenu(o, {});
        o.addComponent<house::CEOStaffMember>();
    });
    house::registerStructureModels(runtime);
    house::registerMemberWidgetTemplates(runtime);
    house::registerMemberAnimatorControllers();
    house::registerGamerAnimatorControllers();
    house::registerStaffAnimatorStates();
    characters::registerLooksContent(runtime);
    characters::PhotocallTeam::registerAsset(runtime);
    characters::Photocall_Animated::registerContent(runtime);
    // The props the pawns hold themselves.
    core::registerPawnProps(runtime);
    // The story props' click marker and computer parts.
    story::registerStoryPropContent(runtime);
    // The bar waiter's glass and bottle.
    story::registerServingProps(runtime);
    club::ManagerPawn::registerAsset(runtime);
    characters::Photocall::registerContent(runtime);
}

void GameScenes::registerScenes(engine::Runtime& runtime) {
    using Env = SoundManager_Environment;
    auto house = [](const char* cosmetic) {
        return gameScene({kGameModeCEO, cosmetic, {"Scene_Base"}, Env::Garage});
    };
    // A house scene also holds the house's props, areas and anchors.
    auto withContent = [](const char* name, engine::SceneBuilder builder) {
        return [name, builder](engine::Scene& scene) {
            builder(scene);
            house::buildHouseContent(name);
            view::buildHouseCamera(name);
            view::buildHousePresentation(name);
        };
    };
    const std::vector<std::pair<const char*, engine::SceneBuilder>> scenes{
        {"SplashScreen", splashScene},
        {"Main", titleScene()},
        {"Loading", loadingScene},
        {"CEO_Customize_Menu", gameScene({kGameModeCEO, "CEO_Customize_Menu_Cosmetc_mobile"})},
        {"CEO_Customize_Menu_Cosmetc_mobile", creatorDecorationScene},
        {"CEO_CreateTeam_Menu", gameScene({kGameModeCEO})},
        {"CEO_SelectTeam_Menu", gameScene({kGameModeCEO})},
        {"Ceo_CutScene_Present", presentationScene()},
        {"House_Team_Garage",
         withContent("House_Team_Garage", house("House_Team_Garage_cosmetic_mobile"))},
        {"House_Team_Garage_cosmetic_mobile", decorationScene},
        {"House_Team_Novatos",
         withContent("House_Team_Novatos", house("House_Team_Novatos_Cosmetic_mobile"))},
        {"House_Team_Novatos_Cosmetic_mobile", decorationScene},
        {"House_team_building",
         withContent("House_team_building", house("House_Team_building_cosmetic_mobile"))},
        {"House_Team_building_cosmetic_mobile", decorationScene},
        {"House_Team_Mansion",
         withContent("House_Team_Mansion", house("House_Team_mansion_cosmetic_mobile"))},
        {"House_Team_mansion_cosmetic_mobile", decorationScene},
        {"House_Team_Scifi",
         withContent("House_Team_Scifi", house("House_Team_Scifi_cosmetic_mobile"))},
        {"House_Team_Scifi_cosmetic_mobile", decorationScene},
        {"Credits", gameScene({kGameModeCredits})},
        {"Scene_Base", decorationScene},
        {"PhotocallGeneration", gameScene({kGameModePhotocall})},
        {"PlayerWardroveTest", npcGeneratorScene()},
        {"DeveloperToolsTest", developerToolsTestScene},
        // The manager's start at an existing club: its sponsor, then its presentation.
        {"CEO_ManagerStart", gameScene({kGameModeCEO})}};
    // The engine numbers scenes in registration order, which is the build order.
    for (const auto& [name, builder] : scenes)
        runtime.registerScene(name, builder);
}

}  // namespace core
