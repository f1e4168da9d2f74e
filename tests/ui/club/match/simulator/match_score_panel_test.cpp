// The score panel after each round and the round-start banner.

#include "../match_view_fixture.h"
#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "match/match_records.h"
#include "ui/club/match/simulator/match_score_layouts.h"

namespace {

// The score panel is started once, which hands back at once, and is then shown after each round
// with the results so far. Its display runs on timers, so the tests step frames with advance() and
// check what is visible at chosen moments. The field handedBack counts each time the panel returns
// control, including the one at the start.
class MatchScoreTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        text("_ui_common_round", "Round [number]");
        text("_ui_common_next_round", "Next round");
        text("_ui_next", "Next");
        text("_ui_match_start_round", "Round one");
        text("_ui_match_start_round_2", "Round two");
    }

    // Each flag becomes one round in playing order, and only the winner is filled in, which is all
    // that these score tests set.
    static std::shared_ptr<match::MatchCEOResult> resultOf(std::vector<bool> clubWins) {
        auto result = std::make_shared<match::MatchCEOResult>();
        for (bool won : clubWins) {
            auto round = std::make_shared<match::MatchRoundResult>();
            round->myTeamWin = won;
            result->rounds.push_back(round);
        }
        return result;
    }

    // Advances the view by `s` seconds of 60 frames each.
    static void advance(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // The number of rows follows from the wins needed: 2 wins give 3 rounds and 1 win gives 1,
    // which is 2 * n - 1.
    ui::UICEOMatchSimulatorScore& startedScore(int roundsToWin) {
        auto& score = layout::buildMatchScore(*canvas);
        score.InitStart([this] { ++handedBack; }, roundsToWin);
        return score;
    }

    // Turns each row into one string, such as "Round 1 1/0" with the club's score first, or
    // "hidden" for an inactive row, so that a whole table is compared at once.
    std::vector<std::string> rows(const ui::UICEOMatchSimulatorScore& score) {
        std::vector<std::string> out;
        for (size_t i = 0; i < score.roundsGo.size(); ++i)
            out.push_back(active(score.roundsGo[i]) ? shown(score.roundTitleText[i]) + " " +
                                                          shown(score.roundMyScoreText[i]) + "/" +
                                                          shown(score.roundRivalScoreText[i])
                                                    : "hidden");
        return out;
    }

    int handedBack = 0;
};

TEST_F(MatchScoreTest, AtTheStartThePanelSetsUpAndHandsBackAtOnceShowingNothing) {
    auto& score = startedScore(2);
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(score.roundsAmount, 3);
    EXPECT_EQ(score.currentRound, 0);
    EXPECT_FALSE(active(&score));
    EXPECT_EQ(shown(score.blueResultText), "-");
    EXPECT_EQ(shown(score.redResultText), "-");
    EXPECT_EQ(shown(score.rountTitleText), "Round 1");
}

TEST_F(MatchScoreTest, AfterAWonFirstRoundTheBlueScoreGoesFromZeroToOneAndNextOffersTheNextRound) {
    auto& score = startedScore(2);
    score.InitAfterRound(resultOf({true}), true);
    EXPECT_TRUE(active(&score));
    EXPECT_FALSE(score.finishGame);
    EXPECT_EQ(score.currentRound, 1);
    // The panel opens with the score before this round, 0 to 0, so that the new point can be seen
    // arriving. The texts are set already but stay hidden until their moment.
    EXPECT_EQ(shown(score.blueResultText), "0");
    EXPECT_EQ(shown(score.redResultText), "0");
    EXPECT_FALSE(active(score.blueResultText.get()));
    EXPECT_FALSE(active(score.nextButton.get()));
    EXPECT_EQ(rows(score), (std::vector<std::string>{"hidden", "hidden", "hidden"}));

    // 2.7 s of results, three rows 0.3 s apart and 0.5 s: the "Add" plays on the club's side.
    advance(4.2);
    // The waits add up to 2.7 + 3 * 0.3 + 0.5 = 4.1 s, so 4.2 s falls just after the "Add" begins.
    // The number still reads 0, as it changes only partway through that animation.
    EXPECT_TRUE(active(score.blueResultText.get()));
    EXPECT_EQ(rows(score), (std::vector<std::string>{"Round 1 1/0", "Round 2 -/-", "Round 3 -/-"}));
    EXPECT_EQ(score.blueResultAnim->currentState(), "Add");
    EXPECT_EQ(score.redResultAnim->currentState(), "Idle");
    EXPECT_EQ(shown(score.blueResultText), "0");
    advance(0.25);
    EXPECT_EQ(shown(score.blueResultText), "1");
    EXPECT_EQ(shown(score.redResultText), "0");
    EXPECT_FALSE(active(score.nextButton.get()));
    advance(1);
    EXPECT_TRUE(active(score.nextButton.get()));
    EXPECT_EQ(shown(score.nextButtonText), "NEXT ROUND");
    EXPECT_FALSE(active(score.victoryGo));
    EXPECT_FALSE(active(score.defeatGo));

    score.nextButton->onClick.invoke();
    // One call came from the start and one from this press.
    EXPECT_EQ(handedBack, 2);
    EXPECT_FALSE(active(&score));
}

