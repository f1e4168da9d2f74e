// The match information screen on the fixture club's next match: the club's tactic, the gamer
// boxes' heroes and their stepping, the training bonuses, the lane bars and the zoom pop-up.

#include <gtest/gtest.h>

#include "club/flow/ceo_state_play_match.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "info_match_fixture.h"
#include "match/kyn_match_simulator.h"
#include "match/match_records.h"
#include "ui/club/match/match_result_screen_port.h"

namespace {

using Screen = ui::UICEOInfoMatch;

// Each case opens a new screen, because the saved id is read when the match data is set. A saved 0
// matches no tactic and falls back to the first row of the table, while 3 and 5 are shown as they
// are.
TEST_F(InfoMatchTest, TheClubsPanelShowsItsSavedTacticOrTheTablesFirstWithoutOne) {
    // The expected fallback is read from the table, so it does not depend on the order in which
    // the fixture adds its tactics.
    auto first = DB::DAO::Ceo_Tactics_Qor->fill()->front();
    struct Case {
        int saved;
        int shown;
    } cases[] = {{0, first->id}, {3, 3}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // This has to come before opened(), which fills the panels.
        clubRow()->tacticId = c.saved;
        Screen& screen = opened();
        ASSERT_TRUE(screen.leftTactic && screen.leftTactic->myTactic);
        EXPECT_EQ(screen.leftTactic->myTactic->id, c.shown);
        // The rival's panel shows the rival's tactic.
        ASSERT_TRUE(screen.rightTactic && screen.rightTactic->myTactic);
        EXPECT_EQ(screen.rightTactic->myTactic->id, 5);
    }
}

// Gamer ids are team*10+position, so 11 and 21 are the two sides' gamers at position 1. Both boxes
// show the same first hero of the lane, but only gamer 11 has it written to his row; gamer 21
// keeps 0.
TEST_F(InfoMatchTest, AClubGamerWithoutAHeroGetsHisLanesFirstSavedARivalsIsNotSaved) {
    Screen& screen = opened();
    // Position 1 lists heroes 11, 21, 111, 112, 113 in catalog order.
    auto lane = DB::CCeo_List_HeroesDAO::getHeroesByPosition(1);
    ASSERT_TRUE(lane && !lane->empty());
    auto& club = *screen.leftGamersBox[0];
    ASSERT_TRUE(club.currentHeroChoice);
    EXPECT_EQ(club.currentHeroChoice->id, lane->front()->id);
    EXPECT_EQ(gamer(11)->pre_selected_hero, lane->front()->id);
    EXPECT_EQ(shown(club.nameText), "Blue1");
    EXPECT_EQ(gamer(21)->pre_selected_hero, 0);
    EXPECT_EQ(screen.rightGamersBox[0]->currentHeroChoice->id, lane->front()->id);
}

// Next and previous follow the lane's catalog order, which need not be a step of one in the ids:
// 22 is followed by 121. At the ends the step wraps, so with the heroes listed below 123 leads on
// to 12 and 12 leads back to 123.
TEST_F(InfoMatchTest, SteppingWrapsAtBothEndsOfTheLaneAndSavesThePreSelectedHero) {
    Screen& screen = opened();
    auto& box = *screen.leftGamersBox[1];  // position 2: heroes 12, 22, 121, 122, 123
    auto lane = *DB::CCeo_List_HeroesDAO::getHeroesByPosition(2);
    // The two ends are worked out from the lane itself, so the wrap cases still hold when the
    // fixture's heroes change.
    int lowest = lane.front()->id, highest = lane.front()->id;
    for (const auto& hero : lane) {
        lowest = std::min(lowest, hero->id);
        highest = std::max(highest, hero->id);
    }
    struct Case {
        int from;
        bool next;
        int to;
    } cases[] = {{12, true, 22},
                 {22, true, 121},
                 {highest, true, lane.front()->id},
                 {121, false, 22},
                 {lowest, false, lane.back()->id}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
        // Setting the hero by hand makes each case start from its own id and not from where the
        // last step ended.
        box.currentHeroChoice = DB::DAO::Ceo_List_Heroes->getByid(c.from);
        (c.next ? box.nextHero : box.prevHero)->onClick.invoke();
        ASSERT_TRUE(box.currentHeroChoice);
        EXPECT_EQ(box.currentHeroChoice->id, c.to);
        // Gamer 12 is the club's gamer at position 2, the owner of this box; his row must follow
        // at every step, without a separate confirmation.
        EXPECT_EQ(gamer(12)->pre_selected_hero, c.to);
    }
}

// The club's 0 is a known bonus of nothing, while the question mark stands for a value that is
// held back, so the two must not be mixed up.
TEST_F(InfoMatchTest, TheRivalsTrainingReadsAQuestionMarkUntilScouted) {
    Screen& screen = opened();
    EXPECT_EQ(shown(screen.leftTrainingStatsBonusText), "0");
    EXPECT_EQ(shown(screen.rightTrainingStatsBonusText), "?");
}

// One chance feeds the three bars, so the top one is checked for its range, 30 to 70, and the
// others only for being equal to it. The zoom's slider must show that same value whichever lane is
// opened.
TEST_F(InfoMatchTest, AllThreeLaneBarsShowTheClubsInitiativeChanceAndTheZoomCopiesIt) {
    Screen& screen = opened();
    float top = screen.topBarSlider->value();
    EXPECT_GE(top, 30.0f);
    EXPECT_LE(top, 70.0f);
    EXPECT_FLOAT_EQ(screen.midBarSlider->value(), top);
    EXPECT_FLOAT_EQ(screen.botBarSlider->value(), top);

    auto& zoom = *screen.zoomPopup;
    struct Case {
        engine::ui::Button* button;
        bool top, mid, bottom;
    } cases[] = {{screen.botZoomButton.get(), false, false, true},
                 {screen.topZoomButton.get(), true, false, false},
                 {screen.midZoomButton.get(), false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->gameObject().name());
        c.button->onClick.invoke();
        frames(1);
        EXPECT_TRUE(zoom.gameObject().activeSelf());
        EXPECT_EQ(active(zoom.topLaneGO), c.top);
        EXPECT_EQ(active(zoom.midLaneGO), c.mid);
        EXPECT_EQ(active(zoom.botLane1GO), c.bottom);
        EXPECT_EQ(active(zoom.botLane2GO), c.bottom);
        EXPECT_FLOAT_EQ(zoom.laneDomainSlider->value(), top);
        // Closing at the end of each case means the next click has to open the pop-up anew.
        zoom.closeButton->onClick.invoke();
        EXPECT_FALSE(zoom.gameObject().activeSelf());
    }
}

}  // namespace

