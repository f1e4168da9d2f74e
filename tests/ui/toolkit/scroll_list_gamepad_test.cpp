/*
 * Fills a toolkit scroll list with fifty buttons, more than its view is meant to hold, and checks
 * that moving the pad focus to the last and then the first row scrolls the list to that end.
 */
#include "../console/pad_fixture.h"
#include "ui/console/scroll_positioner_gamepad.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using namespace toolkit;

class ScrollListGamepadTest : public PadTest {};

TEST_F(ScrollListGamepadTest, TheListScrollsToTheRowThatHoldsThePadFocus) {
    engine::GameObject& list =
        expand(ScrollList("List", Button("row").unlocalized().height(40)).spacing(4),
               *engine::GameObject::create("Screen"));
    auto* rows = list.getComponent<ScrollListRows>();
    rows->fill(50);
    // So high a speed lets the scroll arrive within the two frames waited below.
    list.getComponent<ui::ScrollPositionerGamepad>()->scrollLerpSpeed = 1000;
    auto* scroll = list.getComponent<engine::ui::ScrollRect>();
    gamepad(true);

    manager->SetFocus(rows->rows().back());
    frames(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);  // the bottom

    manager->SetFocus(rows->rows().front());
    frames(2);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.95f);
}

}  // namespace
