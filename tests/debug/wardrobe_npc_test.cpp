// The NPC generator's manager state: the character is dressed on the scene's wardrobe spot, a
// piece animates once per eight seconds unless another slot changes, an eating animation that
// ends stops the task, and a scene without a spot stops the task at once.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "characters/animation/animator_event.h"
#include "characters/animation/mirror_effect.h"
#include "characters/change_cloth_start_point.h"
#include "characters/wardrobe_events.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_wardrobe_npc.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/new_game_pawn_port.h"
#include "club/flow/new_game_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/screens_under_test.h"
#include "club/game_mode_ceo.h"
#include "data/club/club_state_fixture.h"
#include "debug/wardrobe/npc_generator_set.h"
#include "engine/core/log.h"
#include "support/stand_in.h"

namespace {

using club::CEOState_WardrobeNPC;

// Keeps the open screens in a plain set, so no real interface is needed. Showing a screen twice
// leaves one entry, and a single close removes it. The tests read the set through isScreenOpen and
// may clear it between cases.
class Screens : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(ui::GUIType guiType) override { open.insert(guiType); }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    std::set<ui::GUIType> open;
};

// The scene's neighbours, recording what the state asks of them.
class SceneRecord : public club::NewGamePort, public club::NewGamePawnPort {
  public:
    bool hasMainCamera() override { return true; }
    // Moves are kept in call order together with their lerp flag, so a test can tell the first
    // placing of the camera from later moves.
    void moveCameraTo(engine::Transform* anchor, bool lerp) override {
        cameraMoves.emplace_back(anchor, lerp);
    }
    void cameraDefaultLocation(bool) override {}
    // Each call makes a new object and ignores both arguments, so the caller gets a usable
    // transform without a real character being built.
    engine::Transform* spawnGenericCustomizer(int, engine::Transform&) override {
        return &engine::GameObject::create("Pawn")->transform();
    }
    engine::Transform* playerSpawnPoint() override { return nullptr; }
    characters::Customizer* customizerOf(engine::Transform&) override { return nullptr; }
    void disableNavMesh(engine::Transform&) override {}
    void enableNavMesh(engine::Transform&) override {}
    // Just the latest target is kept; a second warp overwrites the first.
    void warpTo(engine::Transform&, engine::Transform* target) override { warpedTo = target; }
    void stop(engine::Transform&) override {}
    void toIdle(engine::Transform&) override {}
    void rotateDelta(engine::Transform&, float) override {}
    void setTrigger(engine::Transform&, const std::string& trigger) override {
        triggersSet.push_back(trigger);
    }
    void resetTrigger(engine::Transform&, const std::string&) override {}
    // Searches the live scene on each call instead of returning a fixed list, so a mirror is found
    // once a test has built one and the result is empty otherwise.
    std::vector<engine::GameObject*> findMirrors() override {
        std::vector<engine::GameObject*> found;
        for (auto* mirror : engine::Runtime::get().findObjectsOfType<characters::MirrorEffect>())
            found.push_back(&mirror->gameObject());
        return found;
    }
    // Counts calls, not distinct mirrors: preparing the same mirror twice would show as 2.
    void prepareMirror(engine::GameObject&) override { ++mirrorsPrepared; }
    void releaseMirror(engine::GameObject&) override {}

    std::vector<std::pair<engine::Transform*, bool>> cameraMoves;
    engine::Transform* warpedTo = nullptr;
    std::vector<std::string> triggersSet;
    int mirrorsPrepared = 0;
};

// Cuts the start-up of the game mode down to finding its managers and lets a test put its own
// controller in as the player.
class WardrobeMode : public club::GameMode_CEO {
  public:
    // Nothing is awaited here, so the routine does its two lookups and ends without waiting for a
    // frame. The co_return is what makes it a routine at all.
    engine::Routine InitializeAll() override {
        findManagers();
        findClubManagers();
        co_return;
    }
    void usePlayer(core::PlayerControllerBase* player) { m_player = player; }
};

