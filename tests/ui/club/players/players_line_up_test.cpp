/*
 * Drags gamer boxes about on the line-up tab of the roster screen and checks what follows for
 * positions, contract roles, captain marks, mission steps and the house. A test loads a club,
 * opens the screen and then moves boxes. The exchange shows in positions and roles straight away,
 * while the house members are read after the screen has been destroyed or Next has been pressed.
 * Event recorders are set up after the opening, so that they hold what the move itself raised.
 */
#include <gtest/gtest.h>

#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "players_fixture.h"

namespace {

using Objective = DB::CEOMissionObjective;

// Each comparison adds 0 or 1, so events with another objective may be recorded too without
// changing the count.
int lineUpSteps(const EventRecorder<club::CEOHistoryActionEvent>& recorder) {
    int steps = 0;
    for (const auto& e : recorder.events)
        steps += e.objective == Objective::EVENT_LINEUP_CHANGED;
    return steps;
}

TEST_F(PlayersTest, ADropExchangesPositionsAndRolesWithTheBenchOnly) {
    struct Case {
        const char* what;
        int from, onto;
        int fromAfter, ontoAfter;
        const char* fromRole;
        const char* ontoRole;
        int steps;
        int captainMarks;
    };
    // Gamers 1 to 5 start at their own positions and 6 and 7 sit on the bench. Dropping 6 on 2
    // puts 6 at position 2 as a starter and sends the captain to 6 as a bench gamer, so the one
    // mark drops to 0. Swapping 1 and 4 stays among starters and raises no step. Swapping 6 and 7
    // changes no role, yet it still raises one, since the bench took part.
    const Case cases[] = {
        {"bench gamer on the captain", 6, 2, 2, 6, "STARTER", "BENCH", 1, 0},
        {"top on jungler", 1, 4, 4, 1, "STARTER", "STARTER", 0, 1},
        {"two bench gamers", 6, 7, 7, 6, "BENCH", "BENCH", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case counts from the starting positions, so an exchange made by the case before
        // must not carry over.
        freshCase();
        loadSeven(missions(false));
        opened();
        line().OnCapitainChanged(2);
        // The mark has to be there before the drag; otherwise the 0 expected in the first case
        // could mean that it was never shown.
        ASSERT_EQ(captainMarksShown(), 1);
        EventRecorder<club::CEOHistoryActionEvent> actions;
        drag(c.from, c.onto);
        EXPECT_EQ(positionOf(c.from), c.fromAfter);
        EXPECT_EQ(positionOf(c.onto), c.ontoAfter);
        EXPECT_EQ(roleOf(c.from), c.fromRole);
        EXPECT_EQ(roleOf(c.onto), c.ontoRole);
        EXPECT_EQ(lineUpSteps(actions), c.steps);
        EXPECT_EQ(captainMarksShown(), c.captainMarks);
        // Each box now sits in the other's slot and can be dragged again.
        EXPECT_TRUE(boxOf(c.from).isDraggable);
        EXPECT_TRUE(boxOf(c.onto).isDraggable);
        // The dropped box lies at offset 0 in its new slot and not where the drag let go of it.
        EXPECT_EQ(engine::ui::rectTransformOf(boxOf(c.from).gameObject()).anchoredPosition.x, 0);
    }
}

TEST_F(PlayersTest, TheBenchMoveRaisesNoStepOnceTheMissionIsDone) {
    // The argument is the completed state of the mission. The same drag of 6 onto 2 raises one
    // step when it is false.
    loadSeven(missions(true));
    opened();
    EventRecorder<club::CEOHistoryActionEvent> actions;
    drag(6, 2);
    EXPECT_EQ(lineUpSteps(actions), 0);
}

TEST_F(PlayersTest, ARoleThatDoesNotReadIsNeverTheCaptain) {
    loadSeven();
    // A broken role on the starter at 3: read as a starter, so the bench gamer takes his place
    // as a starter and no captain mark goes.
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(3);
    // Written into the row before the screen opens, so the screen works on the unreadable role
    // from the start.
    contract->role = DB::DbString("LEADER");
    opened();
    line().OnCapitainChanged(2);
    drag(6, 3);
    EXPECT_EQ(roleOf(6), "STARTER");
    EXPECT_EQ(roleOf(3), "BENCH");
    // The captain at 2 took no part in the exchange, so his mark has to survive it.
    EXPECT_EQ(captainMarksShown(), 1);
}

TEST_F(PlayersTest, ClosingTheRosterMovesTheHouseMembers) {
    loadSeven();
    RecordingMember* replaced = member(3);
    // Makes sure that the house had a member for gamer 3 to begin with; without him, his absence
    // at the end would prove nothing.
    ASSERT_NE(replaced, nullptr);
    opened();
    drag(6, 3);
    // Closing the screen is what carries the line-up over to the house, so the members are looked
    // up only after the destruction has settled.
    engine::destroy(root);
    settle();
    house::CEOTeamMember* atThree = team->GetTeamMemberByIndex(3);
    ASSERT_NE(atThree, nullptr);
    ASSERT_TRUE(atThree->GamerDataCEO);
    EXPECT_EQ(atThree->GamerDataCEO->id.get(), 6);
    for (house::CEOTeamMember* m : team->getMembers())
        EXPECT_NE(m->GamerDataCEO->id.get(), 3) << "the benched starter stays in the house";
}

// The line-up tab is left and entered again between the drag and the closing. If the second entry
// took the exchanged line-up as its new baseline, closing would find no difference and gamer 3
// would keep his place in the house.
TEST_F(PlayersTest, TheBaselineOfTheOpeningServesOverATabSwitch) {
    loadSeven();
    opened();
    drag(6, 3);
    players->OnOpenPositions();
    players->OnOpenAlineacion();
    engine::destroy(root);
    settle();
    house::CEOTeamMember* atThree = team->GetTeamMemberByIndex(3);
    ASSERT_TRUE(atThree && atThree->GamerDataCEO);
    EXPECT_EQ(atThree->GamerDataCEO->id.get(), 6);
}

// Follows the banned gamer 1 through two moves. Dropped on 4 he is still a starter, now at
// position 4, and Next stays locked. Dropped on 6 he goes to the bench and 6 takes position 4,
// which unlocks Next and explains why the house is asked for index 4 at the end.
TEST_F(PlayersTest, OnMatchDayNextWaitsForALineUpWithoutBans) {
    loadSeven(tableSection("Ceo_My_TeamMembers_State", {"id", "ban_id", "ban_end_date"},
                           {{"1", "red_card", "1000"}}));
    // The row must count as a running ban, or the locked button below would have another cause.
    ASSERT_TRUE(DB::CCeo_My_TeamMembers_StateDAO::isBanned(1));
    opened();
    players->setComingFromMatch();
    engine::ui::Button& next = *line().nextButton;
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_FALSE(next.interactable());
    // A move among the starters leaves the banned gamer in.
    drag(1, 4);
    EXPECT_FALSE(next.interactable());
    // A tab switch keeps the match day.
    players->OnOpenPositions();
    players->OnOpenAlineacion();
    // The flag was set once before the tab switch; losing it on the way back would drop the Next
    // button in the middle of a match day.
    EXPECT_TRUE(line().comingFromMatch);
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_FALSE(next.interactable());
    drag(1, 6);
    EXPECT_TRUE(next.interactable());
    next.press();
    EXPECT_TRUE(screens->open.count(ui::GUIType::CEO_PREMATCH));
    // The line-up reached the house before the pre-match screen.
    house::CEOTeamMember* atFour = team->GetTeamMemberByIndex(4);
    ASSERT_TRUE(atFour && atFour->GamerDataCEO);
    EXPECT_EQ(atFour->GamerDataCEO->id.get(), 6);
}

TEST_F(PlayersTest, TooFewGamersShowOnlyTheBench) {
    // Two starters and one bench gamer cannot fill five positions. The top box stays hidden
    // although gamer 1 stands at position 1, and of the bench boxes only the first has someone to
    // show.
    loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 6, 2, false, "BENCH"}});
    startClub();
    // The capture has to exist before the opening, because the message is logged while the screen
    // fills itself.
    engine::LogCapture log;
    opened();
    EXPECT_TRUE(log.containsPart("not enough gamers for main team!!"));
    EXPECT_FALSE(line().topGamerBox->gameObject().activeSelf());
    EXPECT_TRUE(line().suplentBoxList[0]->gameObject().activeSelf());
    EXPECT_FALSE(line().suplentBoxList[1]->gameObject().activeSelf());
    EXPECT_TRUE(line().gamerBannedWarningGO->activeSelf());
}

