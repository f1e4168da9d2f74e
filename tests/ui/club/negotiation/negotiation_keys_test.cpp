// The negotiation by keyboard and, with gamepad control on, by pad: Tab reaches every offer
// control and the closing buttons, Return presses them, and the screen becomes the pads'
// current screen a sixth of a second after it opens.

#include <gtest/gtest.h>

#include "../../framework/widgets/card_controls.h"
#include "negotiation_fixture.h"
#include "support/ui_input.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"

namespace {

TEST_F(NegotiationScreenTest, TabReachesEveryControlAndReturnSendsTheOffer) {
    ui_input::useKeyboard();
    contractWith(0);
    openedWithDemand(false);
    for (auto* button :
         {screen->downSalaryButton.get(), screen->upSalaryButton.get(),
          screen->downClauseButton.get(), screen->upClauseButton.get(),
          screen->downRoleButton.get(), screen->upRoleButton.get(), screen->downSeasonsButton.get(),
          screen->upSeasonsButton.get(), screen->acceptButton.get(), screen->cancelButton.get(),
          screen->tooltipButton.get(), screen->sendOfferButton.get()}) {
        SCOPED_TRACE(button->gameObject().name());
        EXPECT_TRUE(ui_input::tabTo(button->gameObject())) << ui_input::focused();
    }
    // Far below his ask: he refuses and the negotiation goes on.
    screen->offeringContract->salary = 0;
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(screen->offersSent, 1);

    ASSERT_TRUE(untilReaction());
    ASSERT_TRUE(ui_input::tabTo(screen->cancelButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    ASSERT_TRUE(ui_input::tabTo(screen->negCloseButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(outcomes().size(), 1u);
}

TEST_F(NegotiationScreenTest, UnderPadControlTheScreenTakesThePadsAfterASixthOfASecond) {
    cards::useGamepad(true);
    contractWith(0);
    open(false);
    ui::ConsoleUIManager* console = ui::ConsoleUIManager::Instance();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
    seconds(0.25f);
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    EXPECT_TRUE(screen->offerPadNavigation->IsConsolePadActive());
    // Ending moves the pad focus to the close button.
    screen->cancelButton->press();
    frames(2);
    EXPECT_EQ(ui_input::selectedObject(), &screen->negCloseButton->gameObject());
    screen->negCloseButton->press();
    EXPECT_EQ(outcomes().size(), 1u);
    cards::useGamepad(false);
}

}  // namespace
