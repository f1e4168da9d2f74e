/*
 * Checks how controller input moves the focus through a column of buttons. The fixture builds the
 * column and focuses the first button; the tests then set a pad button or stick, run frames and
 * compare the name of the focused button after each one. Input stays as injected until changed,
 * which is how a held direction is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"

using namespace engine;
using namespace engine::ui;

// A column of five buttons, the first focused, at 10 frames a second.
class PadNavigationTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // With frames of 0.1 s the repeat delay of half a second is five frames, so moves can be
        // counted frame by frame.
        rt().setFixedDelta(0.1f);
        auto* object = GameObject::create("Events");
        events = object->addComponent<EventSystem>();
        object->addComponent<StandaloneInputModule>();
        auto& root = canvas();
        for (int i = 0; i < 5; ++i) {
            auto& b = child(root, "Button " + std::to_string(i), {100, 100 + 60.0f * i, 200, 40});
            b.addComponent<Image>();
            b.addComponent<Button>();
        }
        // The new components get a frame to start in before the focus is set.
        rt().frame();
        events->setSelectedGameObject(GameObject::find("Button 0"));
    }
    std::string focused() const {
        GameObject* selected = events->currentSelectedGameObject();
        // With nothing selected this gives an empty name, so a comparison fails instead of reading
        // through null.
        return selected ? selected->name() : "";
    }
    // The focus after each of `count` frames.
    std::vector<std::string> walk(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            rt().frame();
            seen.push_back(focused());
        }
        return seen;
    }

    EventSystem* events = nullptr;
};

TEST_F(PadNavigationTest, TheDPadMovesOncePerPush) {
    inject::padConnected("pad");
    inject::padButton(PadButton::DPadDown, true);
    EXPECT_EQ(walk(3), (std::vector<std::string>{"Button 1", "Button 1", "Button 1"}));
    inject::padButton(PadButton::DPadDown, false);
    // The button must be seen up for a frame, or the next press would count as the same push.
    rt().frame();
    inject::padButton(PadButton::DPadDown, true);
    rt().frame();
    EXPECT_EQ(focused(), "Button 2");
    inject::padButton(PadButton::DPadDown, false);
    inject::padButton(PadButton::DPadUp, true);
    rt().frame();
    EXPECT_EQ(focused(), "Button 1");
}

TEST_F(PadNavigationTest, AHeldStickRepeatsAfterTheDelayAndStopsOnRelease) {
    inject::padConnected("pad");
    inject::padAxis(PadAxis::LeftY, -0.3f);  // under the threshold
    EXPECT_EQ(walk(2), (std::vector<std::string>{"Button 0", "Button 0"}));
    // Frame 1 moves to Button 1; frame 6, 0.5 s later, moves to Button 2; frames 7 and 8 reach
    // Button 3 and Button 4.
    inject::padAxis(PadAxis::LeftY, -0.9f);
    // The push moves at once, the next move waits the half-second delay, then one a frame.
    EXPECT_EQ(walk(8), (std::vector<std::string>{"Button 1", "Button 1", "Button 1", "Button 1",
                                                 "Button 1", "Button 2", "Button 3", "Button 4"}));
    inject::padAxis(PadAxis::LeftY, 0);
    EXPECT_EQ(walk(2), (std::vector<std::string>{"Button 4", "Button 4"}));
}
