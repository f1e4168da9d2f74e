/*
 * Checks that taps and the submit axis reach a button once even when two event systems exist. The
 * fixture builds event systems and click-counting buttons; the test injects a report, runs a frame
 * and compares the running count.
 */
#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"

using namespace engine;
using namespace engine::ui;

class PointerModuleTest : public UiTest {
  protected:
    StandaloneInputModule* eventSystem(const char* name) {
        auto* object = GameObject::create(name);
        object->addComponent<EventSystem>();
        return object->addComponent<StandaloneInputModule>();
    }
    // The listener keeps a reference to the caller's counter, so the counter must live as long as
    // the button can be clicked.
    Button* button(GameObject& root, Rect rect, int& clicks) {
        auto& object = child(root, "Button", rect);
        object.addComponent<Image>();
        auto* b = object.addComponent<Button>();
        b->onClick.addListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(PointerModuleTest, DevicesClickAndSubmitThroughTheCurrentEventSystemOnly) {
    AxisBinding submit;
    submit.name = "Submit";
    submit.positiveKeys = {KeyCode::Return};
    InputAxes::configure({submit});
    eventSystem("First");
    eventSystem("Second");  // enabled last: the current one
    int clicks = 0;
    auto& root = canvas();
    button(root, {100, 100, 80, 40}, clicks);

    // The button covers x from 100 to 180 and y from 100 to 140, so this tap lands on it and the
    // one at (10, 10) misses.
    inject::tap({120, 110});
    rt().frame();
    EXPECT_EQ(clicks, 1) << "one click, not one per event system";
    inject::tap({10, 10});
    rt().frame();
    EXPECT_EQ(clicks, 1);

    // The press selected the button; the submit axis clicks the selection.
    inject::tap({120, 110});
    rt().frame();
    // The second tap on the button made the count 2; Return, through the Submit axis, makes it 3.
    inject::key(KeyCode::Return, true);
    rt().frame();
    EXPECT_EQ(clicks, 3);
}
