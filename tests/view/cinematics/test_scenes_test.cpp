#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/events/event_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/player/delegate_on_collider_enter.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "engine/world/animator_controller.h"
#include "story/game_mode_super_initial_scene.h"
#include "support/stand_in.h"
#include "view/cinematics/cut_scene_director.h"
#include "view/cinematics/prompter.h"
#include "view/cinematics/super_inicial_cinematic_director.h"
#include "view/cinematics/test_scenes.h"
#include "view/emblems/team_pro_cosmetic_loader.h"

using core::GameMode_EventManager;

namespace {

// The curtain closes at once.
class QuickCurtain : public core::ScreenPort {
  public:
    void LoadingShow() override {}
    void LoadingSetProgress(float, const std::string&) override {}
    void LoadingHide() override {}
    void CurtainHide() override {}
    void CurtainShow(std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    ui::GameMode_GUIManager* FindScreenManager(engine::GameObject&) override { return nullptr; }
    engine::Routine InitScreenManager(ui::GameMode_GUIManager&) override { co_return; }
};

// The pawn is there as soon as it is sent.
class ArrivingPawn : public view::StoryPawnWalkPort {
  public:
    void WalkTo(engine::Vec3 point, std::function<void()> onArrive) override {
        // A later walk overwrites the point, so a test sees where the pawn was sent last.
        reached = point;
        if (onArrive) onArrive();
    }
    engine::Vec3 reached;
};

class TestScenes : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
        standIn<core::ScreenPort>(std::make_shared<QuickCurtain>());
    }
    static bool exists(const std::string& name) { return engine::GameObject::find(name); }
    // Counts sixty frames to a second; the added half rounds to the nearest frame before the cast
    // cuts the fraction, so 1.5 s gives 90.5 and then 90 frames.
    void runSeconds(float seconds) { rt().runFrames(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(TestScenes, ThePrompterRoomPutsItsSignUpAtStartAndTheChairWhenTheDoorIsCrossed) {
    view::buildTestPrompterRoom();
    for (auto* prompter : rt().findObjectsOfType<view::Prompter>())
        prompter->Init();
    GameMode_EventManager::Notify(core::SceneLoadedEvent());
    rt().runFrames(2);
    EXPECT_TRUE(exists("Prompter_Welcome_Sign(Clone)"));
    EXPECT_FALSE(exists("Prompter_Visitor_Chair(Clone)"));
    auto* door = engine::GameObject::find("Doorway_Zone");
    ASSERT_NE(door, nullptr);
    // The crossing is a direct call with a null collider: no physics body is needed, but whatever
    // the door runs has to cope with null.
    door->getComponent<core::DelegateOnColliderEnter>()->OnTriggerEnter(nullptr);
    runSeconds(1.5f);
    EXPECT_TRUE(exists("Prompter_Visitor_Chair(Clone)"));
}

TEST_F(TestScenes, TheCutSceneWalksToTheWindowThenLeavesForTheMainMenu) {
    auto* pawn = standIn<view::StoryPawnWalkPort>(std::make_shared<ArrivingPawn>());
    // The loading scene is read through a static call, so one left by an earlier test could
    // satisfy the last check without this reset.
    core::SceneLoader::resetForTesting();
    engine::Ref<view::CutSceneDirector> director(view::buildTestCutScene());
    director->Init();
    rt().runFrames(2);
    GameMode_EventManager::Notify(view::ConversationFinishedEvent());
    runSeconds(6);
    EXPECT_EQ(pawn->reached, engine::GameObject::find("Window")->transform().position());
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::MAIN);
}

TEST_F(TestScenes, TheFirstStartIntroPlacesItsCastAndLeavesOnlyTheTrophy) {
    view::SuperInicialCinematicDirector* set = view::buildTestFirstStartSet();
    for (const char* path : {"Cinematics/Zoro_Intro_f", "Cinematics/Trophy_Pose_f",
                             "Cinematics/Stadium_Cheer", "Cinematics/Stadium_Cheer_f"})
        EXPECT_TRUE(engine::AnimatorController::has(path)) << path;
    set->StartCinematica("FirstStart_Intro");
    rt().runFrames(2);
    EXPECT_EQ(engine::GameObject::find("Zoro")->transform().position(),
              engine::GameObject::find("Zoro_Mark")->transform().position());
    // 660 frames, enough for the intro to run out; the cast must be gone by then.
    runSeconds(11);
    EXPECT_FALSE(exists("Zoro"));
    EXPECT_FALSE(exists("Trophy_Light"));
    EXPECT_TRUE(exists("Player_Trophy"));
}

TEST_F(TestScenes, TheFirstStartScenesCosmeticsPortPutsTheEaglesOnTheirHolders) {
    view::TeamProCosmeticLoader::registerContent(rt());
    view::buildTestFirstStartSet();
    // Goes through the port and not to a loader object, so the test also shows that something
    // answers for the port once the set is built.
    base::port<story::TeamCosmeticsPort>().InitTeamProCosmeticLoader();
    for (const char* holder : {"Logo3D_Left", "Logo_Left"})
        EXPECT_EQ(engine::GameObject::find(holder)->transform().childCount(), 1u) << holder;
}

}  // namespace
