// The end-of-league screen: promotion and relegation by place, the league challenges, the fame
// refusal, the credits after a top-division title and the timed count-ups.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/flow/ceo_flow_state_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "end_league_fixture.h"
#include "engine/core/log.h"
#include "support/ui_input.h"

namespace {

using DB::KYNLeagueType;
using ui::UICEOEndLeagueAnimTest;

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(EndLeagueTest, PlacesPromoteRelegateAndWinTheirDivision) {
    struct Case {
        KYNLeagueType division;
        int place;
        bool promotion, relegation;
        const char* championship;  // nullptr: none
    };
    // The top three places go up and the bottom three go down, with the edges at 3/4 and 9/10.
    // Challenger has no division above it and Bronze none below, so first and last place stay put
    // there.
    const std::vector<Case> cases{
        {KYNLeagueType::LeagueBronze, 1, true, false, "ACH_BRONZE_CHAMPIONSHIP"},
        {KYNLeagueType::LeagueSilver, 1, true, false, "ACH_SILVER_CHAMPIONSHIP"},
        {KYNLeagueType::LeagueGold, 1, true, false, "ACH_GOLD_CHAMPIONSHIP"},
        {KYNLeagueType::LeaguePlatinum, 1, true, false, "ACH_PLATINUM_CHAMPIONSHIP"},
        {KYNLeagueType::LeagueDiamond, 1, true, false, "ACH_DIAMOND_CHAMPIONSHIP"},
        {KYNLeagueType::LeagueChallenger, 1, false, false, "ACH_PRO_CHAMPIONSHIP"},
        {KYNLeagueType::LeagueGold, 3, true, false, nullptr},
        {KYNLeagueType::LeagueGold, 4, false, false, nullptr},
        {KYNLeagueType::LeagueGold, 9, false, false, nullptr},
        {KYNLeagueType::LeagueGold, 10, false, true, nullptr},
        {KYNLeagueType::LeagueChallenger, 12, false, true, nullptr},
        {KYNLeagueType::LeagueBronze, 12, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.division) + " place " + std::to_string(c.place));
        // Completed challenges are kept both in the table and in the component's own list; both
        // are emptied, or a title from one case would count in the next.
        DB::DAO::Completed_Challenges_Marvek->clear();
        mode->Challenges()->completedChallenges.clear();
        // The default is three defeats, so ACH_PERFECT_LEAGUE stays out and the count below is 1
        // for a title and 0 otherwise.
        placeClub(c.division, c.place);
        ui::UICEOEndLeague* screen = open();
        ASSERT_TRUE(screen && screen->effects);
        EXPECT_EQ(screen->effects->position, c.place);
        EXPECT_EQ(screen->effects->promotionBool, c.promotion);
        EXPECT_EQ(screen->effects->demoteBool, c.relegation);
        auto completed = completedChallenges();
        if (c.championship) {
            EXPECT_TRUE(has(completed, c.championship));
        }
        EXPECT_EQ(completed.size(), c.championship ? 1u : 0u);
        close();
    }
}

TEST_F(EndLeagueTest, ASeasonWithoutDefeatsIsPerfectWhateverThePlace) {
    // Sixth in Gold brings neither promotion nor title, so the single challenge expected comes
    // from the 0 defeats.
    placeClub(KYNLeagueType::LeagueGold, 6, 0);
    ASSERT_TRUE(open());
    EXPECT_EQ(completedChallenges(), std::vector<std::string>{"ACH_PERFECT_LEAGUE"});
}

