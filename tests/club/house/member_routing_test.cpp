/*
 * Sends orders to a member through ManageEvent and checks the state he ends in. The order's class
 * picks the target, and the member's current state, mood or open conflict can refuse or redirect
 * it. The first test goes through these routes in a table; the other two cover re-entering the
 * same state and a state that is locked. Start states are forced with putIn, so that no rule about
 * changing states interferes with the set-up.
 */
#include <functional>
#include <memory>
#include <string>

#include "club/house/member_events.h"
#include "club/house/member_fixture.h"
#include "club/house/tm_state_office_meeting.h"
#include "club/house/tm_state_out_from_home.h"
#include "club/house/tm_state_team_task.h"
#include "core/state/state_events.h"
#include "data/club/member_state.h"
#include "data/club/member_transform.h"

using house::TMBaseEvent;

namespace {

constexpr int kGamer = 11;

}  // namespace

// Where each order takes a member, from a given state and situation.
TEST_F(MemberTest, RoutesEachOrderByItsClassAndTheMembersSituation) {
    enum class Situation { Calm, Stressed, InConflict };
    struct Case {
        const char* name;
        const char* from;
        Situation situation;
        // A function and not a ready event, because task() looks its row up in the loaded tables,
        // and these are in place only once the case has started its club.
        std::function<core::BaseEventPtr()> order;
        const char* expected;
        // Whether the target state must have received the order's values; when false, that is
        // simply not checked.
        bool injected;
        const char* logLine;
    };
    // The same order can end differently: a rest task is ignored in Relax but a sleep task is not,
    // and a conflict turns training into a discussion but lets the meal through. The last case
    // keeps its state because nothing is bound to that event.
    const Case cases[] = {
        {"relax keeps a rest task", "Relax", Situation::Calm, [] { return task("team_rest"); },
         "Relax", false, "Ignoro el teamtask porque estoy en relax"},
        {"a speech keeps a rest task", "StaffSpeech", Situation::Calm,
         [] { return task("team_rest"); }, "StaffSpeech", false,
         "Ignoro el teamtask porque estoy en relax"},
        {"relax takes the sleep task", "Relax", Situation::Calm, [] { return task("team_sleep"); },
         "TeamTask", true, nullptr},
        {"a stressed member disobeys training", "Idle", Situation::Stressed,
         [] { return task("team_communication"); }, "SpecialMoodDisobeing", true, nullptr},
        {"a started conflict turns a task into the discussion", "Idle", Situation::InConflict,
         [] { return task("team_communication"); }, "Discussion", true, nullptr},
        {"the meal is taken even in a conflict", "Idle", Situation::InConflict,
         [] { return task("team_eat"); }, "TeamTask", true, nullptr},
        {"a stop changes no state", "TeamTask", Situation::Calm,
         [] { return std::make_shared<house::TMStopTeamTaskEvent>(); }, "TeamTask", false, nullptr},
        {"an idle order ends a walk", "GoTo", Situation::Calm,
         [] { return std::make_shared<house::TMIdleEvent>(); }, "Idle", false, nullptr},
        {"the match is entered without its order", "Idle", Situation::Calm,
         [] { return std::make_shared<house::TMPlayMatchEvent>(); }, "TeamPlayMatch", false,
         nullptr},
        {"the office meeting", "TeamTask", Situation::Calm,
         [] {
             return std::make_shared<house::TMMettingOfficeEvent>(
                 true, house::CEOMeetingType::DISCUSSION);
         },
         "OfficeMeeting", true, nullptr},
        {"a conflict set by the tables", "Idle", Situation::Calm,
         [] { return std::make_shared<DB::TMStartDiscussionEvent>(); }, "Discussion", true,
         nullptr},
        {"leaving the house", "Idle", Situation::Calm,
         [] { return std::make_shared<house::TMLeaveHomeEvent>(0.5f); }, "OutFromHome", true,
         nullptr},
        {"an order no state is bound to", "TeamTask", Situation::Calm,
         [] { return std::make_shared<house::TMEndMatchCelebrateEvent>(true); }, "TeamTask", false,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startMembers({{kGamer, kClub, 1}});
        if (c.situation == Situation::Stressed) setMood(kGamer, "Stressed");
        // The start date alone marks the conflict. The mood is left as it is, so the discussion
        // cannot be put down to a special mood.
        if (c.situation == Situation::InConflict)
            memberOf(kGamer)->MyState()->conflict_start_date = 3;
        putIn(kGamer, c.from);
        // Opened after the start state was forced, so the log holds what the order itself caused.
        engine::LogCapture log;
        core::BaseEventPtr order = c.order();
        memberOf(kGamer)->ManageEvent(order);
        EXPECT_EQ(stateOf(kGamer), c.expected);
        // The saved state must match after each order, including those that leave the member where
        // he was.
        EXPECT_EQ(memberOf(kGamer)->transformSaveState->StateMachine.str(), c.expected);
        if (c.injected) {
            // Some states copy what they need from the order into their own fields, so each of
            // these types is checked by its fields. A TMState_Named keeps the event itself, and
            // there the very same object is expected.
            house::TMState_Base* state = memberOf(kGamer)->GetState(c.expected);
            if (auto* teamTask = dynamic_cast<house::TMState_TeamTask*>(state)) {
                // Compares pointers: the state shares the task of the order and does not hold a
                // copy.
                EXPECT_EQ(teamTask->teamTaskDB,
                          std::static_pointer_cast<house::TMTeamTaskEvent>(order)->teamTask);
            } else if (auto* meeting = dynamic_cast<house::TMState_OfficeMeeting*>(state)) {
                EXPECT_TRUE(meeting->isCeo);
                EXPECT_EQ(meeting->meetingType, house::CEOMeetingType::DISCUSSION);
            } else if (auto* away = dynamic_cast<house::TMState_OutFromHome*>(state)) {
                EXPECT_FLOAT_EQ(away->duration, 0.5f);
            } else if (auto* shell = named(kGamer, c.expected)) {
                EXPECT_EQ(shell->injectedEvent, order);
            }
        }
        if (c.logLine) {
            EXPECT_TRUE(log.contains(c.logLine));
        }
    }
}

TEST_F(MemberTest, TwoTeamTasksLeaveAndReenterTheStateWithoutDoublingItsHandlers) {
    startMembers({{kGamer, kClub, 1}});
    auto* bus = core::GameMode_EventManager::Instance();
    memberOf(kGamer)->ManageEvent(task("team_rest"));
    // Counted while the member is in TeamTask for the first time, as the figure to return to.
    size_t ticksAfterFirst = bus->listenerCount<core::TimeTickEvent>();
    // Created after the first order, so it sees just the change from TeamTask to TeamTask.
    EventRecorder<core::TMChangeStateEvent> changes;
    engine::LogCapture log;

    memberOf(kGamer)->ManageEvent(task("team_rest"));

    EXPECT_EQ(stateOf(kGamer), "TeamTask");
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].oldState, "TeamTask");
    EXPECT_EQ(changes.events[0].newState, "TeamTask");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "exit state is the same as the new state"));
    // An equal count means that leaving took the tick handler off before entering put it on again.
    // If it did not, the second task would hear each tick twice.
    EXPECT_EQ(bus->listenerCount<core::TimeTickEvent>(), ticksAfterFirst);
}

// Kept as it is: an order that is not forced is refused by a locked state and, unless it is a
// story change, lost.
TEST_F(MemberTest, ALockedStateRefusesAQueuedSleepButStillHearsIt) {
    startMembers({{kGamer, kClub, 1}});
    memberOf(kGamer)->ManageEvent(task("team_rest"));
    // Locked after the task was entered, because a locked state refuses changes that are not
    // forced.
    memberOf(kGamer)->GetState("TeamTask")->setLocked(true);
    engine::LogCapture log;

    // The outer order asks for Idle and carries the sleep to follow it, which is why the refusal
    // in the log names Idle and not the sleep.
    memberOf(kGamer)->ManageEvent(
        std::make_shared<house::TMIdleQueueStateEvent>(std::make_shared<house::TMSleepEvent>()));

    EXPECT_EQ(stateOf(kGamer), "TeamTask");
    EXPECT_TRUE(log.contains("State TeamTask is LOCKED so no change to : Idle"));
    // The sleep does not stay behind in the queue, so unlocking the state later would not bring it
    // back.
    EXPECT_TRUE(memberOf(kGamer)->StateMachine()->stateQueue().empty());
}
