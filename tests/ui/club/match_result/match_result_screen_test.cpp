// The match result screen: its fill, its steps by match type and story, and its finish.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/flow/ceo_state_idle.h"
#include "core/achievements/game_mode_challenges.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "match_result_fixture.h"

namespace {

int closedCount = 0;
void onClosed(club::CEOCloseMatchResultEvent&) {
    ++closedCount;
}

// Adds a count of close events to the shared match fixture. The tests set up a match with start,
// change its data where they need to, and only then build or show the screen, because the screen
// reads the match while it fills itself.
class MatchResultScreenTest : public MatchResultTest {
  protected:
    void SetUp() override {
        MatchResultTest::SetUp();
        closedCount = 0;
        core::GameMode_EventManager::AddListener<club::CEOCloseMatchResultEvent>(&onClosed);
    }
    void TearDown() override {
        // Removed before the base fixture is torn down, and with the same function that was added,
        // so the next test does not count one event twice.
        core::GameMode_EventManager::RemoveListener<club::CEOCloseMatchResultEvent>(&onClosed);
        MatchResultTest::TearDown();
    }
};

TEST_F(MatchResultScreenTest, AWonLeagueMatchShowsTheScorePlacesRowsAndTheStatisticsLater) {
    // Sponsor 3 pays 400 for a won match and is the one active sponsor, so exactly one sponsor box
    // has something to show.
    start(true, {"SALARIES"},
          tableSection("Ceo_List_Sponsors", {"id", "bonus_win_match"}, {{"3", "400"}}) +
              tableSection("Ceo_Sponsor_State", {"id", "id_sponsor", "active"}, {{"1", "3", "1"}}));
    auto& screen = shown();
    // Two rounds to one, though the club is the fixture's second team.
    EXPECT_EQ(text(screen.resultText), "2 - 1");
    EXPECT_EQ(text(screen.leftTeamScoreText), "2");
    EXPECT_EQ(text(screen.rightTeamScoreText), "1");
    // The places follow the teams to their sides of the screen: the club on the left is second in
    // the table and its opponent first.
    EXPECT_EQ(text(screen.leftTeamPositiontext), "2");
    EXPECT_EQ(text(screen.rightTeamPositiontext), "1");
    EXPECT_TRUE(screen.weWin);
    // Row i holds position i + 1; the flagged MVP is highlighted.
    ASSERT_EQ(screen.leftGamersBox.size(), 5u);
    EXPECT_EQ(screen.leftGamersBox[2]->gamer->id.get(), 3);
    EXPECT_EQ(text(screen.leftGamersBox[2]->killsText), "3");
    // The mark follows the flag in the data and not the row order: the second row has it and the
    // first does not.
    EXPECT_TRUE(active(screen.leftGamersBox[1]->mvpBox));
    EXPECT_FALSE(active(screen.leftGamersBox[0]->mvpBox));
    // The right side is filled from the other team's gamers, whose ids start at 11.
    EXPECT_EQ(screen.rightGamersBox[0]->gamer->id.get(), 11);
    // The sponsor's win bonus; the boxes past the sponsors are hidden.
    EXPECT_TRUE(active(screen.sponsorRoot));
    EXPECT_NE(text(screen.sponsorsBox[0]->sponsorText).find("400"), std::string::npos);
    EXPECT_FALSE(active(screen.sponsorsBox[1].get()));

    // The two waits close in on the moment the statistics appear: still hidden after 1.4 seconds,
    // shown by 1.6.
    seconds(1.4f);
    EXPECT_FALSE(active(screen.step1GO));
    seconds(0.2f);
    EXPECT_TRUE(active(screen.step1GO));
}

TEST_F(MatchResultScreenTest, AfterALossEverySponsorBoxShowsNoMoney) {
    start(false, {"SALARIES"},
          tableSection("Ceo_List_Sponsors", {"id", "bonus_win_match"}, {{"3", "400"}}) +
              tableSection("Ceo_Sponsor_State", {"id", "id_sponsor", "active"}, {{"1", "3", "1"}}));
    auto& screen = shown();
    EXPECT_EQ(text(screen.resultText), "1 - 2");
    EXPECT_FALSE(screen.weWin);
    // The order of thought matters here: "400" contains a 0 as well, so the search for "0" below
    // means something only once 400 is ruled out.
    EXPECT_EQ(text(screen.sponsorsBox[0]->sponsorText).find("400"), std::string::npos);
    EXPECT_NE(text(screen.sponsorsBox[0]->sponsorText).find("0"), std::string::npos);
}

TEST_F(MatchResultScreenTest, ARatingAboveTenIsShownAndKeptAsTenAndCompletesTheMvpChallenge) {
    // Gamer 1 gets a rating of 12.3, which has to be cut to 10 before it is shown, kept and
    // compared with the challenge.
    start(true, {}, tableSection("List_Challenges_Marvek", {"id"}, {{"ACH_MVP_10"}}), 12.3f);
    mode->gameObject().addComponent<core::GameMode_Challenges>();
    // The challenges have to be running before the screen is shown, because filling the screen is
    // what completes the MVP challenge.
    mode->startRoutine(mode->InitializeAll());
    auto& screen = shown();
    std::vector<std::string> completed;
    for (const auto& row : *DB::DAO::Completed_Challenges_Marvek->fill())
        completed.push_back(row->ChallengeId.str());
    EXPECT_EQ(completed, std::vector<std::string>{"ACH_MVP_10"});
    EXPECT_EQ(text(screen.leftGamersBox[0]->ratingText), "10.0");
    // The limit must reach the result rows as well as the text, or later readers of the rows would
    // still see 12.3.
    for (const auto& r : screen.results) {
        if (r->idGamer == 1) {
            EXPECT_FLOAT_EQ(r->rating, 10);
        }
    }
}

TEST_F(MatchResultScreenTest, WithoutAFlaggedMvpTheBestRatedIsTakenAndTheErrorLogged) {
    start(true, {});
    // Clears the flag on every result of match 1 before the screen reads them, which forces the
    // choice by rating.
    for (const auto& r : DB::DAO::kyn_gamer_match_result->fillByidMatch(1))
        r->ismvp = false;
    // Has to exist before the screen is shown, since the error is logged while the screen fills.
    engine::LogCapture log;
    auto& screen = shown();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, " NO HAY MVP???"));
    // Gamer 1 rated 7, the others 6 and 5.
    EXPECT_TRUE(active(screen.leftGamersBox[0]->mvpBox));
}

