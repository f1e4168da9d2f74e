#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "pad_widget_fixture.h"
#include "ui/console/ui_console_pad_auto_focusable.h"
#include "ui/console/ui_console_pad_icon.h"
#include "ui/framework/console_ui_manager.h"

namespace {

using engine::GameObject;

TEST_F(PadWidgetTest, PadIconShowsItsKeysGlyphOnlyUnderTheGamepad) {
    GameObject* object = child(nullptr, "Icon");
    auto* glyph = object->addComponent<engine::ui::Image>();
    auto* icon = object->addComponent<ui::UIConsolePadIcon>();
    icon->_key = input::ButtonJoystick::Start;
    frame();
    EXPECT_FALSE(object->activeSelf());

    useGamepad(true);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(spriteOf(glyph), "Gui_Buttons/ANDROID/Start");

    // The capture has to exist before the component is added, because the error is logged while it
    // is being added.
    engine::LogCapture log;
    GameObject* bare = child(nullptr, "Bare");
    auto* orphan = bare->addComponent<ui::UIConsolePadIcon>();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "No icon is found in Bare. This behaviour UIConsolePadIcon will be "
                             "deactivated"));
    EXPECT_FALSE(orphan->enabled());
}

TEST_F(PadWidgetTest, AutoFocusableHiddenBelowAnotherScreenReactivatesTheTop) {
    ui::ConsoleUIManager* stack = console;
    GameObject* panel = child(nullptr, "Panel");
    panel->addComponent<ui::UIConsolePadAutoFocusable>();
    EXPECT_TRUE(stack->IsCurrentConsoleUI(panel));

    GameObject* screen = child(nullptr, "Screen");
    int activations = 0;
    stack->ActivateConsoleUI(screen, [&activations] { ++activations; }, {});
    panel->setActive(false);
    EXPECT_TRUE(stack->IsCurrentConsoleUI(screen));
    EXPECT_EQ(stack->ActiveConsoleUICount(), 2);
    // One run comes from activating the screen and one from hiding the panel below it. The screen
    // stays current throughout, so the second run is a repeat and not a change of the top.
    EXPECT_EQ(activations, 2);
}

}  // namespace
