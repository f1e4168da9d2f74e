/*
 * Feeds injected keys, pad buttons and trigger values to the real input dispatcher and checks what
 * its static events deliver. Handlers append a name to one shared journal, so a comparison covers
 * order as well as number. A change of device travels over the event bus and lands in the same
 * journal, which shows whether it came before or after the input that caused it. Injected state
 * counts once a frame has run, so the tests step the runtime between an injection and its check.
 */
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
    // Device switches are stored under the word "device" beside the names of the listeners, so a
    // test that counts other events has to leave those entries out.
    std::vector<std::string> lines;
    void onDevice(input::InputDeviceChangedEvent&) { lines.push_back("device"); }
    void note(std::string line) { lines.push_back(std::move(line)); }
};

}  // namespace

// Scripted frames against the real dispatcher, with a bus to hear the device switch.
class InputDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt().setFixedDelta(1.0f / 60.0f);
        // The bus comes first: the listener below and the device announcement of the dispatcher
        // both go through it.
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
        GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(&journal,
                                                                           &Journal::onDevice);
        // Registered ahead of the Instance() call, so the builder of the dispatcher's object is
        // known when the dispatcher is asked for.
        rt().registerPrefab(input::InputEventManager::kPrefab,
                            input::InputEventManager::buildPersistentObject);
        dispatcher = input::InputEventManager::Instance();
        ASSERT_NE(dispatcher, nullptr);
    }
    engine::Runtime& rt() { return engine::Runtime::get(); }
    void listen(input::StaticEvent<>& event, const char* name) {
        // The callback keeps the pointer, not a copy of the text, so the name has to outlive the
        // subscription; the callers pass string literals.
        event.add(input::InputCallback<>::bound(name, [this, name] { journal.note(name); }));
    }
    // One frame with a press, one with its release.
    void pressPad(PadButton button) {
        padButton(button, true);
        rt().frame();
        // Without this release the button would stay down, and a second call would bring no new
        // press to detect.
        padButton(button, false);
        rt().frame();
    }

    Journal journal;
    // Borrowed from its game object; a test that destroys the object must not use the pointer
    // afterwards.
    input::InputEventManager* dispatcher = nullptr;
};

TEST_F(InputDispatcherTest, ThePadsAcceptSwitchesTheDeviceOnceAndBeforeTheAcceptButReturnDoesNot) {
    listen(input::InputEventManager::OnAceptar, "accept");
    // Return raises the accept event but adds no "device" line, because the keyboard does not
    // count as a change to the pad.
    key(KeyCode::Return, true);
    rt().frame();
    key(KeyCode::Return, false);
    rt().frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"accept"}));
    EXPECT_FALSE(input::InputEventManager::isControllingGamePad());

    // The first press adds "device" and then "accept"; the second adds only "accept", since the
    // pad is already the device in use.
    pressPad(PadButton::A);
    pressPad(PadButton::A);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"accept", "device", "accept", "accept"}));
    EXPECT_TRUE(input::InputEventManager::isControllingGamePad());
    // Two conditions are kept apart: the pad being in use, and the setting that allows it to
    // control the game. This query needs both, so switching the setting on below turns it true
    // without another press.
    EXPECT_FALSE(input::InputEventManager::IsGamePadControlled()) << "the setting is off";
    input::InputEventManager::ChangeGamepadControl(true, false);
    EXPECT_TRUE(input::InputEventManager::IsGamePadControlled());
}

TEST_F(InputDispatcherTest, AHeldTriggerFiresOnceAndReArmsOnlyAtExactlyZero) {
    listen(input::InputEventManager::OnTabTRight, "right");
    listen(input::InputEventManager::OnTabTLeft, "left");
    // firedSoFar is a running total for both triggers: the seventh row takes it from 1 to 2 with
    // the right one, the last from 2 to 3 with the left.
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
        // Moving a trigger may also announce the pad as the new device, so those entries are
        // subtracted before comparing.
        EXPECT_EQ(journal.lines.size() -
                      std::count(journal.lines.begin(), journal.lines.end(), std::string("device")),
                  s.firedSoFar)
            << s.right << " " << s.left;
    }
    // The last row goes from right to left with no frame at rest between them, and the left
    // trigger still fires.
    EXPECT_EQ(journal.lines.back(), "left");
}

TEST_F(InputDispatcherTest, TheTabLettersAreNoShortcutWhileThePlayerTypes) {
    listen(input::InputEventManager::OnTabBLeft, "left");
    listen(input::InputEventManager::OnTabBRight, "right");
    // The same four frames run twice, so the text input flag is the only difference between the
    // two results.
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
    // One entry per letter: the presses made while typing are dropped, not kept back and delivered
    // once the flag is cleared.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"left", "right"}));
}