namespace {

// Stands in for the result screen and draws nothing: it counts the calls and keeps the simulated
// flag of the last result, so a test can tell one hand-over from none or from two.
class NotedResultScreen : public ui::MatchResultScreenPort {
  public:
    void Init(const match::MatchCEOResult& result) override {
        ++shown;
        simulated = result.isSimulated;
    }
    int shown = 0;
    bool simulated = false;
};

// The match is taken from the simulator's static matchData, so it has to be stored there before
// auto-resolve is called. No frames are run in between: the result must have arrived by the time
// the call returns.
TEST_F(InfoMatchTest, AutoResolvePlaysTheStoredMatchAtOnceAndHandsTheResultToTheResultScreen) {
    Screen& screen = opened();
    auto* resultScreen = standIn<ui::MatchResultScreenPort>(std::make_shared<NotedResultScreen>());
    match::KYNMatchSimulator::matchData = screen.matchData;
    // A value other than 0 is needed here, or the check that the bonus points are cleared would
    // pass without anything being cleared.
    club::CEOState_PlayMatch::bonusPoints.Iniciative = 3;
    screen.onAutoResolve();
    EXPECT_EQ(club::CEOState_PlayMatch::bonusPoints.Iniciative, 0);
    EXPECT_EQ(resultScreen->shown, 1);
    EXPECT_TRUE(resultScreen->simulated);
}

}  // namespace
