// The diets screen by keyboard and, with gamepad control on, by pad: Tab reaches every meal
// button, Return opens the selector on the food chosen now, a food is chosen there and the
// focus goes back to its meal; the pad starts on the first gamer's breakfast.

#include <gtest/gtest.h>

#include <string>

#include "../../framework/widgets/card_controls.h"
#include "diets_fixture.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "ui/framework/console_ui_manager.h"

namespace {

using DB::FoodTime;

// Fills all five positions but leaves the screen unbuilt, because one test only fills it with data
// and the other goes through Open.
class DietsKeysTest : public DietsTest {
  protected:
    void SetUp() override {
        DietsTest::SetUp();
        ui_input::useKeyboard();
        startWith({1, 2, 3, 4, 5});
    }
};

// Follows gamer 2's evening meal through two visits to the selector: the first picks a food, the
// second is closed without a choice.
TEST_F(DietsKeysTest, TabReachesEveryMealAndReturnChoosesAFoodInTheSelector) {
    opened();
    for (int position = 1; position <= 5; ++position)
        for (auto* button : {row(position).morningbutton.get(), row(position).middaybutton.get(),
                             row(position).eveningbutton.get()}) {
            SCOPED_TRACE(std::to_string(position) + " " + button->gameObject().name());
            // Expects rather than asserts, so one unreachable button doesn't hide the result for
            // the rest of the 15.
            EXPECT_TRUE(ui_input::tabTo(button->gameObject()));
        }
    // The balance is shown, not moved.
    EXPECT_FALSE(row(1).balanceSlider->interactable());

    // Kept as a reference because the focus is compared with this very object after each visit to
    // the selector.
    engine::GameObject& dinner = row(2).eveningbutton->gameObject();
    ASSERT_TRUE(ui_input::tabTo(dinner));
    ui_input::press(engine::KeyCode::Return);
    ASSERT_TRUE(screen->selectorObject->activeSelf());
    // Evening starts as Food_09, so the focus must skip the earlier main meals, Food_05 to
    // Food_08, and land on the stored one.
    EXPECT_EQ(ui_input::selectedObject(), &boxOf("Food_09").selectbutton->gameObject())
        << ui_input::focused();
    // Only proves that Tab reaches the close button; nothing is pressed, so the selector stays
    // open for the choice below.
    EXPECT_TRUE(ui_input::tabTo(screen->selectorClosebutton->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(boxOf("Food_07").selectbutton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_FALSE(screen->selectorObject->activeSelf());
    // The single Return press has to store the food, close the selector and give the focus back.
    EXPECT_EQ(stored(2, FoodTime::Evening), "Food_07");
    EXPECT_EQ(ui_input::selectedObject(), &dinner) << ui_input::focused();

    // The selector's close button leaves the menu as it was.
    ui_input::press(engine::KeyCode::Return);
    // The focus came back to the dinner button, so the Return above reopened the selector without
    // tabbing there again.
    ASSERT_TRUE(ui_input::tabTo(screen->selectorClosebutton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_FALSE(screen->selectorObject->activeSelf());
    EXPECT_EQ(stored(2, FoodTime::Evening), "Food_07");
    EXPECT_EQ(ui_input::selectedObject(), &dinner) << ui_input::focused();
}

TEST_F(DietsKeysTest, ThePadStartsOnTheFirstBreakfastAndChoosesFromTheSelector) {
    // Switched on before the screen opens, since the starting focus is part of what opening has to
    // set up.
    cards::useGamepad(true);
    // Open is used here instead of opened(), which only fills the data; the console checks below
    // depend on a real opening.
    build().Open();
    engine::Runtime::get().runFrames(2);
    ui::ConsoleUIManager* console = ui::ConsoleUIManager::existing();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    EXPECT_EQ(ui_input::selectedObject(), &row(1).morningbutton->gameObject())
        << ui_input::focused();
    // Lays the canvases out just before a direction press, so the move to a neighbour has current
    // positions to work with.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    ui_input::pressPad(engine::PadButton::DPadRight);
    EXPECT_EQ(ui_input::selectedObject(), &row(1).middaybutton->gameObject())
        << ui_input::focused();
    ui_input::pressPad(engine::PadButton::A);
    ASSERT_TRUE(screen->selectorObject->activeSelf());
    // Midday starts as Food_05, which is also the first main meal listed, so one step right leads
    // to Food_06.
    EXPECT_EQ(ui_input::selectedObject(), &boxOf("Food_05").selectbutton->gameObject())
        << ui_input::focused();
    // The selector has just appeared, so its boxes need a layout of their own before the next
    // direction press.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    ui_input::pressPad(engine::PadButton::DPadRight);
    EXPECT_EQ(ui_input::selectedObject(), &boxOf("Food_06").selectbutton->gameObject())
        << ui_input::focused();
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(stored(1, FoodTime::Midday), "Food_06");
    EXPECT_EQ(ui_input::selectedObject(), &row(1).middaybutton->gameObject())
        << ui_input::focused();
    screen->CloseScreen();
    // Closing must also give up the console's current screen, or pad input would still belong to
    // the diets screen.
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

}  // namespace