TEST_F(InputDispatcherTest, EveryPolledFrameReportsTheSticksAndTheLoadingScreenSilencesIt) {
    int navigations = 0;
    input::InputEventManager::OnNavigateLeft.add(
        input::InputCallback<float, float, float, float>::bound(
            &navigations, [&](float up, float down, float left, float right) {
                // Nothing is injected, so the four directions add up to zero; the event is raised
                // even with the sticks at rest.
                EXPECT_EQ(up + down + left + right, 0.0f);
                ++navigations;
            }));
    rt().runFrames(2);
    EXPECT_EQ(navigations, 2);
    // Two frames gave two calls; two more behind the loading screen leave the count at 2.
    ui::Loading::Show();
    rt().runFrames(2);
    EXPECT_EQ(navigations, 2);
    EXPECT_TRUE(engine::Input::cursorVisible()) << "the pointer drives the game";
}

TEST_F(InputDispatcherTest, StartUpStoresTheControlPreferencesWithoutADeviceEvent) {
    input::InputManager::Init();
    // The fallback of -1 differs from both expected values, 1 and 0, so a key that was not stored
    // cannot pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_CONTROL_CONFIGURED", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_GAMEPAD_CONTROLLED", -1), 0);
    engine::PlayerPrefs::reload();  // as after a restart: they were written to disk
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_CONTROL_CONFIGURED", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_GAMEPAD_CONTROLLED", -1), 0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(input::InputEventManager::IsGamePadControlled());
    EXPECT_EQ(input::InputEventManager::Instance(), dispatcher) << "one dispatcher";
}

TEST_F(InputDispatcherTest, HandlersMaySubscribeAndUnsubscribeDuringARaise) {
    input::StaticEvent<>& event = input::InputEventManager::OnBack;
    auto late = input::InputCallback<>::bound("late", [&] { journal.note("late"); });
    auto second = input::InputCallback<>::bound("second", [&] { journal.note("second"); });
    // A removal during a raise works at once: "second" is subscribed but does not run in the first
    // raise. An addition waits: "late" is first heard in the second raise.
    event.add(input::InputCallback<>::bound("first", [&] {
        journal.note("first");
        event.remove(second);
        event.add(late);
    }));
    // Added after "first", so it is still waiting for its turn when "first" removes it.
    event.add(second);
    event.raise();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first"}));
    event.raise();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first", "first", "late"}));

    engine::destroy(&dispatcher->gameObject());
    rt().frame();
    EXPECT_EQ(input::InputEventManager::existing(), nullptr) << "none after shutdown, not dangling";
}

TEST_F(InputDispatcherTest, TheClickableListKeepsOneEntryPerLiveCollider) {
    auto* object = engine::GameObject::create("Visitor");
    auto* collider = object->addComponent<engine::BoxCollider>();
    int first = 0, second = 0;
    dispatcher->RegisterGameObjectClickUp(collider, [&](auto...) { ++first; });
    dispatcher->RegisterGameObjectClickUp(collider, [&](auto...) { ++second; });
    // A null collider adds no entry. The three calls leave one entry in all, and its handler is
    // the one registered last for the collider.
    dispatcher->RegisterGameObjectClickUp(nullptr, [&](auto...) { ++first; });
    ASSERT_EQ(dispatcher->ClickablesProps().size(), 1u);
    dispatcher->ClickablesProps().front().OnClick(collider, {}, {});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    // Nobody unregisters the collider; destroying its object and running a frame is enough for the
    // entry to go.
    engine::destroy(object);
    rt().frame();
    EXPECT_TRUE(dispatcher->ClickablesProps().empty());
}

TEST_F(InputDispatcherTest, AGamepadOnlyObjectHidesUnderPointerControlAndShowsUnderThePad) {
    auto* hint = engine::GameObject::create("PadHint");
    hint->addComponent<input::ActivationGamePad>();
    EXPECT_FALSE(hint->activeSelf()) << "enabled under pointer control: hidden at once";

    // The setting alone leaves the pointer in charge; the pad button below is what makes the
    // change that the object reacts to.
    input::InputEventManager::ChangeGamepadControl(true, false);
    pressPad(PadButton::X);  // the pad takes over: the bus announces it
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(InputDispatcherTest, SettingAPreferenceToItsStoredValueStillMakesTheNextSaveWrite) {
    // Brings the store to a known state, value 0 and nothing pending, so the flag checked further
    // down can only come from the second SetInt.
    input::PlayerPrefsCustom::SetInt("IS_GAMEPAD_CONTROLLED", 0);
    input::PlayerPrefsCustom::Save();
    EXPECT_FALSE(input::PlayerPrefsCustom::has_changes);
    input::PlayerPrefsCustom::SetInt("IS_GAMEPAD_CONTROLLED", 0);
    EXPECT_TRUE(input::PlayerPrefsCustom::has_changes);
    input::PlayerPrefsCustom::Save();
    EXPECT_FALSE(input::PlayerPrefsCustom::has_changes);
    // A key that was not stored returns the fallback of the caller.
    EXPECT_EQ(input::PlayerPrefsCustom::GetInt("missing", 7), 7);
}
