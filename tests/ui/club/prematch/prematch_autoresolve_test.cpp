// The auto-resolve screen: the verdict on the total by its thresholds, the signed term texts,
// what the scouting and the first match's end show, the team boxes, and continue playing the
// match once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "../match/match_view_fixture.h"
#include "club/flow/ceo_state_play_match.h"
#include "data/catalogs/missions.h"
#include "data/league/next_match_info.h"
#include "data/league/teams.h"
#include "engine/ui/slider.h"
#include "match/ceo_match_data.h"
#include "match/kyn_next_match_info.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/prematch/prematch_layouts.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/framework/widgets/widget_icons.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Screen = ui::UICEOPrematchAutoresolve;

// Takes the place of the result screen and notes how often it was opened and with what. It copies
// the few values the tests need, so nothing depends on the result living on after the call.
class NotedResultScreen : public ui::MatchResultScreenPort {
  public:
    void Init(const match::MatchCEOResult& result) override {
        ++shown;
        simulated = result.isSimulated;
        rounds = result.rounds.size();
    }
    int shown = 0;
    bool simulated = false;
    size_t rounds = 0;
};

// Fixes every term of the win chance to round figures, so the totals can be worked out by hand.
// shownWith then varies the club's skill and attack chance, and the tests read the opened screen.
class PrematchAutoresolveTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        // The level term is 50 plus the difference of the levels; the initiative term half a
        // point per ten of attack chance above 50; the tactic term 5.
        setBalance({{"gb_automatch_average_bonus_expo", "1"},
                    {"gb_automatch_inicitive_bonus", "0.5"},
                    {"gb_automatch_tactic_bonus", "5"}});
        // Each verdict text is set to its own level name, so a test can compare the label with
        // "even" or "easy" without depending on a translation.
        for (const char* level : {"very_easy", "easy", "even", "difficult", "very_difficult"})
            text(std::string("_ui_ceo_autoresolve_") + level + "_match", level);
        fixture = nextMatch(2);
        clubSide = side(1);
        rivalSide = side(2);
        // Both sides train at level 1: the training bonus splits even, 8 and 8.
        match::KYNNextMatchInfo::Instance();
        auto info = std::make_shared<DB::CCeo_Next_Match_Info>();
        info->rival_training_level = 1;
        info->rival_iniciative = 4;
        info->rival_tactic_id = 1;
        match::KYNNextMatchInfo::nextMatchInfo = info;
        // Matches the rival's training level set above; a difference here would add a training
        // term to every total.
        matchClub->training = 1;
    }
    void TearDown() override {
        // The static pointer is cleared before the base fixture is taken down, so no later test
        // meets this rival.
        match::KYNNextMatchInfo::nextMatchInfo = nullptr;
        MatchViewTest::TearDown();
    }

    // The club at `clubSkill` against the next league rival at 50, with the club's initiative
    // attack chance.
    // `withSetUp` false: opened as the match's info screen opens it, with no set-up of its own.
    Screen& shownWith(int clubSkill, float chance = 50, bool withSetUp = true) {
        // The club's gamers have the ids 11 to 15, one per position. All four skills get the same
        // value, which makes the average level equal to clubSkill.
        for (int position = 1; position <= 5; ++position) {
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(10 + position);
            gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = clubSkill;
        }
        matchClub->chance = chance;
        auto* root = engine::GameObject::create("Screen");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<Screen>();
        toolkit::expandOnto(layout::prematchAutoresolveLayout(), *root);
        auto data =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        // Set in either case: when Init gets null, this is where the screen can still find the
        // match.
        match::KYNMatchSimulator::matchData = data;
        screen->Init(withSetUp ? data : nullptr);
        screen->ShowData();
        return *screen;
    }

    // Records the finished mission in two places, the missions table and the club's own set, so
    // that both sources give the same answer whichever one is asked.
    void completeMatchEnd() {
        auto row = std::make_shared<DB::CCeo_Missions>();
        row->id_mission = DB::DbString("MATCH_END");
        row->completed = true;
        DB::DAO::Ceo_Missions->save(row, true);
        matchClub->completedMissions.insert("MATCH_END");
    }

    DB::Ckyn_league_match_dataPtr fixture;
};

TEST_F(PrematchAutoresolveTest, TheVerdictFollowsTheTotalsThresholds) {
    struct Case {
        int clubSkill;
        float chance;
        float total;
        const char* verdict;
    };
    // With the rival at 50 the level term is 50 + (skill - 50), and the training adds 0. Skill 30
    // gives 30, still very difficult; a chance of 60 adds 0.5 and the 30.5 is already difficult.
    // At the upper end 70 is still easy and 71 very easy. The tactic term stays out, because the
    // first match has not ended here.
    for (Case c : {Case{30, 50, 30, "very_difficult"},
                   {30, 60, 30.5f, "difficult"},
                   {50, 50, 50, "even"},
                   {70, 50, 70, "easy"},
                   {71, 50, 71, "very_easy"}}) {
        SCOPED_TRACE(c.total);
        Screen& screen = shownWith(c.clubSkill, c.chance);
        EXPECT_FLOAT_EQ(screen.totalChance, c.total);
        EXPECT_EQ(shown(screen.totalWinchanceText), c.verdict);
        // The colour is looked up by the upper-case form of the verdict, for example EVEN_MATCH
        // for "even".
        std::string level = std::string(c.verdict) + "_match";
        for (char& ch : level)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        engine::Color color = widgets::interfaceColor(level);
        EXPECT_EQ(screen.totalWinchanceText->color.r, color.r);
        EXPECT_EQ(screen.totalWinchanceText->color.g, color.g);
    }
}

