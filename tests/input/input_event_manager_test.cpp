#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/frontend/loading.h"

using core::GameMode_EventManager;

using engine::KeyCode;
using engine::PadAxis;
using engine::PadButton;
using engine::inject::key;
using engine::inject::padAxis;
using engine::inject::padButton;

namespace {

// What reached the listeners, in order.
struct Journal {
    std::vector<std::string> lines;
    void onDevice(InputDeviceChangedEvent&) { lines.push_back("device"); }
    void note(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace

// Scripted frames against the real dispatcher, with a bus to hear the device switch.
class InputDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt().setFixedDelta(1.0f / 60.0f);
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
        GameMode_EventManager::AddListener<InputDeviceChangedEvent>(&journal, &Journal::onDevice);
        rt().registerPrefab(InputEventManager::kPrefab, InputEventManager::buildPersistentObject);
        dispatcher = InputEventManager::Instance();
        ASSERT_NE(dispatcher, nullptr);
    }
    engine::Runtime& rt() { return engine::Runtime::get(); }
    void listen(StaticEvent<>& event, const char* name) {
        event.add(InputCallback<>::bound(name, [this, name] { journal.note(name); }));
    }
    // One frame with a press, one with its release.
    void pressPad(PadButton button) {
        padButton(button, true);
        rt().frame();
        padButton(button, false);
        rt().frame();
    }

    Journal journal;
    InputEventManager* dispatcher = nullptr;
};

TEST_F(InputDispatcherTest, ThePadsAcceptSwitchesTheDeviceOnceAndBeforeTheAcceptButReturnDoesNot) {
    listen(InputEventManager::OnAceptar, "accept");
    key(KeyCode::Return, true);
    rt().frame();
    key(KeyCode::Return, false);
    rt().frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"accept"}));
    EXPECT_FALSE(InputEventManager::isControllingGamePad());

    pressPad(PadButton::A);
    pressPad(PadButton::A);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"accept", "device", "accept", "accept"}));
    EXPECT_TRUE(InputEventManager::isControllingGamePad());
    EXPECT_FALSE(InputEventManager::IsGamePadControlled()) << "the setting is off";
    InputEventManager::ChangeGamepadControl(true, false);
    EXPECT_TRUE(InputEventManager::IsGamePadControlled());
}

TEST_F(InputDispatcherTest, AHeldTriggerFiresOnceAndReArmsOnlyAtExactlyZero) {
    listen(InputEventManager::OnTabTRight, "right");
    listen(InputEventManager::OnTabTLeft, "left");
    struct Step {
        float right;
        float left;
        size_t firedSoFar;
    };
    const Step steps[] = {
        {1, 0, 1},    {1, 0, 1}, {1, 0, 1},  // held: once
        {0.5f, 0, 1}, {1, 0, 1},             // a partial release does not re-arm
        {0, 0, 1},    {1, 0, 2},             // rest re-arms
        {0, 1, 3},                           // the left trigger on the same axis
    };
    for (const Step& s : steps) {
        padAxis(PadAxis::RightTrigger, s.right);
        padAxis(PadAxis::LeftTrigger, s.left);
        rt().frame();
        EXPECT_EQ(journal.lines.size() -
                      std::count(journal.lines.begin(), journal.lines.end(), std::string("device")),
                  s.firedSoFar)
            << s.right << " " << s.left;
    }
    EXPECT_EQ(journal.lines.back(), "left");
}

TEST_F(InputDispatcherTest, TheTabLettersAreNoShortcutWhileThePlayerTypes) {
    listen(InputEventManager::OnTabBLeft, "left");
    listen(InputEventManager::OnTabBRight, "right");
    auto typeLetters = [&] {
        for (KeyCode letter : {KeyCode::Q, KeyCode::E}) {
            key(letter, true);
            rt().frame();
            key(letter, false);
            rt().frame();
        }
    };
    engine::Input::setTextInputActive(true);
    typeLetters();
    EXPECT_TRUE(journal.lines.empty());
    engine::Input::setTextInputActive(false);
    typeLetters();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"left", "right"}));
}

