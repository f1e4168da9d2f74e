// The dragon, the lane chances, the analysis panels and the sponsor mission box.

#include "../match_view_fixture.h"
#include "base/events/event_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "engine/world/animator.h"
#include "match/ceo_match_data.h"
#include "match/kyn_sponsor_challenges_manager.h"

namespace {

using match::LaneFight;
using Bus = core::GameMode_EventManager;

class SideWidgetsTest : public MatchViewTest {};

TEST_F(SideWidgetsTest, ADragonHitAboveItsLifeShowsZeroDiesAndGoesBackToTheSelectedSpeed) {
    setBalance({{"gb_Match_Towers_Life_Max", "9"}});
    // The life of 9 set above has to be in place before Init, which takes maxHP from it: 9 gives 4
    // here.
    auto& dragon = layout::buildMatchDragon(*canvas);
    dragon.Init();
    EXPECT_EQ(dragon.maxHP, 4);
    EXPECT_EQ(shown(dragon.currentHPText), "4");
    EXPECT_FALSE(active(dragon.dragonDmgEffect));

    // In both hits of this test the second argument is the life before the hit: 4 - 1 leaves 3,
    // and the later 3 - 6 would be -3 but is shown as 0, on the text and on the slider.
    dragon.receiveDamage(1, 4, true);
    EXPECT_EQ(shown(dragon.currentHPText), "3");
    EXPECT_EQ(shown(dragon.damageText), "-1");
    EXPECT_TRUE(active(dragon.dragonDmgEffect));
    EXPECT_TRUE(active(dragon.dragonImage.get()));

    // The selected speed is 2 while the running scale is left at 1. The 2 expected after the slow
    // motion can therefore only come from the selection, not from the scale found when the dragon
    // was hit.
    ui::MatchViewSpeed::setSelected(2);
    engine::Time::setTimeScale(0);
    engine::Time::setTimeScale(1);
    dragon.receiveDamage(6, 3, false);
    EXPECT_EQ(shown(dragon.currentHPText), "0");
    EXPECT_EQ(dragon.dragonSlider->value(), 0);
    EXPECT_TRUE(active(dragon.deadImage.get()));
    EXPECT_FALSE(active(dragon.dragonImage.get()));
    // A killing hit drops the scale to 0.2 at once. The check has to stand before any frame runs,
    // because 30 frames later the slow motion is already over.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    frames(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(core::SoundManager::Instance()->lastSound2D(), "Match/marvek_audio_fx_dragon_kill");

    // Reviving has to undo the whole death display: the living image returns and the text goes
    // from 0 back to the full 4.
    dragon.reviveDragon();
    EXPECT_TRUE(active(dragon.dragonImage.get()));
    EXPECT_EQ(shown(dragon.currentHPText), "4");
}

TEST_F(SideWidgetsTest, ClosingTheViewDuringASlowMotionGoesBackToTheSelectedSpeed) {
    setBalance({{"gb_Match_Towers_Life_Max", "9"}});
    auto& dragon = layout::buildMatchDragon(*canvas);
    dragon.Init();
    ui::MatchViewSpeed::setSelected(2);
    engine::Time::setTimeScale(2);
    dragon.receiveDamage(6, 3, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    // The widget goes away while the scale is still 0.2, so its own slow motion can no longer run
    // to its end. The scale must be back at 2 one frame later, or the game would stay slow after
    // the view closes.
    engine::destroy(&dragon.gameObject());
    frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
}

TEST_F(SideWidgetsTest, ALaneChanceShowsTheLanesCurrentStatsAndListensOnceHoweverSetUp) {
    auto r = round();
    auto& chance = layout::buildMatchLaneChance(*canvas);
    auto* bus = core::GameMode_EventManager::Instance();
    // The count is taken before the first Init, so the two calls together may add one listener. A
    // second registration would make it before + 2 and refresh the widget twice for one event.
    size_t before = bus->listenerCount<match::CEOMatchStatsRecalculedEvent>();
    chance.Init(LaneFight::MID_LANE);
    chance.Init(LaneFight::MID_LANE);
    EXPECT_EQ(bus->listenerCount<match::CEOMatchStatsRecalculedEvent>(), before + 1);
    auto lane = stats->getCurrentLaneStats(LaneFight::MID_LANE);
    EXPECT_EQ(shown(chance.chanceText), std::to_string(lane->HeroAttack) + "%");
    EXPECT_EQ(shown(chance.dodgeText), std::to_string(lane->HeroDefense) + "%");
    EXPECT_EQ(shown(chance.damageText), std::to_string(lane->CoreAttack));
    EXPECT_EQ(shown(chance.rivalDamageText), std::to_string(lane->CoreDefense));

    // The new value is written straight into the lane stats and the widget is not called. It
    // reaches the text only because the handler reads the current stats again when the event
    // comes, instead of keeping what Init saw.
    lane->HeroAttack = 77;
    Bus::TriggerEvent(match::CEOMatchStatsRecalculedEvent());
    EXPECT_EQ(shown(chance.chanceText), "77%");
    engine::destroy(&chance.gameObject());
    frames(1);
}

TEST_F(SideWidgetsTest, TheAnalysisBarsAreTheClubsShareAndStartEven) {
    // The panels read their numbers from this static match data, so it is replaced before Init. A
    // null fixture is enough here, as the test only uses the analysis counters inside it.
    match::KYNMatchSimulator::matchData =
        std::make_shared<match::CEOMatchData>(nullptr, match::CEOMatchType::LEAGUE_MATCH);
    auto& info = layout::buildMatchInfoPanel(*canvas);
    info.Init();
    auto& top = *info.analysisPanel->topLane;
    for (auto* lane : {&top, info.analysisPanel->midLane.get(), info.analysisPanel->botLane.get()})
        for (auto* bar : {lane->attacksAmountSlider.get(), lane->wonAttacksSlider.get(),
                          lane->nexusDamageSlider.get()})
            EXPECT_FLOAT_EQ(bar->value(), 50);
    EXPECT_FALSE(active(info.analysisPanel.get()));
    EXPECT_EQ(shown(info.buttonAnalysisText), "_ui_ceo_match_show_analysis");

    auto& analysis = match::KYNMatchSimulator::matchData->analysis;
    // Each bar is the club's part of both sides' total in percent. Attacks are 3 of 3 + 1, so 75;
    // won attacks are 1 of 1 + 0, so 100; nexus damage is still 0 against 0, which has no share
    // and stays at the even 50.
    analysis.playerTeam.topAnalysis.attacksAmount = 3;
    analysis.rivalTeam.topAnalysis.attacksAmount = 1;
    analysis.playerTeam.topAnalysis.attacksWon = 1;
    // The panel keeps updating while hidden.
    Bus::TriggerEvent(match::CEOMatchUITurnFinishedEvent());
    EXPECT_FLOAT_EQ(top.attacksAmountSlider->value(), 75);
    EXPECT_FLOAT_EQ(top.wonAttacksSlider->value(), 100);
    EXPECT_FLOAT_EQ(top.nexusDamageSlider->value(), 50);

    // The button's text names what the next press will do, so it changes together with the panel:
    // hidden goes with "show", visible with "hide".
    info.buttonAnalysis->onClick.invoke();
    EXPECT_TRUE(active(info.analysisPanel.get()));
    EXPECT_EQ(shown(info.buttonAnalysisText), "_ui_ceo_match_hide_analysis");
    info.buttonAnalysis->onClick.invoke();
    EXPECT_FALSE(active(info.analysisPanel.get()));
    // With both amounts at 0 the share would be a division by zero. The function answers 50
    // instead, which is also why the bars start in the middle.
    EXPECT_FLOAT_EQ(ui::UICEOMatchSimulatorInfoPanelAnalysisLane::Percentualize(0, 0), 50);
}

// Prepares one challenge with an amount of 2 and an unconfigured box. Each test then picks the
// challenge type, unlocks the sponsors block if it needs it, and calls SetUpForRound last, because
// that call decides whether the box shows and counts.
class MissionBoxTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        challenges = match::KYNSponsorChallengesManager::Instance();
        auto row = std::make_shared<DB::CCeo_List_Sponsor_Challenges>();
        row->id = 1;
        row->name = DB::DbString("_challenge_towers");
        // This amount fills the [amount] placeholder of the title, giving "Destroy 2 towers", and
        // is the right-hand number of the progress, as in "0/2". It is also the count at which a
        // challenge is decided.
        row->amount_required = 2;
        row->reward = 500;
        DB::DAO::Ceo_List_Sponsor_Challenges->save(row, false);
        text("_challenge_towers", "Destroy [amount] towers");
        challenges->currentChallenge = row;
        box = &layout::buildMatchMissionBox(*canvas);
    }
    // Has to run before SetUpForRound: with the block still locked the box hides itself and later
    // occurrences are not counted.
    void unlockSponsors() { DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock("SPONSORS"); }
    // Reports an occurrence through the event bus alone. Neither the box nor the manager is called
    // directly, so a changed count proves that they were listening.
    static void occur(DB::SponsorChallengeType type) {
        Bus::TriggerEvent(match::CEOSponsorChallengeScoreEvent(type));
    }
    match::KYNSponsorChallengesManager* challenges = nullptr;
    ui::UICEOMatchSimulatorSponsorMissionBox* box = nullptr;
};