TEST_F(MatchScoreTest, LostWonWonShowsVictoryAndNextTwoSecondsLater) {
    auto& score = startedScore(2);
    score.InitAfterRound(resultOf({false, true, true}), true);
    EXPECT_TRUE(score.finishGame);
    EXPECT_TRUE(score.isGameVictory);
    // The previous score leaves out the round just played: one loss and one win give 1 to 1, and
    // the third round brings the club to the 2 wins that end the match.
    EXPECT_EQ(score.myPreviousScore, 1);
    EXPECT_EQ(score.rivalPreviousScore, 1);
    EXPECT_EQ(shown(score.rountTitleText), "Round 3");
    advance(5.5);
    EXPECT_EQ(rows(score), (std::vector<std::string>{"Round 1 0/1", "Round 2 1/0", "Round 3 1/0"}));
    EXPECT_EQ(shown(score.blueResultText), "2");
    EXPECT_TRUE(active(score.victoryGo));
    EXPECT_FALSE(active(score.defeatGo));
    // The victory is up at 5.5 s. The button is still missing at 7.3 s and there at 7.6 s.
    advance(1.8);
    EXPECT_FALSE(active(score.nextButton.get()));
    advance(0.3);
    EXPECT_TRUE(active(score.nextButton.get()));
    EXPECT_EQ(shown(score.nextButtonText), "NEXT");
}

TEST_F(MatchScoreTest, AStoryMatchHasOneRowAndALostRoundEndsItInDefeat) {
    auto& score = startedScore(1);
    EXPECT_EQ(score.roundsAmount, 1);
    score.InitAfterRound(resultOf({false}), false);
    EXPECT_TRUE(score.finishGame);
    advance(8);
    // The panel has three row objects whatever the length of the match, and those beyond the
    // single round stay hidden.
    EXPECT_EQ(rows(score), (std::vector<std::string>{"Round 1 0/1", "hidden", "hidden"}));
    EXPECT_EQ(shown(score.redResultText), "1");
    EXPECT_EQ(shown(score.blueResultText), "0");
    EXPECT_TRUE(active(score.defeatGo));
    EXPECT_FALSE(active(score.victoryGo));
}

TEST_F(MatchScoreTest, ShownTwiceTheNextButtonHandsBackOnceAndHidingStopsTheDisplay) {
    auto& score = startedScore(2);
    score.InitAfterRound(resultOf({true}), true);
    advance(1);
    // The second display starts one second into the first and has to replace it. Were the button's
    // handler added twice, the press further down would raise the count to 3.
    score.InitAfterRound(resultOf({true, false}), false);
    advance(8);
    EXPECT_EQ(shown(score.redResultText), "1");
    score.nextButton->onClick.invoke();
    EXPECT_EQ(handedBack, 2);

    score.InitAfterRound(resultOf({true, false, true}), true);
    // Two seconds is still within the wait before the rows appear. Hiding the panel there has to
    // stop the rest, so the blue score stays at the earlier 1 and does not reach 2, and no row is
    // shown.
    advance(2);
    score.onNextButton();
    advance(8);
    EXPECT_EQ(shown(score.blueResultText), "1");
    EXPECT_FALSE(active(score.roundsGo[0]));
}

// Each case builds its own banner, lets its animation run and counts how often the start callback
// is heard. The callback has to wait for the end of the animation, which lies between one and two
// seconds.
TEST_F(MatchScoreTest, TheBannerNamesTheRoundPlaysItsSoundAndStartsTheRoundOnceWhenItEnds) {
    struct Case {
        int round;
        const char* title;
    };
    for (const Case& c : {Case{1, "Round one"}, Case{2, "Round two"}}) {
        SCOPED_TRACE(c.round);
        auto& banner = layout::buildMatchStartBanner(*canvas);
        int started = 0;
        banner.Show(c.round, [&] { ++started; });
        EXPECT_EQ(shown(banner.rountTitleText), c.title);
        EXPECT_EQ(core::SoundManager::Instance()->lastSound2D(),
                  "Match/marvek_audio_fx_match_counter_round_up");
        EXPECT_TRUE(active(banner.animatingGO));
        advance(1);
        EXPECT_EQ(started, 0);
        advance(1);
        EXPECT_EQ(started, 1);
        EXPECT_FALSE(active(banner.animatingGO));
        // Reporting the end a second time must not start the round again.
        banner.OnAnimationFinished();
        EXPECT_EQ(started, 1);
        // The callback refers to the local counter, which ends with this pass of the loop, so the
        // banner is removed before that.
        engine::destroy(&banner.gameObject());
    }
}

}  // namespace