TEST_F(InputDispatcherTest, EveryPolledFrameReportsTheSticksAndTheLoadingScreenSilencesIt) {
    int navigations = 0;
    InputEventManager::OnNavigateLeft.add(InputCallback<float, float, float, float>::bound(
        &navigations, [&](float up, float down, float left, float right) {
            EXPECT_EQ(up + down + left + right, 0.0f);
            ++navigations;
        }));
    rt().runFrames(2);
    EXPECT_EQ(navigations, 2);
    ui::Loading::Show();
    rt().runFrames(2);
    EXPECT_EQ(navigations, 2);
    EXPECT_TRUE(engine::Input::cursorVisible()) << "the pointer drives the game";
}

TEST_F(InputDispatcherTest, StartUpStoresTheControlPreferencesWithoutADeviceEvent) {
    InputManager::Init();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_CONTROL_CONFIGURED", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_GAMEPAD_CONTROLLED", -1), 0);
    engine::PlayerPrefs::reload();  // as after a restart: they were written to disk
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_CONTROL_CONFIGURED", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_GAMEPAD_CONTROLLED", -1), 0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(InputEventManager::IsGamePadControlled());
    EXPECT_EQ(InputEventManager::Instance(), dispatcher) << "one dispatcher";
}

TEST_F(InputDispatcherTest, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
    StaticEvent<>& event = InputEventManager::OnBack;
    auto late = InputCallback<>::bound("late", [&] { journal.note("late"); });
    auto second = InputCallback<>::bound("second", [&] { journal.note("second"); });
    event.add(InputCallback<>::bound("first", [&] {
        journal.note("first");
        event.remove(second);
        event.add(late);
    }));
    event.add(second);
    event.raise();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first"}));
    event.raise();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first", "first", "late"}));

    engine::destroy(&dispatcher->gameObject());
    rt().frame();
    EXPECT_EQ(InputEventManager::existing(), nullptr) << "none after shutdown, not dangling";
}

TEST_F(InputDispatcherTest, TheClickableListKeepsOneEntryPerLiveCollider) {
    auto* object = engine::GameObject::create("Visitor");
    auto* collider = object->addComponent<engine::BoxCollider>();
    int first = 0, second = 0;
    dispatcher->RegisterGameObjectClickUp(collider, [&](auto...) { ++first; });
    dispatcher->RegisterGameObjectClickUp(collider, [&](auto...) { ++second; });
    dispatcher->RegisterGameObjectClickUp(nullptr, [&](auto...) { ++first; });
    ASSERT_EQ(dispatcher->ClickablesProps().size(), 1u);
    dispatcher->ClickablesProps().front().OnClick(collider, {}, {});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    engine::destroy(object);
    rt().frame();
    EXPECT_TRUE(dispatcher->ClickablesProps().empty());
}

TEST_F(InputDispatcherTest, AGamepadOnlyObjectHidesUnderPointerControlAndShowsUnderThePad) {
    auto* hint = engine::GameObject::create("PadHint");
    hint->addComponent<ActivationGamePad>();
    EXPECT_FALSE(hint->activeSelf()) << "enabled under pointer control: hidden at once";

    InputEventManager::ChangeGamepadControl(true, false);
    pressPad(PadButton::X);  // the pad takes over: the bus announces it
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(InputDispatcherTest, SettingAPreferenceToItsStoredValueStillMakesTheNextSaveWrite) {
    PlayerPrefsCustom::SetInt("IS_GAMEPAD_CONTROLLED", 0);
    PlayerPrefsCustom::Save();
    EXPECT_FALSE(PlayerPrefsCustom::has_changes);
    PlayerPrefsCustom::SetInt("IS_GAMEPAD_CONTROLLED", 0);
    EXPECT_TRUE(PlayerPrefsCustom::has_changes);
    PlayerPrefsCustom::Save();
    EXPECT_FALSE(PlayerPrefsCustom::has_changes);
    EXPECT_EQ(PlayerPrefsCustom::GetInt("missing", 7), 7);
}