TEST_F(MatchResultScreenTest, AFriendlyShowsNoPlacesAndItsFirstAdvanceClosesOnce) {
    start(true, {"SALARIES"});
    auto friendly = std::make_shared<DB::Ckyn_friendly_match_data>();
    friendly->id = 4;
    friendly->idTeamWinner = kClub;
    // The friendly and its type replace the league match before the screen is shown. A friendly
    // has no gamer results, so the result list and the gamer rows stay empty.
    data_->friendlyMatch = friendly;
    data_->matchType = match::CEOMatchType::FRIENDLY_MATCH;
    auto& screen = shown();
    EXPECT_EQ(text(screen.leftTeamPositiontext), "-");
    EXPECT_EQ(text(screen.rightTeamPositiontext), "-");
    EXPECT_TRUE(screen.results.empty());
    EXPECT_FALSE(screen.leftGamersBox[0]->gamer);
    seconds(1.6f);
    click(screen.nextButton);
    // The first click already starts the closing; this one falls into the wait before it and must
    // not close the screen again.
    click(screen.nextButton);
    seconds(0.5f);
    EXPECT_EQ(closedCount, 1);
}

// Which step each advance leads to, by the story blocks unlocked; "end" closes the screen.
TEST_F(MatchResultScreenTest, TheStepsFollowTheStoryBlocks) {
    struct Case {
        std::vector<std::string> blocks;
        match::CEOMatchType type;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases{
        {{"HUD_FOLLOWERS", "LEAGUES"},
         match::CEOMatchType::LEAGUE_MATCH,
         {"experience", "payment", "round", "table"}},
        {{"HUD_FOLLOWERS"}, match::CEOMatchType::LEAGUE_MATCH, {"experience", "payment", "end"}},
        {{}, match::CEOMatchType::LEAGUE_MATCH, {"experience", "end"}},
        // A tournament match ends after its payment.
        {{"HUD_FOLLOWERS", "LEAGUES"},
         match::CEOMatchType::TOURNAMENT_MATCH,
         {"experience", "payment", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.blocks));
        freshCase();
        closedCount = 0;
        // freshCase lies between this and the subscription in SetUp, so the listener is added
        // again. The step check below asks only whether the count is above zero.
        core::GameMode_EventManager::AddListener<club::CEOCloseMatchResultEvent>(&onClosed);
        start(true, c.blocks);
        data_->matchType = c.type;
        auto& screen = shown();
        seconds(1.6f);
        auto step = [&]() -> std::string {
            // Asked first because a closed screen is known by its event, while a panel may still
            // be active at that moment.
            if (closedCount > 0) return "end";
            if (active(screen.step2GO)) return "experience";
            if (active(screen.stepMatchpaymentPanel)) return "payment";
            if (active(screen.stepSchedulePanel)) return "round";
            if (active(screen.stepLeagueTablePanel)) return "table";
            // None of the later panels is active, so the screen has not moved on.
            return "statistics";
        };
        // Button i belongs to the step that leads to steps[i]: the statistics, the experience, the
        // payment and the round. A case can thus have at most four entries.
        std::vector<engine::Ref<engine::ui::Button>> advances{
            screen.nextButton, screen.next2Button, screen.expNextButton, screen.scheduleNextButton};
        std::vector<std::string> met;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            click(advances[i]);
            // A second click while the step waits is ignored.
            click(advances[i]);
            seconds(0.6f);
            met.push_back(step());
        }
        EXPECT_EQ(met, c.steps);
    }
}