TEST_F(MissionBoxTest, WithTheSponsorsBlockLockedTheBoxIsHiddenAndNothingIsCounted) {
    challenges->type = DB::SponsorChallengeType::DESTROY_TOWERS;
    box->SetUpForRound();
    EXPECT_FALSE(box->gameObject().activeSelf());
    // The type matches the current challenge, so the count stays at 0 because of the locked block
    // and not because of a wrong type.
    occur(DB::SponsorChallengeType::DESTROY_TOWERS);
    EXPECT_EQ(challenges->getCurrentAmount(), 0);
}

TEST_F(MissionBoxTest, TheBoxCountsItsOwnChallengesOccurrencesAndShowsTheProgress) {
    challenges->type = DB::SponsorChallengeType::DESTROY_TOWERS;
    unlockSponsors();
    box->SetUpForRound();
    ASSERT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(shown(box->missionTitleText), "Destroy 2 towers");
    EXPECT_EQ(shown(box->missionProgressText), "0/2");
    EXPECT_FALSE(shown(box->rewardText).empty());
    // An occurrence of another type must leave the progress at 0/2; the matching one that follows
    // moves it to 1/2.
    occur(DB::SponsorChallengeType::KILL_WITH_TOP);
    EXPECT_EQ(shown(box->missionProgressText), "0/2");
    occur(DB::SponsorChallengeType::DESTROY_TOWERS);
    EXPECT_EQ(challenges->getCurrentAmount(), 1);
    EXPECT_EQ(shown(box->missionProgressText), "1/2");
}

