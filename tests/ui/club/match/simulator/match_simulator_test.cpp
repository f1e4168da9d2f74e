// The live match screen in a fixture club's league match: the round view's paced turn steps,
// its speeds and pause, the chances, the rounds and banners, skipping and the hand-over to the
// result screen, and the turn's reflection and lost-fight display.

#include "ui/club/match/simulator/match_simulator.h"

#include "../match_view_fixture.h"
#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "support/stand_in.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_score_panel.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using match::LaneFight;
using match::TacticSkillType;
using View = ui::UICEOMatchSimulatorExtendedSet;

// Takes the place of the result screen and notes what it is handed. The time scale is read inside
// Init, so a test can tell whether normal speed was restored before the hand-over or only after
// it.
class NotedResultScreen : public ui::MatchResultScreenPort {
  public:
    int calls = 0;
    size_t rounds = 0;
    // Starts at a value the tests never expect, so an Init that was not reached cannot pass for
    // one at normal speed.
    float timeScale = -1;
    void Init(const match::MatchCEOResult& result) override {
        ++calls;
        rounds = result.rounds.size();
        timeScale = engine::Time::timeScale();
    }
};

// Opens the real screen from its layout and drives it by frames and button clicks. Some tests let
// the round view play its turns, others stop it and hand in finished rounds, which keeps the score
// independent of the draws.
class MatchSimulatorTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        // The recorder's shared_ptr is given to standIn and the fixture keeps only a bare pointer
        // for reading the notes, so it must not delete it.
        resultScreen = standIn<ui::MatchResultScreenPort>(std::make_shared<NotedResultScreen>());
        // No presentation before the rounds.
        matchClub->completedMissions.insert("GO_TO_TOURNAMENT");
        // Reduces the chance label to its placeholder, so a test can compare the shown text with
        // the plain number.
        text("_ui_match_chance_attack", "[value_chances]");
    }

    // The screen opened on the club's league match against team 2.
    ui::UICEOMatchSimulator& opened(match::CEOMatchType type = match::CEOMatchType::LEAGUE_MATCH) {
        auto fixture = nextMatch(2);
        clubSide = side(1);
        rivalSide = side(2);
        nameSides();
        // Each call puts new match data into the shared static. Tests that open a screen per case
        // therefore start with an analysis at zero and do not see the counts of the case before.
        match::KYNMatchSimulator::matchData = std::make_shared<match::CEOMatchData>(fixture, type);
        layout::registerScreenLayouts(engine::Runtime::get());
        engine::GameObject* root =
            engine::Runtime::get().instantiate("GUI_CEO_Match_Simulator", &canvas->transform());
        // The search includes inactive children, because it runs before the root and the screen
        // are switched on. Init follows only once both are active.
        auto* screen = root->getComponentInChildren<ui::UICEOMatchSimulator>(true);
        root->setActive(true);
        screen->gameObject().setActive(true);
        screen->Init(clubSide.gamers, clubSide.picks, rivalSide.gamers, rivalSide.picks, 0, 0);
        return *screen;
    }

    // Runs frames until the view's step changes or `seconds` of frames pass; the game seconds
    // it took (a falling building's slow motion stretches them).
    static double untilStepChanges(View& view, double seconds = 30) {
        // The limit counts frames and not game time, so the loop also ends when the time scale is
        // 0: 30 seconds are at most 1800 frames. Reaching the limit is not reported, so callers
        // check currentStep themselves.
        int from = view.currentStep;
        double start = engine::Time::time();
        for (int i = 0; i < seconds * 60 && view.currentStep == from; ++i)
            frames(1);
        return engine::Time::time() - start;
    }

    static match::MatchRoundResultPtr finishedRound(bool clubWon) {
        // Only the winner is filled in, which is what the score is counted from; everything else
        // keeps its default.
        auto r = std::make_shared<match::MatchRoundResult>();
        r->myTeamWin = clubWon;
        return r;
    }

    NotedResultScreen* resultScreen = nullptr;
};