// Finishing has two effects that must not repeat: the training of the gamers and the close event.
// The second call stands for a double click.
TEST_F(MatchResultScreenTest, FinishingTrainsTheGamersOnceAndClosesOnce) {
    start(true, {});
    auto& screen = shown();
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(1);
    // Zeroed so that the 1 expected at the end can only have been written by finishing.
    club::CEOState_Idle::afterMatchLeagueId = 0;
    // Experience drops at a level-up, so level and experience are joined into one number that
    // still grows. Level 1 with 95 gives 1095, and level 2 with 7 gives 2007.
    const int before = gamer->skill_experience + gamer->skill_level * 1000;
    screen.onClickFinish();
    const int once = gamer->skill_experience + gamer->skill_level * 1000;
    screen.onClickFinish();
    seconds(0.2f);
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(gamer->skill_experience + gamer->skill_level * 1000, once);
    // Equality is allowed, as the test does not ask how much the training gives.
    EXPECT_GE(once, before);
    EXPECT_EQ(club::CEOState_Idle::afterMatchLeagueId, 1);
}

TEST_F(MatchResultScreenTest, TheDirectWayShowsOnlyTheTableAndTrainsNobody) {
    start(true, {});
    // The direct way has to work without a match, so there is none to read.
    match::KYNMatchSimulator::matchData = nullptr;
    auto& screen = build();
    club::CEOState_Idle::afterMatchLeagueId = 0;
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(1);
    const int experience = gamer->skill_experience;
    // The way is chosen while the screen is still inactive, before its activation can start the
    // normal course of steps.
    screen.InitDirectToLeague();
    screen.gameObject().setActive(true);
    // Longer than the 1.5 seconds or so after which the statistics would appear in the normal
    // course, so their absence below is no matter of timing.
    seconds(2);
    EXPECT_TRUE(active(screen.stepLeagueTablePanel));
    EXPECT_FALSE(active(screen.step1GO));
    click(screen.leaguetableNextButton);
    seconds(0.2f);
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(gamer->skill_experience, experience);
    // Still zero: finishing from the direct way does not report a played league match to the idle
    // state.
    EXPECT_EQ(club::CEOState_Idle::afterMatchLeagueId, 0);
}

}  // namespace