TEST_F(PrematchAutoresolveTest, TermsShowTheirSignAndTheLevelFillsItsBar) {
    // Skill 40 against 50 gives a level of 50 - 10 = 40. A chance of 30 is two tens below 50, and
    // at half a point each that makes -1. Equal training gives 0, which is shown with a plus sign.
    Screen& screen = shownWith(40, 30);
    EXPECT_EQ(shown(screen.averageWinchanceText), "40%");
    EXPECT_FLOAT_EQ(screen.averageSlider->maxValue(), 100);
    EXPECT_FLOAT_EQ(screen.averageSlider->value(), 40);
    EXPECT_EQ(shown(screen.trainingWinchanceText), "+0%");
    EXPECT_EQ(shown(screen.initiativeWinchanceText), "-1%");
    EXPECT_EQ(shown(screen.tacticWinchanceScoutedBonusText), "-5%");
}

TEST_F(PrematchAutoresolveTest, BeforeTheFirstMatchsEndTheTacticIsHiddenAndTheTotalShown) {
    // The total is computed in both cases; the two flags say what the player gets to see of it.
    struct Case {
        bool matchEnd;
        bool tacticPanel, total;
        float totalChance;
    };
    // Nothing about the rival is scouted.
    for (Case c : {Case{false, false, true, 50}, {true, true, false, 45}}) {
        SCOPED_TRACE(c.matchEnd);
        // Nothing takes the mission back within the test, so the case without it has to run first.
        if (c.matchEnd) completeMatchEnd();
        Screen& screen = shownWith(50);
        EXPECT_EQ(active(screen.tacticPanelGO), c.tacticPanel);
        EXPECT_FALSE(active(screen.tacticScoutedGO));
        EXPECT_TRUE(active(screen.tacticWinchanceNotScoutedGO));
        EXPECT_EQ(active(screen.totalWinchanceText.get()), c.total);
        EXPECT_EQ(active(screen.totalWinchanceHiddenGO), !c.total);
        // Equal skills give 50. Once the first match has ended, the tactic term of 5 counts
        // against the club and the total becomes 45, even though the screen then hides it.
        EXPECT_FLOAT_EQ(screen.totalChance, c.totalChance);
    }
}

TEST_F(PrematchAutoresolveTest, TheClubsBoxShowsItsLevelsTheUnscoutedRivalsHidesThem) {
    Screen& screen = shownWith(60);
    const auto& club = *screen.myTeamItem;
    // The rival has not been scouted, so his training and initiative give way to the unknown
    // markers, while the club's own are shown.
    const auto& rival = *screen.rivalTeamItem;
    EXPECT_EQ(shown(club.teamName), "Team 1");
    EXPECT_EQ(shown(rival.teamName), "Team 2");
    auto* next = match::KYNNextMatchInfo::Instance();
    // The level shown is the skill of 60 plus the relative bonus, which is asked of the next-match
    // object here so that the test does not repeat its formula.
    EXPECT_EQ(shown(club.teamAverageText),
              core::LocaleManager::formatNumberShort(
                  static_cast<float>(60 + next->getRelativeStatBonus(false)), 0));
    EXPECT_TRUE(active(club.trainingKnownPanel));
    EXPECT_FALSE(active(club.unknownTrainingGO));
    EXPECT_TRUE(active(club.iniciativeKnownPanel));
    EXPECT_FALSE(active(club.unknownInitiativeGO));
    EXPECT_FALSE(active(rival.trainingKnownPanel));
    EXPECT_TRUE(active(rival.unknownTrainingGO));
    EXPECT_FALSE(active(rival.iniciativeKnownPanel));
    EXPECT_TRUE(active(rival.unknownInitiativeGO));
}

TEST_F(PrematchAutoresolveTest, ContinuePlaysTheMatchOnceAndHandsItToTheResultScreen) {
    // Put in place before the screen opens, so the result of the match reaches the recorder.
    auto* result = standIn<ui::MatchResultScreenPort>(std::make_shared<NotedResultScreen>());
    Screen& screen = shownWith(50);
    // A leftover value from an earlier match; continuing has to set it back to 0.
    club::CEOState_PlayMatch::bonusPoints.Attack = 4;
    screen.continueButton->onClick.invoke();
    // The second press must have no effect: one result shown and one booking in the league.
    screen.continueButton->onClick.invoke();
    EXPECT_EQ(club::CEOState_PlayMatch::bonusPoints.Attack, 0);
    EXPECT_EQ(result->shown, 1);
    EXPECT_TRUE(result->simulated);
    // The simulation has to hand over real rounds, and the exact number is left open.
    EXPECT_GE(result->rounds, 2u);
    // The league booked it once.
    EXPECT_EQ(std::count(matchClub->calls.begin(), matchClub->calls.end(), "saveMyMatchResult"), 1);
}

TEST_F(PrematchAutoresolveTest, OpenedWithoutItsSetUpItPlaysTheMatchBeingPrepared) {
    auto* result = standIn<ui::MatchResultScreenPort>(std::make_shared<NotedResultScreen>());
    // Init receives null here, so the screen has to fall back on the match data held by the
    // simulator for Continue to have a match to play.
    Screen& screen = shownWith(50, 50, false);
    screen.continueButton->onClick.invoke();
    EXPECT_EQ(result->shown, 1) << "Continue would do nothing: a match hour no one can leave";
}

}  // namespace
