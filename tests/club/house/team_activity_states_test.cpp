/*
 * Sends club members into the match, training, sponsor event and sleep states and checks where
 * they end up, whether the state is locked and what brings them back to idle. The fixture builds
 * the seats and computers a state looks for and the orders that start it; orders reach a member
 * through ManageEvent, through the team or through a task change of the timer. Gamer ids start at
 * 11 for line-up position 1, so position p belongs to gamer 10 + p. Props are registered with the
 * game mode before the order that needs them.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/action_anchors.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/member_events.h"
#include "club/house/member_presence_fixture.h"
#include "club/house/plain_props.h"
#include "club/house/task_areas.h"
#include "club/house/tm_state_team_event.h"
#include "club/house/tm_state_team_sleep.h"
#include "club/house/tm_state_team_train.h"
#include "core/state/h_state_machine.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/sponsor_events.h"
#include "data/club/stats_change_log.h"

namespace {

using house::TMStopTeamTaskEvent;

class TeamActivityTest : public MemberPresenceTest {
  protected:
    // The training area with its five seats side by side: seat n at x = n.
    house::CEOTaskGroup_Training* trainingArea() {
        auto* area =
            engine::GameObject::create("Training")->addComponent<house::CEOTaskGroup_Training>();
        // Pointers to the five named fields let one loop fill them; entry n - 1 belongs to seat n.
        engine::Ref<house::TaskGroupteamAnchor_Training>* seats[] = {
            &area->Seat1, &area->Seat2, &area->Seat3, &area->Seat4, &area->Seat5};
        for (int n = 1; n <= 5; ++n) {
            auto* seat = engine::GameObject::create("Seat" + std::to_string(n))
                             ->addComponent<house::TaskGroupteamAnchor_Training>();
            seat->transform().setPosition({static_cast<float>(n), 0, 0});
            // Triggers count from 0 and seats from 1. The match test sees this number again as the
            // animation's variant: seat 5 plays variant 4.
            seat->actionTrigger = static_cast<house::ActionTriggerTraining>(n - 1);
            *seats[n - 1] = seat;
        }
        mode->RegisterGameProp(area);
        return area;
    }
    // The computer of the member at that line-up position, its start spot at z = position.
    void computerFor(int position) {
        auto* pc = engine::GameObject::create("PC" + std::to_string(position))
                       ->addComponent<house::GamePropPC_CEO>();
        pc->TeamMemberID = position;
        auto* spot = engine::GameObject::create("StartAction");
        spot->transform().setPosition({0, 0, static_cast<float>(position)});
        pc->StartAction = spot;
        mode->RegisterGameProp(pc);
    }
    static std::shared_ptr<house::TMTrainTacticEvent> training() {
        // Both rows are made in memory, so no tactics or heroes table has to be loaded. The ids
        // are what the training has to record.
        auto tactic = std::make_shared<DB::CCeo_Tactics_Qor>();
        tactic->id = 3;
        auto hero = std::make_shared<DB::CCeo_List_Heroes>();
        hero->id = 9;
        return std::make_shared<house::TMTrainTacticEvent>(tactic, hero);
    }
    static std::shared_ptr<house::TMTeamSponsorEventEvent> sponsorEvent() {
        auto row = std::make_shared<DB::CCeo_Sponsor_Event>();
        // Carries just the id. The duration comes from the sponsors' events table, where the
        // sponsor test gives id 2 a duration of 3.
        row->id_event = 2;
        return std::make_shared<house::TMTeamSponsorEventEvent>(row);
    }
    int trainingRows(int gamerId) {
        int rows = 0;
        // The comparison adds 1 for a matching row and 0 otherwise, so stats changes of other
        // types don't count.
        for (const auto& row : DB::DAO::Ceo_Stats_Change_Log->fillByid_gamer(gamerId))
            rows += row->change_type.str() == "TrainTactic";
        return rows;
    }
};

// Day 3 of the year: the member at line-up position p takes seat ((p + 3) mod 5) + 1.
TEST_F(TeamActivityTest, OnAMatchDayEveryMemberSitsAtTheTrainingSeatOfTheDay) {
    startTeam(5, 50);
    trainingArea();
    clock->setCurrentDate(core::GameDate(2018, 1, 3));
    team->SendEventToAllTeamMembers(std::make_shared<house::TMPlayMatchEvent>());

    for (int position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        house::CEOTeamMember* member = memberOf(10 + position);
        ASSERT_EQ(member->GetCurrentStateName(), "TeamPlayMatch");
        EXPECT_TRUE(member->GetState("TeamPlayMatch")->Locked());
        // The member takes his seat when his idle animation starts, not when the order arrives, so
        // this must come before the position is read.
        idleStarts(*member);
        // Position 1 gives 4 mod 5 + 1 = seat 5 and position 2 gives 0 + 1 = seat 1. The five
        // members thus fill five different seats.
        const int seat = (position + 3) % 5 + 1;
        EXPECT_EQ(member->transform().position(), engine::Vec3(static_cast<float>(seat), 0, 0));
        // The recorder is shared by the whole team, so the last entry is the one for the member
        // who has just started.
        EXPECT_EQ(body->animations.back(), "TMTask_Train " + std::to_string(seat - 1));
    }
}

// A stop sends the member back to idle from every activity but the night, which is left only
// by a forced order.
TEST_F(TeamActivityTest, AStopEndsEveryActivityButTheNight) {
    struct Case {
        const char* state;
        // A function rather than a finished event, so that every case builds its own order after
        // its fresh start.
        std::function<core::BaseEventPtr()> order;
        const char* afterStop;
    };
    const Case cases[] = {
        {"TeamPlayMatch", [] { return std::make_shared<house::TMPlayMatchEvent>(); }, "Idle"},
        {"TeamTrain", [] { return training(); }, "Idle"},
        {"TeamEvent", [] { return sponsorEvent(); }, "Idle"},
        {"TeamSleep", [] { return std::make_shared<house::TMTeamSleepEvent>(0.8f); }, "TeamSleep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        freshCase();
        startTeam(1, 50);
        memberOf(11)->ManageEvent(c.order());
        ASSERT_EQ(stateOf(11), c.state);

        memberOf(11)->ManageEvent(std::make_shared<TMStopTeamTaskEvent>());

        EXPECT_EQ(stateOf(11), c.afterStop);
        // Matters for the sponsor event, which hides the member: the stop has to bring him back
        // into view.
        EXPECT_TRUE(memberOf(11)->gameObject().activeSelf());
    }
    // Goes on with the member of the last case, so the TeamSleep row must stay at the end of the
    // table.
    EXPECT_TRUE(memberOf(11)->GetState("TeamSleep")->Locked());
    memberOf(11)->ManageEvent(std::make_shared<house::TMForceStopeEvent>());
    EXPECT_EQ(stateOf(11), "Idle");
    EXPECT_FALSE(memberOf(11)->GetState("TeamSleep")->Locked());
}

TEST_F(TeamActivityTest, ATrainingStoppedByTheDayTimerWritesOneStatsRowPerMember) {
    startTeam(3, 50);
    for (int position = 1; position <= 3; ++position)
        computerFor(position);
    for (int gamer = 11; gamer <= 13; ++gamer)
        memberOf(gamer)->ManageEvent(training());
    ASSERT_EQ(stateOf(12), "TeamTrain");
    // Position 2 has its start spot at z = 2, which shows that the computer is matched by line-up
    // position.
    EXPECT_EQ(memberOf(12)->transform().position(), engine::Vec3(0, 0, 2));

    // The stop comes from the timer and not from an order to a single member. With three members
    // listening to the same change, a handler that wrote for the whole team would leave three rows
    // per gamer instead of one.
    timer->ChangeCurrentTask(club::CEOTimerTask::TeamRest);

    for (int gamer = 11; gamer <= 13; ++gamer) {
        EXPECT_EQ(trainingRows(gamer), 1) << gamer;
        EXPECT_NE(stateOf(gamer), "TeamTrain") << gamer;
    }
    EXPECT_EQ(DB::DAO::Ceo_Gamer_Tactic_Domain->fillByid_gamer(12).size(), 1u);
}

TEST_F(TeamActivityTest, TheTraineeSitsDownAtHisComputerAFewTenthsLaterUnlessStoppedBefore) {
    // Steps of a tenth of a second leave room to stop one trainee between the order and the moment
    // he sits down.
    engine::Runtime::get().setFixedDelta(0.1f);
    startTeam(2, 50);
    memberOf(11)->ManageEvent(training());
    memberOf(12)->ManageEvent(training());
    engine::Runtime::get().frame();
    memberOf(12)->ManageEvent(std::make_shared<TMStopTeamTaskEvent>());
    // Drops what orders and stop have caused so far, so that just the delayed calls are left to
    // compare.
    hands->calls.clear();

    engine::Runtime::get().runFrames(4);

    // Half a second has passed for gamer 11 and one call is recorded. Had the stop left the other
    // trainee's delayed step pending, there would be two.
    EXPECT_EQ(hands->calls, std::vector<std::string>{"play PC_Idle"});
}

TEST_F(TeamActivityTest, ASponsorEventHidesTheMemberAtTheExitUntilHeLeaves) {
    // Two rows with different durations show that the event is looked up by its id: 2 must give 3,
    // not the first row's 2.
    startTeam(
        1, 50,
        tableSection("Ceo_List_Sponsors_Events", {"id", "duration"}, {{"1", "2"}, {"2", "3"}}));
    auto* door = engine::GameObject::create("Exit");
    door->transform().setPosition({9, 0, 9});
    exit->exit = &door->transform();
    house::CEOTeamMember* member = memberOf(11);

    member->ManageEvent(sponsorEvent());

    auto* state = dynamic_cast<house::TMState_TeamEvent*>(member->GetState("TeamEvent"));
    ASSERT_NE(state->eventDefinition, nullptr);
    EXPECT_EQ(state->eventDefinition->duration, 3);
    EXPECT_EQ(member->transform().position(), engine::Vec3(9, 0, 9));
    EXPECT_FALSE(member->gameObject().activeSelf());
    // Leaving the state undoes both of its effects, the hidden object and the lock, even on this
    // forced way out.
    member->ManageEvent(std::make_shared<house::TMForceStopeEvent>());
    EXPECT_TRUE(member->gameObject().activeSelf());
    EXPECT_FALSE(state->Locked());

    // A restored member is locked but stays in sight.
    member->StateMachine()->LoadStateDirect(state, "TeamEvent", sponsorEvent());
    EXPECT_TRUE(state->Locked());
    EXPECT_TRUE(member->gameObject().activeSelf());
}

}  // namespace