TEST_F(MatchSimulatorTest, TurnStepsWaitTheirBaseDividedByTheSpeedExceptTheFixedWaits) {
    // The second row is the first divided by 3, the speed behind button 1: 0.6 / 3 = 0.2, 1.6 / 3
    // = 0.5333 and 0.2 / 3 = 0.0667. The waits outside this table are the same for both rows.
    struct Case {
        int speedButton;
        double turnStart, initiative, laneFight;
    } cases[] = {{0, 0.6, 1.6, 0.2}, {1, 0.2, 0.5333, 0.0667}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedButton);
        auto& screen = opened();
        View& view = *screen.extendedRoundPanel;
        view.speedButtons[c.speedButton]->onClick.invoke();
        // The banner's 1.8 s, then the 1.5 s before the first turn, whatever the speed.
        EXPECT_NEAR(untilStepChanges(view), 1.8 + 1.5, 0.05);
        EXPECT_EQ(view.currentStep, 0);
        EXPECT_NEAR(untilStepChanges(view), c.turnStart, 0.04);
        EXPECT_EQ(view.currentStep, 1);
        EXPECT_NEAR(untilStepChanges(view), c.initiative, 0.04);
        EXPECT_EQ(view.currentStep, 2);
        EXPECT_NEAR(untilStepChanges(view), c.laneFight, 0.04);
        // After the lane fight the steps part by attacker: a club attack goes on at step 3, a
        // rival attack at step 7. Which one comes up is left to the round.
        EXPECT_EQ(view.currentStep, view.turn.iAttack ? 3 : 7);

        // The round plays out; its last turn ends with a fixed 3 s before the continue button.
        for (int i = 0; i < 60 * 900 && !(view.currentStep == 16 && view.turn.roundFinished); ++i)
            frames(1);
        // The loop above also ends at its limit of 54000 frames, so this makes sure that it really
        // stopped at the last turn before the final wait is measured.
        ASSERT_EQ(view.currentStep, 16);
        EXPECT_NEAR(untilStepChanges(view), 3.0, 0.05);
        EXPECT_EQ(view.currentStep, 17);
        EXPECT_TRUE(view.nextButton->gameObject().activeSelf());
        // The finished screen is switched off before the next case opens its own, so that two
        // round views do not run side by side.
        screen.gameObject().setActive(false);
    }
}

TEST_F(MatchSimulatorTest, PauseFreezesTheTurnAndAnUnpauseRestoresTheChosenPlay) {
    auto& screen = opened();
    View& view = *screen.extendedRoundPanel;
    untilStepChanges(view);
    ASSERT_EQ(view.currentStep, 0);

    view.pauseButton->onClick.invoke();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // These 600 frames would be 10 s of play, far more than the 0.6 s this step waits, so a step
    // still at 0 means that the pause held it.
    frames(600);
    EXPECT_EQ(view.currentStep, 0);
    // The pause menu plays on at 1; its unpause gives the match its pause back.
    engine::Time::setTimeScale(1);
    core::GameMode_EventManager::TriggerEvent(club::CEOGameUnpausedEvent());
    EXPECT_EQ(engine::Time::timeScale(), 0);

    view.fastButton->onClick.invoke();
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_TRUE(view.speedImagesSelected[2]->activeSelf());
    EXPECT_FALSE(view.speedImagesSelected[1]->activeSelf());
    // At fast play the 0.6 s wait takes 0.3 s of frames.
    int64_t start = engine::Time::frameCount();
    untilStepChanges(view);
    // Measured in frames because game time runs twice as fast here and would still read 0.6 s. At
    // 60 frames a second the expected wait is about 18 frames.
    EXPECT_NEAR((engine::Time::frameCount() - start) / 60.0, 0.3, 0.04);
    EXPECT_EQ(view.currentStep, 1);
}

