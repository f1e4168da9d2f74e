// The result screen's experience bars, league table rows, round results and payment panel.

#include <gtest/gtest.h>

#include "club/game_mode_finances.h"
#include "core/localization/locale_manager.h"
#include "data/league/competitions.h"
#include "engine/ui/slider.h"
#include "match_result_fixture.h"

namespace {

using Payment = ui::UICEOMatchResultPaymentEffects;

class MatchResultPanelsTest : public MatchResultTest {
  protected:
    // The payment panel of a won match played out with the given follower gains; the bonus
    // texts it showed, and where the match's follower count ended.
    std::vector<std::string> bonusLines(const std::string& extra, int base, int gained,
                                        std::string& fansShown) {
        // The extra tables have to go in with the start, because the panel works from the
        // relations and staff rows they hold.
        start(true, {"HUD_FOLLOWERS"}, extra);
        // An existing locale is kept and only the two bonus texts are replaced. Their short
        // wording with the [amount] slot lets a test compare a whole line, such as "relations
        // +10".
        if (!core::LocaleManager::locale) core::LocaleManager::locale.emplace();
        core::LocaleManager::isInitialized = true;
        (*core::LocaleManager::locale)["_ui_endmatch_followers_relation_bonus"] =
            "relations [amount]";
        (*core::LocaleManager::locale)["_ui_endmatch_followers_staff_bonus"] = "staff [amount]";
        auto& screen = shown();
        auto& payment = *screen.paymentPanel;
        // Set after the screen is shown and before Animate, so the animation runs on these
        // numbers. The gained count includes the base: 40 and 50 mean a bonus of 10.
        payment.baseGainedFollowers = base;
        payment.gainedFollowers = gained;
        screen.stepMatchpaymentPanel->setActive(true);
        payment.Animate();
        // The texts are read only after the animation has had time to run out, since the follower
        // count is still climbing before that.
        seconds(20);
        std::vector<std::string> lines;
        for (const auto& line : payment.bonusTexts)
            lines.push_back(text(line));
        fansShown = text(payment.rewardFansText);
        return lines;
    }
};

// Follows one skill bar through a level-up: 95 and a gain of 12 make 107, so the bar passes 100
// once, gives one skill point and ends at 7.
TEST_F(MatchResultPanelsTest, ASkillBarPastItsLevelLevelsUpOnceAndGoesOnFromTheRest) {
    start(true, {});
    auto& screen = shown();
    ASSERT_FALSE(screen.levelUpPanel->gamerBoxExpList.empty());
    auto* bars = screen.levelUpPanel->gamerBoxExpList[0].get();
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(1);
    gamer->skill_experience = 95;
    gamer->unspent_skill_points = 2;
    auto result = DB::DAO::kyn_gamer_match_result->getByid(1);
    bars->Init(gamer, *result);
    // Set after Init, so the count runs on these gains whatever the stored result holds. The hero
    // gain of 0 leaves the skill bar as the one with something to count.
    bars->gainedSkillExp = 12;
    bars->gainedHeroExp = 0;
    // Init shows the experience from before the gain; the 12 points come in only while the count
    // runs.
    EXPECT_EQ(text(bars->skillCurrentExpText), "95/100");
    // The step's entry starts the counts; the first count to end shows the next button.
    screen.step2GO->setActive(true);
    // This wait ends inside the count and the next one ends after it. The flag and the next button
    // must therefore change between the two.
    seconds(0.6f);
    EXPECT_TRUE(bars->counting);
    EXPECT_FALSE(active(screen.levelUpPanel->nextButton.get()));
    seconds(2 * bars->MAX_TIME + 0.2f);
    EXPECT_FALSE(bars->counting);
    EXPECT_TRUE(active(screen.levelUpPanel->nextButton.get()));
    EXPECT_EQ(bars->skillLevelsGained, 1);
    // The two unspent points set above and one for the level gained.
    EXPECT_EQ(text(bars->unspentSkillPoints), "3");
    EXPECT_EQ(text(bars->skillCurrentExpText), "7/100");
    // The slider is moved in fractions over time, so its end value is compared with a small
    // tolerance.
    EXPECT_NEAR(bars->skillExpSlider->value(), 7, 0.01);
    EXPECT_TRUE(active(bars->skillLvlUpGO));
}

// Places are counted from zero and shown from one, so 2 reads as "3.". A smaller number is the
// better place: going from 4 to 2 shows the up arrow, from 0 to 1 the down arrow, and an unchanged
// place shows neither.
TEST_F(MatchResultPanelsTest, TableRowsShowThePlaceAndTheArrowOfTheMove) {
    start(true, {});
    auto& screen = build();
    auto* row = screen.leagueTablePanel->teamBox[0].get();
    DB::Ckyn_league_team standing;
    // A team other than the club, so the box that marks the club's own row stays hidden in each
    // case.
    standing.idTeam = 8;
    standing.ranking_score = 9;
    struct Case {
        int current, previous;
        const char* place;
        bool up, down;
    };
    // The last case has a previous place of -1. It is compared like the other numbers, so 0 after
    // -1 reads as a move down.
    for (const Case& c : std::vector<Case>{{2, 4, "3.", true, false},
                                           {2, 2, "3.", false, false},
                                           {1, 0, "2.", false, true},
                                           {0, -1, "1.", false, true}}) {
        SCOPED_TRACE(c.place);
        row->Init(standing, c.current, c.previous);
        EXPECT_EQ(text(row->positionText), c.place);
        EXPECT_EQ(active(row->positionUpImage), c.up);
        EXPECT_EQ(active(row->positionDownImage), c.down);
        EXPECT_FALSE(active(row->yourBoxGO));
    }
}

// The same two questions are put to the panel and to a row: is there a league above, and is there
// one below? The answers must agree in both places.
TEST_F(MatchResultPanelsTest, TheTopAndBottomDivisionsHaveNoLeagueBeyondThem) {
    struct Case {
        const char* division;
        bool promote, demote;
    };
    for (const Case& c :
         std::vector<Case>{{"LeagueChallenger", false, true}, {"LeagueBronze", true, false}}) {
        SCOPED_TRACE(c.division);
        // Each division needs its own data and its own screen, so the loop starts over before
        // every start.
        freshCase();
        // Besides the two divisions tested there are rows for LeagueDiamond and LeagueSilver, so a
        // hidden box comes from the division and not from a lack of other leagues.
        start(true, {},
              tableSection("kyn_league_data", {"id", "type", "edition", "conference", "groupp"},
                           {{"2", "LeagueChallenger", "0", "Global", "1"},
                            {"3", "LeagueDiamond", "0", "Global", "1"},
                            {"4", "LeagueBronze", "0", "Global", "1"},
                            {"5", "LeagueSilver", "0", "Global", "1"}}));
        // The division has to be on the club's row before the panel's Init, which decides from it
        // which of the two league boxes to show.
        DB::DAO::kyn_team_data->getByid(kClub)->current_division = DB::DbString(c.division);
        auto& screen = build();
        screen.gameObject().setActive(true);
        auto& table = *screen.leagueTablePanel;
        table.Init();
        EXPECT_EQ(active(table.promoteLeague->parent), c.promote);
        EXPECT_EQ(active(table.demoteLeague->parent), c.demote);
        DB::Ckyn_league_team standing;
        standing.idTeam = kClub;
        // The club stands first with no move in both cases, so the difference between the
        // promotion and demotion marks comes from the division alone.
        table.teamBox[0]->Init(standing, 0, 0);
        EXPECT_EQ(active(table.teamBox[0]->positionImagePromote), c.promote);
        EXPECT_EQ(active(table.teamBox[0]->positionImageDemote), c.demote);
        EXPECT_TRUE(active(table.teamBox[0]->yourBoxGO));
    }
}

// Five matches of the club's league leave the panel as it was even with three more from another
// league, eight in all. Six of its own league fill it.
TEST_F(MatchResultPanelsTest, RoundResultsNeedSixMatchesOfTheClubsLeague) {
    struct Case {
        int leagueMatches;
        int otherMatches;
        bool filled;
    };
    for (const Case& c : std::vector<Case>{{5, 3, false}, {6, 0, true}}) {
        SCOPED_TRACE(c.leagueMatches);
        freshCase();
        start(true, {});
        for (int i = 0; i < c.leagueMatches + c.otherMatches; ++i) {
            auto m = std::make_shared<DB::Ckyn_league_match_data>();
            m->id = 100 + i;
            // The first matches belong to league 1, the club's, and the rest to league 9, which
            // must not count towards the six.
            m->idLeague = i < c.leagueMatches ? 1 : 9;
            m->idTeam1 = 8;
            // The club plays as the second team, which is why the own-team box is expected on the
            // right side.
            m->idTeam2 = kClub;
            // The score doubles as a label: the text shown in a row tells which match landed
            // there.
            m->scoreTeam1 = i;
            // Each match is a little older than the one before, from 0 down to -0.05 for the
            // sixth. Sorted newest first, the rows therefore show the scores 0 to 5.
            m->date = -0.01f * static_cast<float>(i);
            DB::DAO::kyn_league_match_data->save(m, false);
        }
        // The club's own match of the day is dated later than the round's.
        DB::DAO::kyn_league_match_data->getByid(1)->date = 5;
        auto& screen = build();
        auto& panel = *screen.leagueResultsPanel;
        // A marker text put in before Init. If it is still there afterwards, the panel has not
        // written to the row.
        panel.leagueResultsItem[0]->leftTeamResultText->setText("asset");
        panel.Init();
        if (c.filled) {
            // Newest first.
            EXPECT_EQ(text(panel.leagueResultsItem[0]->leftTeamResultText), "0");
            EXPECT_EQ(text(panel.leagueResultsItem[5]->leftTeamResultText), "5");
            EXPECT_TRUE(active(panel.leagueResultsItem[0]->yourBoxGORight));
        } else {
            EXPECT_EQ(text(panel.leagueResultsItem[0]->leftTeamResultText), "asset");
        }
    }
}

// A whole amount drops its decimal part and a fraction keeps it; both carry the plus sign.
TEST_F(MatchResultPanelsTest, BonusAmountsReadAsPlainDecimals) {
    EXPECT_EQ(Payment::bonusAmount(10), "+10");
    EXPECT_EQ(Payment::bonusAmount(5), "+5");
    EXPECT_EQ(Payment::bonusAmount(2.5f), "+2.5");
}

// The club's money already contains the 120 when the panel opens. The panel has to count back to
// the amount before the match and then climb to the present one, without adding anything for a
// victory.
TEST_F(MatchResultPanelsTest, ALossShowsTheDefeatAndTheMoneyGrowsByTheHypeOnly) {
    start(false, {"HUD_FOLLOWERS"});
    auto* finances = club::GameMode_Finances::Get();
    ASSERT_TRUE(finances);
    // What the hand-over booked: hype money 120; the bonus of an earlier win is not this match's.
    finances->lastGameHypeMoney = 120;
    finances->lastGameVictoryBonus = 300;
    // Read before the screen is shown, so the checks also notice if the screen itself changed the
    // club's money.
    const float money = data->GetMoney();
    auto& screen = shown();
    auto& payment = *screen.paymentPanel;
    // The 300 left in the finances stays out of the sum because this match was lost.
    EXPECT_EQ(payment.gainedMoneyVictory, 0);
    // The fraction is cut off before the 120 is taken away, so the expected value is rounded the
    // same way as the panel's integer.
    EXPECT_EQ(payment.initialMoney, static_cast<int>(money) - 120);
    screen.stepMatchpaymentPanel->setActive(true);
    payment.Animate();
    seconds(20);
    EXPECT_TRUE(active(payment.defeatBox));
    EXPECT_FALSE(active(payment.victoryBox));
    EXPECT_TRUE(active(payment.nextButton.get()));
    EXPECT_EQ(text(payment.rewardSponsorText), core::LocaleManager::formatMoney(0, 0));
    // This text stays at the starting amount after the animation; the total below is the one that
    // grows.
    EXPECT_EQ(
        text(payment.currentMoneyText),
        core::LocaleManager::formatMoney(static_cast<float>(static_cast<int>(money) - 120), 0));
    // The total ends at the club's money.
    EXPECT_EQ(text(payment.TotalMoneyText),
              core::LocaleManager::formatMoney(static_cast<float>(static_cast<int>(money)), 0));
}

TEST_F(MatchResultPanelsTest, GoodRelationsAddAQuarterOfTheBaseFollowers) {
    // 25 relations above 50 with clubs of the club's conference: a multiplier of 1.25.
    std::vector<std::vector<std::string>> relations;
    // Every row has an amount of 60, above the limit of 50, and each one counts for one percent.
    // 25 rows give 25 percent of 40, which is 10 followers.
    for (int i = 1; i <= 25; ++i)
        relations.push_back({std::to_string(i), "8", "60"});
    std::string fans;
    auto lines = bonusLines(
        tableSection("Ceo_Team_Relation", {"id", "idTeam", "amount"}, relations), 40, 50, fans);
    // Comparing the whole list also shows that a bonus of nothing gets no line: no staff text
    // appears here.
    EXPECT_EQ(lines, std::vector<std::string>{"relations +10"});
    EXPECT_EQ(fans, "50");
}

TEST_F(MatchResultPanelsTest, AMarketingBonusOfTenPercentAddsATenthOfTheBaseFollowers) {
    std::string fans;
    // One marketing member with a value of 10 gives 10 percent of the base 50, so 5 followers and
    // a total of 55. With no relations rows there is no relations line.
    auto lines =
        bonusLines(tableSection("Ceo_Staff_State",
                                {"id", "id_team", "type", "staff_skill_1", "staff_skill_value_1"},
                                {{"1", "7", "Marketing", "2", "10"}}),
                   50, 55, fans);
    EXPECT_EQ(lines, std::vector<std::string>{"staff +5"});
    EXPECT_EQ(fans, "55");
}

}  // namespace