// The manager's controller as the game mode's player, counting the stop-task requests.
class CountingController : public club::PlayerControllerCEO {
  public:
    // The request is counted before the base class handles it, so the count holds whatever the
    // handling does. A null event is not counted but is still passed on.
    void ManageEvent(const core::BaseEventPtr& e) override {
        if (e && dynamic_cast<core::ClickedStopTaskEvent*>(e.get())) ++stopTasks;
        club::PlayerControllerCEO::ManageEvent(e);
    }
    int stopTasks = 0;
};

class WardrobeNpcTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        screens = std::make_shared<Screens>();
        installScreens(screens);
        scene = std::make_shared<SceneRecord>();
        standIn<club::NewGamePort>(scene);
        standIn<club::NewGamePawnPort>(scene);
        auto* object = engine::GameObject::create("GameMode");
        object->addComponent<core::GameMode_DataManager>()->LoadDBReferences();
        mode = object->addComponent<WardrobeMode>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<CountingController>();
        controller->InitPlayer(1);
        // Comes last because it needs the controller made just above.
        mode->usePlayer(controller);
    }
    void TearDown() override { uninstallScreens(); }

    void enter() {
        controller->stateMachine()->ChangeState(CEOState_WardrobeNPC::Name,
                                                core::StateChangeReason::ACTION, true, nullptr);
    }
    // Fetches the state by name whether or not it is the current one, so a test can set its fields
    // before entering. The cast is unchecked and relies on that name belonging to this class.
    CEOState_WardrobeNPC* state() {
        return static_cast<CEOState_WardrobeNPC*>(
            controller->stateMachine()->GetState(CEOState_WardrobeNPC::Name));
    }
    // Sent through the event manager and not straight to the state, so it also shows whether the
    // state is listening.
    static void change(DB::ClothType style) {
        core::GameMode_EventManager::TriggerEvent(characters::CustomizerChangeEvent(style));
    }
    static void ateAnimation(characters::AnimatorEvent::AnimatorEventType type,
                             characters::AnimationListenerType listener) {
        core::GameMode_EventManager::TriggerEvent(
            characters::AnimatorEvent(type, nullptr, listener));
    }

    std::shared_ptr<Screens> screens;
    std::shared_ptr<SceneRecord> scene;
    WardrobeMode* mode = nullptr;
    CountingController* controller = nullptr;
};

TEST_F(WardrobeNpcTest, TheGeneratorSetDressesTheCharacterOnItsSpotBeforeItsMirror) {
    debug::buildNpcGeneratorSet();
    enter();
    characters::ChangeClothStartPoint* spot = state()->startSpotAction.get();
    // Stops the test here on a null spot, since the lines below read through the pointer.
    ASSERT_TRUE(spot);
    EXPECT_EQ(scene->warpedTo, spot->StartAction);
    ASSERT_FALSE(scene->cameraMoves.empty());
    // The first move must go to the spot's base position with lerp false.
    EXPECT_EQ(scene->cameraMoves.front(), std::make_pair(spot->CameraPositionBase, false));
    EXPECT_TRUE(screens->isScreenOpen(spot->customizeScreen));
    EXPECT_EQ(scene->mirrorsPrepared, 1);
    EXPECT_TRUE(state()->Locked());
    // Tells a proper entry from the path without a spot, which asks for the task to stop.
    EXPECT_EQ(controller->stopTasks, 0);
}