TEST_F(MatchSimulatorTest, TheChancesShowTheClubsWinningDrawsAndTheRivalsPercent) {
    // Set before the screen opens, since the texts are checked right after it. A chance of 43 is
    // shown as 4 winning draws for the club and 100 - 43 = 57% for the rival, while the slider
    // keeps the exact 43.
    matchClub->chance = 43;
    auto& screen = opened();
    EXPECT_EQ(shown(screen.attackChanceText), "4");
    EXPECT_EQ(shown(screen.rivalAttackChanceText), "57%");
    EXPECT_FLOAT_EQ(screen.winpowerSlider->value(), 43);
    EXPECT_EQ(shown(screen.resultText), "0 - 0");
}

TEST_F(MatchSimulatorTest, RoundsFollowTheScoreToTheBannerOfTheThirdRoundAndTheMatchEnd) {
    auto& screen = opened();
    EXPECT_EQ(shown(screen.startMatchPanel->rountTitleText), "_ui_match_start_round");
    EventRecorder<match::CEOMatchFinished> finished;
    // The live round is stopped before each prepared result is handed in, otherwise its own steps
    // would go on next to it. This is repeated after every Next, because that starts another live
    // round.
    screen.extendedRoundPanel->StopRound();

    screen.roundCompleted(finishedRound(true));
    EXPECT_FALSE(active(screen.extendedRoundPanel.get()));
    EXPECT_EQ(shown(screen.resultText), "1 - 0");
    screen.scorePanel->onNextButton();
    screen.extendedRoundPanel->StopRound();
    screen.roundCompleted(finishedRound(false));
    screen.scorePanel->onNextButton();
    // The score is 1 - 1 here, so a third round is needed and gets its own title. No finished
    // event may have been sent yet.
    EXPECT_EQ(shown(screen.startMatchPanel->rountTitleText), "_ui_match_start_round_3");
    EXPECT_TRUE(finished.events.empty());

    screen.extendedRoundPanel->StopRound();
    screen.roundCompleted(finishedRound(true));
    // The third result makes it 2 - 1. The match ends with exactly one event, and Skip gives way
    // to Next because there is nothing left to skip.
    EXPECT_EQ(finished.events.size(), 1u);
    EXPECT_TRUE(active(screen.nextButton.get()));
    EXPECT_FALSE(active(screen.skipButton.get()));
    // The score panel's Next leaves for the result screen.
    screen.scorePanel->onNextButton();
    EXPECT_EQ(resultScreen->calls, 1);
    EXPECT_EQ(resultScreen->rounds, 3u);
}

TEST_F(MatchSimulatorTest, AStoryMatchIsDecidedByOneRound) {
    auto& screen = opened(match::CEOMatchType::HISTORY_MATCH);
    EXPECT_EQ(screen.scorePanel->roundsAmount, 1);
    screen.extendedRoundPanel->StopRound();
    // One lost round is enough: with roundsAmount at 1 the match is over whoever wins.
    screen.roundCompleted(finishedRound(false));
    EXPECT_TRUE(active(screen.nextButton.get()));
}

