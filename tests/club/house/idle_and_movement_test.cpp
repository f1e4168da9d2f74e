/*
 * Follows one member through idle, sleep, walking, leaving and the sofa, and checks which orders
 * each state takes. Idle is locked: an order gets through either wrapped by queued, which takes
 * effect at the next tick, or directly after the test has unlocked the state. Time moves only
 * where a test sets the clock, and the states notice it at the following tick.
 */
#include <memory>
#include <string>

#include "characters/action_anchors.h"
#include "club/house/team_task_state_fixture.h"
#include "club/house/tm_state_idle.h"
#include "club/house/tm_state_movement.h"
#include "data/club/balance.h"

namespace {

std::shared_ptr<house::TMIdleQueueStateEvent> queued(core::BaseEventPtr order) {
    return std::make_shared<house::TMIdleQueueStateEvent>(std::move(order));
}

}  // namespace

TEST_F(TeamTaskTest, AQueuedOrderLeavesIdleAtTheNextTickAndOnlyTheLatestOne) {
    startTeam(1, 50);
    ASSERT_EQ(stateOf(11), "Idle");
    EXPECT_TRUE(memberOf(11)->GetState("Idle")->Locked());

    // Not queued: refused by the locked idle and lost.
    memberOf(11)->ManageEvent(std::make_shared<house::TMSleepEvent>());
    EXPECT_EQ(stateOf(11), "Idle");

    // Both orders arrive before a tick, and the second replaces the first. Had they been kept in
    // line, the member would be in GoTo after the tick and not in Sleep.
    memberOf(11)->ManageEvent(
        queued(std::make_shared<house::TMGoToEvent>(engine::Vec3(1, 0, 1), engine::Quat())));
    memberOf(11)->ManageEvent(queued(std::make_shared<house::TMSleepEvent>()));
    EXPECT_EQ(stateOf(11), "Idle");
    tick();
    EXPECT_EQ(stateOf(11), "Sleep");
}

TEST_F(TeamTaskTest, ASleepLastsItsBalanceTimeAndIsNeverRestored) {
    startTeam(1, 50);
    memberOf(11)->ManageEvent(queued(std::make_shared<house::TMSleepEvent>()));
    tick();
    ASSERT_EQ(stateOf(11), "Sleep");
    auto* sleep = dynamic_cast<house::TMState_Sleep*>(memberOf(11)->GetState("Sleep"));
    // The state counts in days: 480 minutes of 1440 are a third of a day, about 0.333.
    EXPECT_NEAR(sleep->endTime - sleep->startTime, 480.f / 1440, 1e-5f);
    EXPECT_TRUE(sleep->Locked());

    // Tests both sides of the end: after 475 of the 480 minutes he still sleeps, and after 485 he
    // is up. The clock alone changes nothing, so each step needs its tick.
    clock->setCurrentDate(clock->CurrentDate().addMinutes(475));
    tick();
    EXPECT_EQ(stateOf(11), "Sleep");
    clock->setCurrentDate(clock->CurrentDate().addMinutes(10));
    tick();
    EXPECT_EQ(stateOf(11), "Idle");

    // A sleep of no length ends at the first tick.
    DB::DAO::Ceo_GameBalance->gb_Gamer_Task_Sleep_Time.row()->value = 0;
    tick();  // the idle order of the end is handed on
    memberOf(11)->ManageEvent(queued(std::make_shared<house::TMSleepEvent>()));
    tick();
    ASSERT_EQ(stateOf(11), "Sleep");
    tick();
    EXPECT_EQ(stateOf(11), "Idle");
}

TEST_F(TeamTaskTest, ARestoredSleepGoesStraightBackToIdle) {
    // The saved row has to be ready before the team starts, as it is part of what startTeam loads.
    std::string saved =
        tableSection("Ceo_My_TeamMember_Transform", {"id", "StateMachine"}, {{"11", "Sleep"}});
    startTeam(1, 50, saved);
    EXPECT_EQ(stateOf(11), "Idle");
}

TEST_F(TeamTaskTest, AWalkEndsInIdleAndLeavingDeactivatesTheMember) {
    startTeam(1, 50);
    // Unlocking by hand lets an order through without the queue, so the change of state is checked
    // at once and without a tick.
    memberOf(11)->GetState("Idle")->setLocked(false);
    memberOf(11)->ManageEvent(
        std::make_shared<house::TMGoToEvent>(engine::Vec3(3, 0, 3), engine::Quat()));
    ASSERT_EQ(stateOf(11), "GoTo");
    memberOf(11)->ManageEvent(std::make_shared<house::ReachedDestinationEvent>());
    EXPECT_EQ(stateOf(11), "Idle");

    // The walk has brought him into idle anew, so it is unlocked again before the next direct
    // order.
    memberOf(11)->GetState("Idle")->setLocked(false);
    memberOf(11)->ManageEvent(std::make_shared<house::TMGetOutEvent>());
    EXPECT_EQ(stateOf(11), "GetOut");
    EXPECT_FALSE(memberOf(11)->gameObject().activeSelf());
}

TEST_F(TeamTaskTest, TheSofaHandsAnUnmappedOrderBackOnceAndLeavesForAMappedOne) {
    startTeam(1, 50);
    auto* anchor = engine::GameObject::create("Sofa1")->addComponent<house::SofaActionsAnchor>();
    anchor->transform().setPosition({5, 0, 2});
    // The numbers of trigger and animation differ by one: SOFA_IDLE_3 is expected to play
    // "TMTask_SofaIdle 2".
    anchor->actionTrigger = house::SofaActionTrigger::SOFA_IDLE_3;
    memberOf(11)->GetState("Idle")->setLocked(false);
    memberOf(11)->ManageEvent(std::make_shared<house::TMSofaEvent>(anchor));
    ASSERT_EQ(stateOf(11), "Sofa");
    // He is placed on the anchor by the order itself, before the arrival is reported. The
    // animation is checked after the arrival.
    EXPECT_EQ(memberOf(11)->transform().position(), engine::Vec3(5, 0, 2));
    memberOf(11)->ManageEvent(std::make_shared<house::ReachedDestinationEvent>());
    EXPECT_EQ(body->animations, std::vector<std::string>{"TMTask_SofaIdle 2"});

    // Handed back to the routing, which maps it nowhere: dropped on its return, twice over.
    memberOf(11)->ManageEvent(std::make_shared<house::TMEndMatchCelebrateEvent>(true));
    memberOf(11)->ManageEvent(std::make_shared<house::TMEndMatchCelebrateEvent>(false));
    EXPECT_EQ(stateOf(11), "Sofa");

    memberOf(11)->ManageEvent(std::make_shared<house::TMIdleEvent>());
    EXPECT_EQ(stateOf(11), "Idle");
}
