// The gamer card by keyboard and, with gamepad control on, by pad: Tab reaches every tab and
// action, Return presses; the pad starts on sell and moves along the actions, and its buttons
// press the discovery, the hire and the team emblem.

#include <gtest/gtest.h>

#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "player_info_fixture.h"
#include "support/ui_input.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/framework/console_ui_manager.h"

namespace {

using ui::UICEOPlayerInfo;

// Drives the gamer card through simulated Tab, Return and pad input instead of invoking its
// buttons, then checks which control holds the focus or what the press changed. Each test fills
// the club or adds a foreign gamer, opens the card and only then feeds input. Set-up leaves the
// keyboard as the active device; the pad tests switch the gamepad on before opening the card.
// Tear-down switches it off again, so the setting does not leak into the next test.
class PlayerInfoKeysTest : public PlayerInfoTest {
  protected:
    void SetUp() override {
        PlayerInfoTest::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // check the test's own set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        ui_input::useKeyboard();
    }
    void TearDown() override {
        cards::useGamepad(false);
        PlayerInfoTest::TearDown();
    }
};

TEST_F(PlayerInfoKeysTest, TabReachesTheTabsAndTheOwnGamersActions) {
    squad(5);
    UICEOPlayerInfo* shownCard = open();
    ASSERT_NE(shownCard, nullptr);
    for (engine::ui::Selectable* control : std::initializer_list<engine::ui::Selectable*>{
             shownCard->skillsButton.get(), shownCard->heroesButton.get(),
             shownCard->statsButton.get(), shownCard->sellButton.get(), shownCard->fireButton.get(),
             shownCard->renewButton.get()})
        EXPECT_TRUE(ui_input::tabTo(control->gameObject())) << control->gameObject().name();
    ASSERT_TRUE(ui_input::tabTo(shownCard->statsButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_TRUE(shown(shownCard->stats.get()));
    ASSERT_TRUE(ui_input::tabTo(shownCard->sellButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    // With five gamers the sale is refused, so the refusal text is the proof that Return really
    // pressed the sell button.
    EXPECT_EQ(alertMessage(), message("_ceo_mail_sell_player_limited_team_players"));
}

TEST_F(PlayerInfoKeysTest, TabReachesTheEmblemTheDiscoveryAndTheHire) {
    // A LowTier gamer of another team is within the club's fame, so the card offers the hire
    // button that Tab has to reach.
    addGamer(7, kOtherTeam, 2, "LowTier");
    UICEOPlayerInfo* shownCard = open(7);
    ASSERT_NE(shownCard, nullptr);
    auto& logo = shownCard->teamLogo->gameObject();
    EXPECT_TRUE(ui_input::tabTo(shownCard->discoverProgressionButton->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(shownCard->hireButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    // The hire button goes dead on its own press, which makes it a trace of Return that does not
    // depend on the market's answer.
    EXPECT_FALSE(shownCard->hireButton->interactable());
    EXPECT_TRUE(ui_input::tabTo(logo));
}

TEST_F(PlayerInfoKeysTest, ThePadStartsOnSellAndMovesAlongTheActions) {
    squad(6);
    cards::useGamepad(true);
    UICEOPlayerInfo* shownCard = open();
    ASSERT_NE(shownCard, nullptr);
    engine::Runtime::get().runFrames(2);
    EXPECT_TRUE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&shownCard->gameObject()));
    EXPECT_EQ(ui_input::selectedObject(), &shownCard->sellButton->gameObject())
        << ui_input::focused();
    EXPECT_TRUE(shownCard->padNavigation->IsConsolePadActive());
    // Automatic navigation goes by where the buttons stand.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    ui_input::pressPad(engine::PadButton::DPadRight);
    EXPECT_EQ(ui_input::selectedObject(), &shownCard->fireButton->gameObject())
        << ui_input::focused();
    ui_input::pressPad(engine::PadButton::DPadRight);
    EXPECT_EQ(ui_input::selectedObject(), &shownCard->renewButton->gameObject())
        << ui_input::focused();
    // A acts on the selected button, which is renew after the two moves from sell over fire.
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(card(), nullptr) << "renewing closes the card";
    EXPECT_FALSE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&shownCard->gameObject()));
}

TEST_F(PlayerInfoKeysTest, ThePadButtonsPressTheEmblemTheDiscoveryAndTheHire) {
    addGamer(7, kOtherTeam, 2, "LowTier");
    cards::useGamepad(true);
    UICEOPlayerInfo* shownCard = open(7);
    ASSERT_NE(shownCard, nullptr);
    engine::Runtime::get().runFrames(2);
    // The discovery and the hire are pressed by raising the input events themselves, not through
    // pressPad.
    input::InputEventManager::OnAction02.raise();
    engine::Runtime::get().runFrames(2);
    EXPECT_TRUE(shownCard->gamerDataCeo->progression_known);
    // The progression alert holds the pad until it is left.
    auto* popup = dynamic_cast<ui::UICEOProgressionAlertPopup*>(
        gui->GetGUI(ui::GUIType::CEO_GAMER_PROGRESSION_INFO)->screen.get());
    ASSERT_NE(popup, nullptr);
    popup->continueButton->onClick.invoke();
    engine::Runtime::get().runFrames(2);
    // The card has to be the current console UI again before OnContinue is raised, or the event
    // would not be the card's to act on.
    ASSERT_TRUE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&shownCard->gameObject()));
    input::InputEventManager::OnContinue.raise();
    EXPECT_FALSE(shownCard->hireButton->interactable());
    // The emblem's pad button listens for the emblem.
    auto* emblemPad = shownCard->teamPadShortcut->getComponent<ui::ConsolePadShortcuts>();
    ASSERT_NE(emblemPad, nullptr);
    EXPECT_TRUE(emblemPad->isListening());
    // The emblem is checked by its wiring: the shortcut's target must be the very Button that sits
    // on the team logo.
    EXPECT_EQ(emblemPad->buttonListener.get(),
              shownCard->teamLogo->gameObject().getComponent<engine::ui::Button>());
}

}  // namespace