TEST_F(MatchSimulatorTest, SkippingStopsTheRoundInPlayAndPlaysTheRestUnseen) {
    auto& screen = opened();
    View& view = *screen.extendedRoundPanel;
    screen.extendedRoundPanel->StopRound();
    screen.roundCompleted(finishedRound(true));
    screen.scorePanel->onNextButton();
    screen.extendedRoundPanel->StopRound();
    screen.roundCompleted(finishedRound(false));
    screen.scorePanel->onNextButton();
    // Mid-round at 1-1.
    for (int i = 0; i < 600 && view.currentStep < 2; ++i)
        frames(1);
    ASSERT_GE(view.currentStep, 1);
    frames(90);
    ASSERT_TRUE(active(screen.skipButton.get()));
    // Keeps the interrupted round for comparison by pointer. After the skip the third entry must
    // be a different object, which means the round was played anew and not finished from where it
    // stood.
    auto playing = view.roundResult;
    int turns = view.turnsPlayed;

    // Pausing first leaves the time scale at 0 when the match is skipped, so the 1 noted by the
    // result screen later shows that leaving restores normal speed.
    view.pauseButton->onClick.invoke();
    screen.skipButton->onClick.invoke();
    EXPECT_TRUE(screen.skipped);
    EXPECT_FALSE(active(&view));
    ASSERT_EQ(screen.matchResult->rounds.size(), 3u);
    EXPECT_NE(screen.matchResult->rounds[2], playing);
    frames(600);
    // An unchanged number of turns after 600 more frames shows that the stopped round does not
    // play on behind the hidden view.
    EXPECT_EQ(view.turnsPlayed, turns);
    EXPECT_TRUE(active(screen.nextButton.get()));

    // Next while paused: the result screen once, at normal speed.
    screen.nextButton->onClick.invoke();
    // A second request to leave must do nothing; without that the result screen would be set up
    // twice for one match.
    screen.onClickContinue();
    EXPECT_EQ(resultScreen->calls, 1);
    EXPECT_EQ(resultScreen->timeScale, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MatchSimulatorTest,
       InTheFirstStoryMatchTheClubAttacksEveryTurnAndTheDragonReturnsEveryFifth) {
    setBalance({{"gb_Match_round_dragon_wait", "5"}});
    matchClub->taskMatch = true;
    // With a chance of 0 the club could not win the attack by a draw, so its attack on every turn
    // must come from taskMatch.
    matchClub->chance = 0;
    auto& screen = opened();
    View& view = *screen.extendedRoundPanel;
    view.speedButtons[1]->onClick.invoke();
    auto& round = *view.roundResult;
    // The club's nexus at half of gb_Match_Damage_Nexus_Life; a rival that cannot fall.
    round.myNexusHP = 50;
    // A nexus this large cannot fall within 15 turns, so the round lasts long enough for three
    // returns of the dragon.
    round.rivalNexusHP = round.rivalNexusMaxHP = 1000000;
    round.dragonHP = 0;
    std::vector<int> respawns;
    int seen = 0;
    for (int i = 0; i < 60 * 600 && view.turnsPlayed <= 15; ++i) {
        frames(1);
        // Looks at each turn once, at step 1, when the attacker is known. Without the check
        // against seen, the same turn would be counted again in every frame the step lasts.
        if (view.currentStep != 1 || view.turnsPlayed == seen) continue;
        seen = view.turnsPlayed;
        EXPECT_TRUE(view.turn.iAttack) << "turn " << seen;
        if (round.dragonHP == 0) continue;
        respawns.push_back(round.attackCounter);
        // The widget shows the new dragon; it is taken down again for the next return.
        EXPECT_EQ(shown(view.dragonBox->currentHPText), "2");
        // Overwrites the label so that the "2" expected at the next return must have been written
        // again and is not left from this one.
        view.dragonBox->currentHPText->setText("dead");
        round.dragonHP = 0;
    }
    // With a wait of 5 the dragon is back at attack counters 5, 10 and 15. Being taken down at
    // once does not shift the rhythm.
    EXPECT_EQ(respawns, (std::vector<int>{5, 10, 15}));
}

// Runs single steps of the round view on a turn made by hand, so what is shown and what is applied
// can be checked apart, without waits or draws.
class TurnDisplayTest : public MatchSimulatorTest {
  protected:
    // The view's round with a club attack on the top lane that killed the top laner.
    View& clubHitOnTop(ui::UICEOMatchSimulator& screen, int damage) {
        View& view = *screen.extendedRoundPanel;
        view.StopRound();
        // Clears whatever the live round had already put into the turn, so that only the fields
        // set below count.
        view.turn = match::MatchTurn{};
        view.turn.iAttack = true;
        view.turn.lanefight = LaneFight::TOP_LANE;
        view.turn.isKill = true;
        view.turn.laneDmg = damage;
        view.turn.deadPositions = {DB::CEOPosition::Top};
        return view;
    }
    // Calls one step directly and drops the wait it asks for. No other step follows by itself, so
    // a test has to call each one it needs, in order.
    static void run(View& view, int step) {
        float wait = 0;
        view.runStep(step, wait);
    }
};

TEST_F(TurnDisplayTest, AReflectedHitShowsNothingOnTheLaneAndHitsTheStandingTower) {
    // With mid at 5 the 2 damage goes to that tower, which falls to 3, and the nexus is untouched.
    // With no tower left there is nothing to reflect to, so the nexus loses the 2 itself.
    struct Case {
        const char* name;
        int midLife;
        bool reflected;
    } cases[] = {{"only mid standing", 5, true}, {"none standing", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& screen = opened();
        View& view = clubHitOnTop(screen, 2);
        auto& round = *view.roundResult;
        round.rivalStats->tacticSkills = {
            match::KYNTacticSkill(TacticSkillType::NEXUS_REFLECT_TO_TURRETS, 1)};
        round.rivalTowersHP = {{LaneFight::TOP_LANE, 0},
                               {LaneFight::MID_LANE, c.midLife},
                               {LaneFight::BOTTOM_LANE, 0}};
        int nexus = round.rivalNexusHP;
        auto& rival = *view.rivalPanel;
        // Emptied so that the texts checked below must come from step 5; in the second case the
        // mid tower's text has to stay empty.
        rival.midTower->damageText->setText("");
        rival.coreDamageText->setText("");

        run(view, 5);
        EXPECT_EQ(view.turn.hasNexusReflectedDamage, c.reflected);
        EXPECT_EQ(shown(rival.midTower->damageText), c.reflected ? "-2" : "");
        // A reflected hit shows 0 on the fallen lane, which points at the nexus.
        EXPECT_EQ(shown(rival.coreDamageText), c.reflected ? "-0" : "-2");
        // Step 5 only decides and shows the damage. The lives of the tower and the nexus are
        // checked after this step, which applies it.
        run(view, 13);
        EXPECT_EQ(match::towerLife(round.rivalTowersHP, LaneFight::MID_LANE), c.reflected ? 3 : 0);
        EXPECT_EQ(round.rivalNexusHP, c.reflected ? nexus : nexus - 2);
        // What reached the nexus counts for the club's top lane.
        EXPECT_EQ(match::KYNMatchSimulator::matchData->analysis.playerTeam.topAnalysis.nexusDamage,
                  c.reflected ? 0 : 2);
        screen.gameObject().setActive(false);
    }
}

TEST_F(TurnDisplayTest, ALostFightDamagesNothingCountsNothingAndTheRivalKeepsItsPlan) {
    // At 100 a change of plan that hangs on this chance would be certain, so 0 replans is a rule
    // for lost fights and not luck.
    setBalance({{"gb_ia_recalcule_chance", "100"}});
    auto& screen = opened();
    View& view = clubHitOnTop(screen, 0);
    // The helper prepares a kill; both marks are taken back, as with 0 damage this turn stands for
    // an attack that failed.
    view.turn.isKill = false;
    view.turn.deadPositions.clear();
    auto& round = *view.roundResult;
    auto towers = round.rivalTowersHP;
    int nexus = round.rivalNexusHP;
    run(view, 6);
    run(view, 13);
    EXPECT_EQ(round.rivalTowersHP, towers);
    EXPECT_EQ(round.rivalNexusHP, nexus);
    EXPECT_EQ(round.myKills, 0);
    EXPECT_EQ(match::KYNMatchSimulator::matchData->analysis.playerTeam.topAnalysis.attacksWon, 0);
    EXPECT_EQ(preparation->replans, 0);
}

}  // namespace