TEST_F(MissionBoxTest, AnAvoidChallengeReachingItsAmountPlaysFailedWithTheFinalCount) {
    // For this type an occurrence is what the player should avoid, so reaching the amount of 2
    // means failure and not success. The text still has to show the final 2/2 when the animation
    // starts.
    challenges->type = DB::SponsorChallengeType::NO_DIE_TOTAL;
    unlockSponsors();
    box->SetUpForRound();
    occur(DB::SponsorChallengeType::NO_DIE_TOTAL);
    occur(DB::SponsorChallengeType::NO_DIE_TOTAL);
    EXPECT_EQ(shown(box->missionProgressText), "2/2");
    EXPECT_EQ(box->missionAnim->currentState(), "Failed");
    // Decided: later occurrences change nothing.
    occur(DB::SponsorChallengeType::NO_DIE_TOTAL);
    EXPECT_EQ(shown(box->missionProgressText), "2/2");
    // The next round's set-up replays the failed look.
    box->missionAnim->play("Idle");
    // "Idle" has just replaced the animation state, so "Failed" afterwards can only come from this
    // call. The outcome is thus kept beyond the round in which it was decided.
    box->SetUpForRound();
    EXPECT_EQ(box->missionAnim->currentState(), "Failed");
}

}  // namespace
