// The screens that warn about or end a career: the board's low-money alert, the game over
// screen and its ways out, and the credits' held continue button.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../framework/widgets/club_cards_fixture.h"
#include "base/club/ceo_events.h"
#include "base/events/base_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/localization/locale_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/hub/player_history_sheet.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/career_end/ui_ceo_credit_screen.h"
#include "ui/club/career_end/ui_ceo_game_over.h"
#include "ui/club/career_end/ui_ceo_low_money_alert.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/gui_manager_screens.h"

namespace {

using club::LowMoneyAdvise;
using core::LocaleManager;
using ui::GUIType;

// Looks at the widget's own flag only, not at its parents, and takes null as not shown.
bool shown(const engine::Component* widget) {
    return widget && widget->gameObject().activeSelf();
}
// A label that was never bound reads as empty text, so a comparison fails instead of crashing the
// test.
std::string text(const engine::Ref<engine::ui::Text>& label) {
    return label ? label->text() : std::string();
}

class CareerEndScreensTest : public ClubCardsTest {
  protected:
    template <class Screen>
    Screen* screen(GUIType type) {
        // Gives null for a missing loader, a loader without a screen and a screen of another class
        // alike, so one null check in the test covers all three.
        ui::CanvasLoader* loader = gui->GetGUI(type);
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }
    // Sets the advice where the alert finds it. The request that opens the alert carries only the
    // grant and a callback, so this must be called before the open.
    void pendingAdvice(LowMoneyAdvise advice) {
        core::GameMode_DataManager::GetPlayerHistorySheet(
            club::GameMode_Finances::playerPendingAdviseType_sheetKey)
            ->Value = static_cast<float>(static_cast<int>(advice));
    }
    // Counts the events of type E, derived types included, that the player has been handed so far.
    // The list is not cleared here, so a count covers the whole test.
    template <class E>
    int handed() const {
        int n = 0;
        for (const auto& e : player->events)
            n += dynamic_cast<E*>(e.get()) != nullptr;
        return n;
    }
    static void runSeconds(float seconds) {
        // Seconds become frames at 60 a second, rounded to the nearest: 19.5 gives 1170 frames.
        // This matches game time only while the runtime's fixed delta is 1/60, which the caller
        // has to set.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine::Runtime::get().frame();
    }
};

TEST_F(CareerEndScreensTest, TheAlertShowsItsAdviceTheGrantAndTheMoneyAfterIt) {
    struct Case {
        LowMoneyAdvise advice;
        float money, grant;
        const char* subject;
        bool grantShown;
    };
    // Only the first case comes with a grant, so it alone shows the grant's box. The
    // low-confidence case has money above zero, so that advice does not depend on a debt.
    const Case cases[] = {
        {LowMoneyAdvise::GiveMoney, -1200, 5000, "ceo_alert_finances_give_money_title", true},
        {LowMoneyAdvise::Advise, -300, 0, "ceo_alert_finances_first_advice_title", false},
        {LowMoneyAdvise::GameOver, -900, 0, "ceo_alert_finances_second_advice_title", false},
        {LowMoneyAdvise::LowConfidence, 2500, 0, "ceo_alert_objective_low_title", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        sheet("money")->Value = c.money;
        pendingAdvice(c.advice);
        // Declared inside the loop, so each case has to run its own callback.
        bool told = false;
        ui::GUIManagerScreens().open(core::BoardAdviceRequest{c.grant, [&told] { told = true; }});
        auto* alert = screen<ui::UICEOLowMoneyAlert>(GUIType::CEO_FINANCES_ADVISE);
        ASSERT_NE(alert, nullptr);
        // The callback has run by the time open returns, without a frame in between.
        EXPECT_TRUE(told);
        EXPECT_EQ(alert->adviseType, c.advice);
        EXPECT_EQ(text(alert->subjectText), LocaleManager::getLiteral(c.subject));
        ASSERT_TRUE(alert->echelonsMoneyBox);
        EXPECT_EQ(alert->echelonsMoneyBox->activeSelf(), c.grantShown);
        // The amount shown is the money after the grant: -1200 + 5000 = 3800 in the first case.
        // With no grant it is the plain balance, such as -300.
        EXPECT_EQ(text(alert->availableMoneyText),
                  LocaleManager::formatMoneyShort(c.money + c.grant, 0));
        if (c.grantShown) {
            EXPECT_EQ(text(alert->echelonsMoneyText), LocaleManager::formatMoneyShort(c.grant, 0));
        }
        // Closed here so that the next case opens the alert anew and fills it from the new values.
        ui::GUIManagerScreens().close(GUIType::CEO_FINANCES_ADVISE);
    }
}

TEST_F(CareerEndScreensTest, TheAlertsContinueHandsTheFlowACloseWithoutOk) {
    pendingAdvice(LowMoneyAdvise::Advise);
    ui::GUIManagerScreens().open(core::BoardAdviceRequest{0.0f});
    auto* alert = screen<ui::UICEOLowMoneyAlert>(GUIType::CEO_FINANCES_ADVISE);
    ASSERT_NE(alert, nullptr);
    alert->continueButton->onClick.invoke();
    // Exactly one close event is required before the loop, which would pass without checking
    // anything if there were none.
    ASSERT_EQ(handed<core::ClickedCloseEvent>(), 1);
    for (const auto& e : player->events) {
        if (auto* close = dynamic_cast<core::ClickedCloseEvent*>(e.get())) {
            EXPECT_FALSE(close->ok);
        }
    }
}

TEST_F(CareerEndScreensTest, GameOverExplainsTheReasonAndOffersItsWaysOut) {
    struct Case {
        club::GameMode_CEO::GameOverType reason;
        const char* key;
    };
    for (const Case& c :
         {Case{club::GameMode_CEO::GameOverType::Money, "_ui_ceo_gameover_Money"},
          Case{club::GameMode_CEO::GameOverType::Objectives, "_ui_ceo_gameover_Objectives"}}) {
        SCOPED_TRACE(c.key);
        // The reason is stored before the screen is shown, because showing it is what fills in the
        // description.
        club::GameMode_CEO::MarkGameAsLost(c.reason);
        gui->ShowGUI(GUIType::CEO_GAMEOVER);
        auto* over = screen<ui::UICEOGameOver>(GUIType::CEO_GAMEOVER);
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(text(over->descriptionText), LocaleManager::getLiteral(c.key));
        // If a lookup gave back the key itself for a missing text, the comparison above would
        // still hold. This one makes sure that a real text was found.
        EXPECT_NE(text(over->descriptionText), c.key);
        // Each reason needs a new opening, so the screen is closed at the end of the round.
        gui->DisableGUI(GUIType::CEO_GAMEOVER);
    }
    // The loop closed the screen, so it is opened once more for its buttons. The reason is still
    // the one of the last case.
    gui->ShowGUI(GUIType::CEO_GAMEOVER);
    auto* over = screen<ui::UICEOGameOver>(GUIType::CEO_GAMEOVER);
    ASSERT_NE(over, nullptr);
    over->teamOffersButton->onClick.invoke();
    EXPECT_EQ(handed<club::CEOSeasonEnd_ShowTeamOffersEvent>(), 1);
    // The scene loader's state is static. Clearing it makes sure that the loading scene read below
    // comes from this click.
    core::SceneLoader::resetForTesting();
    over->mainMenuButton->onClick.invoke();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::MAIN);
}

TEST_F(CareerEndScreensTest, ReloadIsOfferedOnlyWithAGameToReload) {
    for (const char* id : {"", "career-7"}) {
        SCOPED_TRACE(id);
        // The id is set before the screen is shown, so the state of the reload button belongs to
        // this round's id.
        DB::SaveGame::SetGameID(id);
        gui->ShowGUI(GUIType::CEO_GAMEOVER);
        auto* over = screen<ui::UICEOGameOver>(GUIType::CEO_GAMEOVER);
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->reloadGameButton->interactable(), *id != '\0');
        gui->DisableGUI(GUIType::CEO_GAMEOVER);
    }
    DB::SaveGame::SetGameID("");
}

