#include <gtest/gtest.h>

#include <memory>

#include "assets/ts_input.h"
#include "base/events/event_manager.h"
#include "club/ceo_startup_port.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_ui_click_modifier.h"
#include "data/store/table_access.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/camera.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "support/running_game.h"
#include "support/stand_in.h"
#include "support/stand_in_input_camera.h"

using core::GameMode_EventManager;
using core::SoundManager;
using core::SoundManager_UIClickModifier;

namespace {

// The arguments of one callback, kept so that a test can check them after the frame; the collider
// is not owned.
struct Click {
    engine::Collider* collider = nullptr;
    engine::Vec3 point;
    engine::Vec3 pointer;
};

// The bus takes an object and a member function, so the counter is a small type and not a lambda.
struct SubmitCounter {
    int count = 0;
    void onSubmit(input::SubmitClickedEvent&) { ++count; }
};

}  // namespace

// A running game with a camera at the origin looking along +z through a 200 x 100 view.
class WorldClickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        ASSERT_NE(startRunningGame(), nullptr);
        camera = engine::GameObject::create("Camera")->addComponent<engine::Camera>();
        camera->setPixelSize(200, 100);
        // The same object answers for all three ports, and a test that changes it through `world`
        // changes what the manager sees.
        world = std::make_shared<StandInInputCamera>(camera);
        standIn<input::InputCameraPort>(world);
        standIn<input::InputWorldPort>(world);
        standIn<input::InputPlayerPort>(world);
        manager = engine::GameObject::create("Input")->addComponent<input::InputManager>();
    }
    engine::BoxCollider* box(float z) {
        auto* object = engine::GameObject::create("Box");
        // The box is centred on the camera's line of sight; with its default size of one unit the
        // front face is at z - 0.5.
        object->transform().localPosition = {0, 0, z};
        return object->addComponent<engine::BoxCollider>();
    }
    void registerPress(engine::Collider* collider) {
        input::InputManager::RegisterGameObjectClick(
            collider, [this](engine::Collider* c, engine::Vec3 point, engine::Vec3 pointer) {
                clicks.push_back({c, point, pointer});
            });
    }
    void pressCentre() {
        // (100, 50) is the middle of the 200 x 100 view, so the press points straight along +z.
        engine::inject::mouseMove({100, 50});
        engine::inject::mouseButton(0, true);
        engine::Runtime::get().frame();
        // The release gets a frame of its own, so the next call starts from a button that is up
        // and counts as a new press.
        engine::inject::mouseButton(0, false);
        engine::Runtime::get().frame();
    }

    engine::Camera* camera = nullptr;
    std::shared_ptr<StandInInputCamera> world;
    input::InputManager* manager = nullptr;
    std::vector<Click> clicks;
};

TEST_F(WorldClickTest, APressOnARegisteredColliderCallsBackWithTheHitPoint) {
    engine::BoxCollider* target = box(10);
    registerPress(target);
    pressCentre();
    ASSERT_EQ(clicks.size(), 1u) << "the release register is a different one";
    EXPECT_EQ(clicks[0].collider, target);
    // The box is centred at 10 and one unit deep, so the ray enters it at 10 - 0.5 = 9.5.
    EXPECT_NEAR(clicks[0].point.z, 9.5f, 1e-3f);
    EXPECT_EQ(clicks[0].pointer, (engine::Vec3{100, 50, 0}));
}

TEST_F(WorldClickTest, AnOccludedColliderOrOneBeyondTheReachGetsNothing) {
    struct Case {
        const char* what;
        float target;
        float blocker;  // 0: none
    };
    // In the first case the box at 5 has no callback but still stops the press. In the second the
    // front face is at 201 - 0.5 = 200.5, just past the reach of 200.
    for (Case c : {Case{"behind an unregistered box", 10, 5}, Case{"beyond 200 units", 201, 0}}) {
        engine::BoxCollider* target = box(c.target);
        engine::BoxCollider* blocker = c.blocker ? box(c.blocker) : nullptr;
        registerPress(target);
        pressCentre();
        EXPECT_TRUE(clicks.empty()) << c.what;
        // Clears the line of sight for the next case; the frame at the end of the loop lets the
        // destruction take effect.
        input::InputManager::UnRegisterGameObjectClick(target);
        engine::destroy(&target->gameObject());
        if (blocker) engine::destroy(&blocker->gameObject());
        engine::Runtime::get().frame();
    }
}