TEST_F(WardrobeNpcTest, APieceAnimatesOnceWithinEightSecondsUnlessAnotherSlotChanges) {
    struct Case {
        const char* name;
        std::vector<DB::ClothType> changes;
        std::vector<std::string> played;
    };
    using C = DB::ClothType;
    // No frame runs between the changes of a case, so they all fall inside the eight seconds.
    // Torso, Torso plays once because the slot is the same; Torso, Legs plays twice because it
    // differs. Hat and FacialHair are different slots, so their common trigger is set twice.
    // Glasses set no trigger, and the shoes after them still play.
    const std::vector<Case> cases = {
        {"the shirt twice", {C::Torso, C::Torso}, {"IDLE_TO_TORSO"}},
        {"shirt then trousers", {C::Torso, C::Legs}, {"IDLE_TO_TORSO", "IDLE_TO_LEGS"}},
        {"hat, hair and beard share a trigger",
         {C::Hat, C::FacialHair},
         {"IDLE_TO_HAIR", "IDLE_TO_HAIR"}},
        {"glasses play nothing", {C::Glasses, C::Shoes}, {"IDLE_TO_SHOES"}},
    };
    debug::buildNpcGeneratorSet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        // Forgets the last piece of the case before. The first case ends on Torso and the second
        // begins with it, so without this the second could lose its first trigger as a repeat.
        state()->lastclothtype = DB::ClothType::All;
        // Drops what earlier cases set, and anything the entry itself may have set.
        scene->triggersSet.clear();
        for (DB::ClothType style : c.changes)
            change(style);
        EXPECT_EQ(scene->triggersSet, c.played);
    }
}

TEST_F(WardrobeNpcTest, AnEndedEatingAnimationStopsTheTaskWhileInTheState) {
    using Type = characters::AnimatorEvent::AnimatorEventType;
    using Listener = characters::AnimationListenerType;
    debug::buildNpcGeneratorSet();
    enter();
    // Each of these two events matches in one half: the right listener with the wrong type, then
    // the right type with the wrong listener. Neither may stop the task.
    ateAnimation(Type::ENTER, Listener::AnimationListenerEat);
    ateAnimation(Type::EXIT, Listener::AnimationListenerIdle);
    EXPECT_EQ(controller->stopTasks, 0);
    ateAnimation(Type::EXIT, Listener::AnimationListenerEat);
    EXPECT_EQ(controller->stopTasks, 1);
    controller->stateMachine()->ChangeState(club::CEOState_Idle::Name,
                                            core::StateChangeReason::ACTION, true, nullptr);
    // Taken after the change of state, so a stop request made while leaving does not count against
    // the event that follows.
    const int afterExit = controller->stopTasks;
    ateAnimation(Type::EXIT, Listener::AnimationListenerEat);
    EXPECT_EQ(controller->stopTasks, afterExit);
    change(DB::ClothType::Torso);
    // No piece was changed while the state was active, so an empty list shows that the change sent
    // after leaving was ignored.
    EXPECT_TRUE(scene->triggersSet.empty());
}

TEST_F(WardrobeNpcTest, WithoutASpotOfferingTheScreenTheTaskStopsAndNothingOpens) {
    struct Case {
        const char* name;
        bool set;
        ui::GUIType injected;
    };
    // The order matters: the first case needs a scene with no generator set, and the second builds
    // one but asks for a screen that none of its spots offers.
    for (const Case& c : {Case{"no spot in the scene", false, ui::GUIType::NONE},
                          Case{"no spot offers the wardrobe", true, ui::GUIType::WARDROBE}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* set = c.set ? debug::buildNpcGeneratorSet() : nullptr;
        // Set before entering, because the search for a spot during entry depends on it.
        state()->guiToOpen = c.injected;
        screens->open.clear();
        scene->cameraMoves.clear();
        // The controller is shared by both cases, so each compares with its own starting count.
        const int before = controller->stopTasks;
        // Made anew for each case, so the second cannot pass on the error logged by the first.
        engine::LogCapture log;
        enter();
        EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                                 "NO ChangeClothStartPoint spot was found. Not doing action"));
        EXPECT_GT(controller->stopTasks, before);
        for (ui::GUIType screen : {ui::GUIType::CHARACTER_CREATION, ui::GUIType::WARDROBE,
                                   ui::GUIType::SHOP_MONEY, ui::GUIType::NPC_DATA_EDITOR})
            EXPECT_FALSE(screens->isScreenOpen(screen)) << enumName(screen);
        EXPECT_TRUE(scene->cameraMoves.empty());
        // Removed at once, so its spots do not outlive the case.
        if (set) engine::destroyImmediate(set);
    }
}

}  // namespace