TEST_F(PlayersTest, TheTabsFollowTheirStoryBlocks) {
    // The single block HUD_LINEUP opens two tabs, line-up and positions. Skills and heroes have no
    // row here and stay locked.
    loadSeven(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "HUD_LINEUP"}}));
    opened();
    EXPECT_TRUE(players->alineacionToggle->interactable());
    EXPECT_TRUE(players->positionsToggle->interactable());
    EXPECT_FALSE(players->skillsToggle->interactable());
    EXPECT_FALSE(players->heroesToggle->interactable());
    EXPECT_TRUE(players->alineacionToggle->isOn());
    EXPECT_TRUE(players->uiAlineacion->gameObject().activeSelf());
}

TEST_F(PlayersTest, ReturnPicksABoxUpAndDropsItOnAnother) {
    loadSeven();
    opened();
    EventRecorder<club::CEOHistoryActionEvent> actions;
    // The first submit picks gamer 6 up and the second one, on another box, drops him there. The
    // outcome matches dragging 6 onto 2, with one mission step.
    boxOf(6).onSubmit();
    boxOf(2).onSubmit();
    settle();
    EXPECT_EQ(positionOf(6), 2);
    EXPECT_EQ(positionOf(2), 6);
    EXPECT_EQ(roleOf(6), "STARTER");
    EXPECT_EQ(roleOf(2), "BENCH");
    EXPECT_EQ(lineUpSteps(actions), 1);
    // The drop must end the carrying state as well as exchange the gamers.
    EXPECT_FALSE(line().isDragging);
}

}  // namespace