TEST_F(WorldClickTest, APressOverTheInterfaceWithAcceptDownRaisesSubmitInstead) {
    registerPress(box(10));
    SubmitCounter submits;
    GameMode_EventManager::AddListener<input::SubmitClickedEvent>(&submits,
                                                                  &SubmitCounter::onSubmit);
    // The same size as the camera's view, so the pointer at (100, 50) lies over the interface and
    // in front of the box at once.
    engine::ui::Screen::setSize(200, 100);
    // An event system may already exist in the running game; another is added only when there is
    // none.
    if (!engine::ui::EventSystem::current())
        engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    auto* panel = engine::GameObject::create("Panel");
    panel->addComponent<engine::ui::Canvas>();
    panel->addComponent<engine::ui::Image>();

    engine::inject::mouseMove({100, 50});
    engine::inject::mouseButton(0, true);
    // Return goes down in the same frame as the mouse button; the two together give the submit
    // event, and the box behind the panel gets no click.
    engine::inject::key(engine::KeyCode::Return, true);
    engine::Runtime::get().frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(submits.count, 1);
}

TEST_F(WorldClickTest, AnAxisBindingAddedThisFrameFiresOnlyFromTheNextPress) {
    // The address of the counter also identifies the binding: the removal further down passes
    // &calls with an empty function and still finds it.
    int calls = 0;
    auto press = [](bool down) {
        engine::inject::key(engine::KeyCode::Space, down);
        engine::Runtime::get().frame();
    };
    input::InputManager::RegisterInputDown(assets::TSInput::PauseGamePlayButton,
                                           input::InputCallback<>::bound(&calls, [&] { ++calls; }));
    // The binding becomes active during this frame, too late for the press that arrives with it,
    // so the count stays 0. The key must be released and pressed again before it counts.
    press(true);
    EXPECT_EQ(calls, 0);
    press(false);
    press(true);
    EXPECT_EQ(calls, 1);
    press(false);

    // The removal takes effect in the next frame as well.
    input::InputManager::UnRegisterInputDown(assets::TSInput::PauseGamePlayButton,
                                             input::InputCallback<>::bound(&calls, {}));
    // This frame carries out the removal; the two presses after it must leave the count at 1.
    engine::Runtime::get().frame();
    press(true);
    press(false);
    press(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(WorldClickTest, TheClubStartUpBindsPlayPauseUntilItsOwnerLetsGo) {
    int calls = 0;
    auto tap = [] {
        // One press and one release, a frame for each, so every tap holds exactly one new press.
        for (bool down : {true, false}) {
            engine::inject::key(engine::KeyCode::Space, down);
            engine::Runtime::get().frame();
        }
    };
    club::CeoStartup startup;
    startup.registerPlayPause(&calls, [&] { ++calls; });
    // Gives the new binding its frame before the tap; without it the press would come too early to
    // be counted. The removal below needs a frame for the same reason.
    engine::Runtime::get().frame();
    tap();
    EXPECT_EQ(calls, 1);
    // The owner's address is enough to remove the binding; the function is not passed again.
    startup.removePlayPause(&calls);
    engine::Runtime::get().frame();
    tap();
    EXPECT_EQ(calls, 1);
}

TEST_F(WorldClickTest, APressOnAControlPlaysItsClickSoundOnlyWhenItCanBePressedOrHasItsOwn) {
    world->guiCamera = true;
    engine::ui::Screen::setSize(200, 100);
    if (!engine::ui::EventSystem::current())
        engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    auto* root = engine::GameObject::create("Canvas");
    root->addComponent<engine::ui::Canvas>();
    // Places a control 50 units wide and high at the top edge, starting at x. The two controls
    // cover 0 to 50 and 100 to 150, so taps at 25 and 125 hit their centres and 175 hits neither.
    auto control = [&](float x) {
        auto* object = engine::GameObject::create("Control");
        object->transform().setParent(&root->transform(), false);
        engine::ui::rectTransformOf(*object).setTopLeft(x, 0, 50, 50);
        object->addComponent<engine::ui::Image>();
        return object;
    };
    auto* plain = control(0)->addComponent<engine::ui::Button>();
    auto* special = control(100);
    special->addComponent<engine::ui::Button>()->setInteractable(false);
    special->addComponent<SoundManager_UIClickModifier>()->specialClip =
        "GUI/marvek_audio_fx_notification";
    auto soundAt = [](float x) {
        // Replaces the last sound before the tap, so the value returned cannot be one left by an
        // earlier call.
        SoundManager::Instance()->PlaySound2D("", core::SoundManager_SoundLayer::GuiFx);
        engine::inject::tap({x, 25});
        engine::Runtime::get().frame();
        return SoundManager::Instance()->lastSound2D();
    };
    EXPECT_EQ(soundAt(25), input::InputManager::kGuiClickSound);
    EXPECT_EQ(soundAt(125), "GUI/marvek_audio_fx_notification")
        << "its own sound, even when not interactable";
    // The same button that has just clicked is now switched off, which leaves its state as the
    // only difference.
    plain->setInteractable(false);
    EXPECT_EQ(soundAt(25), "") << "not interactable, no modifier: silence";
    EXPECT_EQ(soundAt(175), "") << "no control under the pointer";
}
