// The sponsor results: the goals judged, the objective bonus paid once a season, the timed
// reveal with its running total, the speed-up and the free slots.

#include "ui/club/season_end/ui_ceo_sponsor_results.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "data/club/sponsor_state.h"
#include "end_league_fixture.h"
#include "engine/core/runtime.h"
#include "support/ui_input.h"

namespace {

using ui::UICEOSponsorResults;
using ui::UICEOSponsorResultsEffects;

// Expected amounts go through the game's own formatter with no decimals, so the comparisons hold
// in whichever locale the test runs.
std::string money(float amount) {
    return core::LocaleManager::formatMoney(amount, 0);
}

class SponsorResultsTest : public EndLeagueTest {
  protected:
    // The base fixture comes first because the tables and the club have to exist before rows are
    // changed. A fatal assertion in there ends just the base function, hence the check before
    // going on.
    void SetUp() override {
        EndLeagueTest::SetUp();
        if (HasFatalFailure()) return;
        load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
        placeClub(DB::KYNLeagueType::LeagueSilver, 2);
        // With 60 required, the 2 wins in 3 games below pass at 66.7 percent, while 1 in 3, used
        // by the failing case, stays at 33.3.
        DB::DAO::Ceo_List_Sponsors->getByid(1)->win_percentage_required = 60;
        // The main sponsor, promotion objective (top three): 2 wins in 3 games.
        contract(1, true, 5000, 2000, 3, 2);
    }
    // Adds an active contract for the club's current season. Rows pile up, so a test that wants
    // another contract for the same sponsor clears the table first.
    static void contract(int sponsor, bool main, int objectiveBonus, int winRateBonus, int played,
                         int won) {
        auto row = std::make_shared<DB::CCeo_Sponsor_State>();
        row->id_sponsor = sponsor;
        row->active = 1;
        row->season = kClubSeason;
        row->is_main_sponsor = main ? 1 : 0;
        row->objective = 2;
        row->bonus_main_objective = objectiveBonus;
        row->bonus_winrate = winRateBonus;
        row->games_played = played;
        row->games_winned = won;
        DB::DAO::Ceo_Sponsor_State->save(row, true);
    }
    // The cast gives null when the loaded screen is of another type, which is why the tests assert
    // the result before reading it.
    UICEOSponsorResults* openResults() {
        gui->ShowGUI(ui::GUIType::CEO_SPONSOR_RESULTS);
        return dynamic_cast<UICEOSponsorResults*>(
            gui->GetGUI(ui::GUIType::CEO_SPONSOR_RESULTS)->screen.get());
    }
    // Two frames run after the close, before the caller opens the screen again or reads the time
    // scale.
    void closeResults() {
        gui->DisableGUI(ui::GUIType::CEO_SPONSOR_RESULTS);
        frames(2);
    }
    static float clubMoney() { return core::DM::Get()->GetMoney(); }
};

// The waits add up along one reveal: at 6.8 seconds the objective bonus stands, at 9.0 the total
// has not moved yet, at 10.3 the win rate bonus is in, and at 11.3 the next button is out.
TEST_F(SponsorResultsTest, TheMainSponsorCountsItsBonusesIntoTheTotal) {
    const float before = clubMoney();
    UICEOSponsorResults* screen = openResults();
    ASSERT_TRUE(screen && screen->effects);
    UICEOSponsorResultsEffects& fx = *screen->effects;
    EXPECT_TRUE(fx.mainSponsorObjectiveSuccess);
    EXPECT_TRUE(fx.mainSponsorWinPercentageSuccess);
    EXPECT_FLOAT_EQ(fx.prizeMain1, 5000);
    EXPECT_FLOAT_EQ(fx.prizeMain2, 2000);
    // The money moves as the screen opens, before any of the reveal has run. Just the objective's
    // 5000 is added here; the 2000 for the win rate is shown without changing the balance.
    EXPECT_FLOAT_EQ(clubMoney(), before + 5000);
    auto& box = *screen->sponsorBoxes[0];
    wait(6.8);
    EXPECT_EQ(box.rewardMainObjectiveText->text(), money(5000));
    EXPECT_EQ(fx.totalRewardText->text(), money(5000));
    EXPECT_TRUE(box.doneBox1->activeSelf());
    wait(2.2);
    EXPECT_EQ(fx.totalRewardText->text(), money(5000));
    wait(1.3);
    EXPECT_EQ(box.rewardText->text(), money(2000));
    EXPECT_EQ(fx.totalRewardText->text(), money(7000));
    EXPECT_TRUE(box.doneBox2->activeSelf());
    // Both bonuses are already counted at this point, yet the button still waits for a later step
    // of the reveal.
    EXPECT_FALSE(fx.nextButton->gameObject().activeSelf());
    wait(1.0);
    ASSERT_TRUE(fx.nextButton->gameObject().activeSelf());
    ASSERT_TRUE(ui_input::useKeyboard());
    ASSERT_TRUE(ui_input::tabTo(screen->nextButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    frames(2);
    EXPECT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 1);

    // Opened again in the same season (a reload), the bonus shows but is not paid again.
    closeResults();
    screen = openResults();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(screen->effects->prizeMain1, 5000);
    EXPECT_FLOAT_EQ(clubMoney(), before + 5000);
}

// An empty league table leaves the club without a place, so the objective cannot be met. The
// contract from SetUp is cleared as well, so that the one with 1 win in 3 is judged alone.
TEST_F(SponsorResultsTest, GoalsFailWithoutAPlaceOrBelowTheRequiredWinRate) {
    DB::DAO::kyn_league_team->clear();
    DB::DAO::Ceo_Sponsor_State->clear();
    contract(1, true, 5000, 2000, 3, 1);
    const float before = clubMoney();
    UICEOSponsorResults* screen = openResults();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->effects->mainSponsorObjectiveSuccess);
    EXPECT_FALSE(screen->effects->mainSponsorWinPercentageSuccess);
    EXPECT_FLOAT_EQ(screen->effects->prizeMain1, 0);
    EXPECT_FLOAT_EQ(screen->effects->prizeMain2, 0);
    EXPECT_FLOAT_EQ(clubMoney(), before);
}

// The second sponsor has 4 wins in 4 games and no objective bonus, so it adds 900 to the main
// sponsor's 5000 and 2000, giving 7900. The third slot has no contract.
TEST_F(SponsorResultsTest, FreeSlotsShowDimmedAndASecondSponsorCountsOn) {
    contract(2, false, 0, 900, 4, 4);
    UICEOSponsorResults* screen = openResults();
    ASSERT_TRUE(screen);
    UICEOSponsorResultsEffects& fx = *screen->effects;
    EXPECT_TRUE(fx.ownedSponsor2);
    EXPECT_FALSE(fx.ownedSponsor3);
    // Long enough for two sponsors in turn: the main one alone is still counting after 9 seconds.
    wait(16);
    auto& second = *screen->sponsorBoxes[1];
    auto& third = *screen->sponsorBoxes[2];
    EXPECT_TRUE(second.filledBox->activeSelf());
    EXPECT_EQ(second.rewardText->text(), money(900));
    EXPECT_EQ(fx.totalRewardText->text(), money(7900));
    EXPECT_TRUE(third.emptyBox->activeSelf());
    EXPECT_FLOAT_EQ(third.gameObject().getComponent<engine::ui::CanvasGroup>()->alpha, 0.2f);
    EXPECT_TRUE(fx.nextButton->gameObject().activeSelf());
}

// The time scale belongs to the whole runtime, so a raised value would outlive the screen. Both
// ways out are tried: the reveal run to its end and the screen closed halfway.
TEST_F(SponsorResultsTest, TheSpeedUpEndsWithTheTimeScaleBackToOne) {
    engine::Runtime& rt = engine::Runtime::get();
    for (bool leaveEarly : {false, true}) {
        SCOPED_TRACE(leaveEarly ? "left early" : "to the end");
        UICEOSponsorResults* screen = openResults();
        ASSERT_TRUE(screen);
        UICEOSponsorResultsEffects& fx = *screen->effects;
        frames(2);
        ASSERT_TRUE(fx.fastButton->gameObject().activeSelf());
        fx.fastButton->onClick.invoke();
        EXPECT_FLOAT_EQ(rt.timeScale(), fx.speedScreen);
        if (leaveEarly) {
            // Half a second is well inside the sped-up reveal, so the close has to restore the
            // scale itself.
            wait(0.5);
            closeResults();
        } else {
            // Without waits only the count-ups take time, run faster by the scale.
            wait(2.5);
            // At normal speed the button is still hidden after 10.3 seconds; here 2.5 are enough,
            // and the total is the same 7000.
            EXPECT_TRUE(fx.nextButton->gameObject().activeSelf());
            EXPECT_FALSE(fx.fastButton->gameObject().activeSelf());
            EXPECT_EQ(fx.totalRewardText->text(), money(7000));
            closeResults();
        }
        EXPECT_FLOAT_EQ(rt.timeScale(), 1);
    }
}

}  // namespace