TEST_F(EndLeagueTest, TheRevealCountsTheRecordAndShowsThePromotion) {
    placeClub(KYNLeagueType::LeagueSilver, 2);
    ui::UICEOEndLeague* screen = open();
    ASSERT_TRUE(screen);
    UICEOEndLeagueAnimTest& fx = *screen->effects;
    EXPECT_EQ(screen->positionText->text(),
              core::LocaleManager::getLiteral("_league_position", {{"position", "2nd"}}));
    // placeClub gives second place 22 - 2 = 20 wins, and the fixture's one prize row pays 40000
    // for that place in Silver. Both targets are known as soon as the screen opens, before the
    // count-ups start.
    EXPECT_EQ(fx.win, 20);
    EXPECT_EQ(fx.reward, 40000);
    EXPECT_FALSE(fx.medalPanel->activeSelf());
    // The waits add up, so changing one shifts the later checks: the medal is due by 0.35 seconds,
    // the statistics by 3.35, the promotion by 8.77 and the next button by 9.87.
    wait(0.35);
    EXPECT_TRUE(fx.medalPanel->activeSelf());
    EXPECT_FALSE(fx.statisticsPanels->activeSelf());
    wait(3.0);
    EXPECT_TRUE(fx.statisticsPanels->activeSelf());
    // Halfway through the wins' count-up, then exactly on the target at its end.
    wait(0.4);
    const int halfway = std::stoi(fx.winText->text());
    // Half of 20 is 10; the bounds allow 8 to 12, so a frame more or less does not fail the test.
    EXPECT_GT(halfway, 7);
    EXPECT_LT(halfway, 13);
    wait(0.42);
    EXPECT_EQ(fx.winText->text(), "20");
    wait(3.0);
    EXPECT_EQ(fx.rewardText->text(), core::LocaleManager::formatMoney(40000, 0));
    EXPECT_FALSE(fx.promotionPanels->activeSelf());
    wait(1.6);
    EXPECT_TRUE(fx.promotionPanels->activeSelf());
    EXPECT_FALSE(fx.medalPanel->activeSelf());
    EXPECT_FALSE(fx.nextButton->gameObject().activeSelf());
    wait(1.1);
    ASSERT_TRUE(fx.nextButton->gameObject().activeSelf());
    ASSERT_TRUE(ui_input::useKeyboard());
    ASSERT_TRUE(ui_input::tabTo(screen->nextButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    frames(2);
    ASSERT_EQ(eventsOf<club::CEOGUIClickNextEvent>(), 1);
}

TEST_F(EndLeagueTest, APromotionRefusedForFameKeepsTheMedalAndRaisesTheAlert) {
    placeClub(KYNLeagueType::LeagueSilver, 1);
    // 2500 followers reach fame_2 at 1000 but not fame_3 at 5000, too little for the promotion
    // that first place would earn.
    setFollowers(2500);
    engine::LogCapture log;
    ui::UICEOEndLeague* screen = open();
    ASSERT_TRUE(screen);
    // Longer than the 9.87 seconds after which the ordinary reveal shows the next button, so a
    // promotion panel still missing here was refused and is not merely late.
    wait(12);
    EXPECT_TRUE(log.containsPart("No promotion. No fame level required"));
    EXPECT_TRUE(screen->effects->medalPanel->activeSelf());
    EXPECT_FALSE(screen->effects->promotionPanels->activeSelf());
    EXPECT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_ALERT));
    EXPECT_TRUE(screen->effects->nextButton->gameObject().activeSelf());
}

TEST_F(EndLeagueTest, TheTopDivisionTitleOpensTheCreditsTheFirstTimeOnly) {
    placeClub(KYNLeagueType::LeagueChallenger, 1);
    core::GameMode_DataManager* data = core::DM::Get();
    // The run has to start with the credits unseen, or the first opening would prove nothing.
    ASSERT_FALSE(data->hasShownCredits());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // A capture of its own for each opening keeps the first one's log line from counting in
        // the second, while the flag in data lasts across both.
        engine::LogCapture log;
        ASSERT_TRUE(open());
        wait(10);
        EXPECT_TRUE(data->hasShownCredits());
        EXPECT_EQ(log.containsPart("CEO_CREDITS"), opening == 0);
        close();
    }
}

}  // namespace