TEST_F(CareerEndScreensTest, CreditsHoldTheContinueFor20SecondsAndCloseOnce) {
    // Makes one frame last 1/60 of a second, as runSeconds assumes.
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    // Made before the screen opens and kept to the end, so it records the opening as well as the
    // closing. The count at the end picks out the closings.
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    gui->ShowGUI(GUIType::CEO_CREDITS);
    auto* credits = screen<ui::UICEOCreditScreen>(GUIType::CEO_CREDITS);
    ASSERT_NE(credits, nullptr);
    // Half a second short of the 20, the button must still be hidden. The next second brings the
    // total to 20.5, half a second past the limit, so a frame of rounding cannot decide the
    // result.
    runSeconds(19.5f);
    EXPECT_FALSE(shown(credits->continueButton.get()));
    runSeconds(1.0f);
    ASSERT_TRUE(shown(credits->continueButton.get()));
    credits->continueButton->onClick.invoke();
    // Gives the closing two frames to take effect before the screen's state is read.
    engine::Runtime::get().runFrames(2);
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_CREDITS));
    // Counts only closings of this screen, because the recorder also holds its opening and may
    // hold events of others. A second closing would make the count 2.
    int closed = 0;
    for (const auto& e : hud.events)
        closed += e.gui == GUIType::CEO_CREDITS && !e.opened;
    EXPECT_EQ(closed, 1);
}

}  // namespace
