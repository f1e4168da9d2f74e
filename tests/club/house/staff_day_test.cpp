/*
 * Plays parts of a working day for the coach and the CEO: meals that send them to rest or back to
 * work, and the CEO's meeting with another club. The tests drive time by hand, through timer
 * tasks, counted frames and clock ticks, then read state, position, visibility and saved row. An
 * order changes the state at once, but the move that belongs to it often waits for the idle
 * animation, which a frame of the fixture triggers. Checks before and after a frame can therefore
 * differ on purpose.
 */
#include <memory>
#include <string>

#include "base/util/extensions.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/member_events.h"
#include "club/house/staff_animator_controllers.h"
#include "club/house/staff_fixture.h"
#include "core/events/time_events.h"
#include "core/scene/scene_loaded_event.h"
#include "data/club/member_transform.h"
#include "data/club/team_relation.h"

using club::CEOTimerTask;

namespace {

// The idTeam of the relation row loaded below; the staff rows themselves belong to team 7.
constexpr int kRival = 8;

class StaffDayTest : public StaffTest {
  protected:
    // Dinner and breakfast: the timer's meal, then the frames in which the idle animation begins
    // and, for those who walk out, the walk out ends.
    void meal() {
        // Dinner and breakfast are the same task. What it does depends on the member: one at work
        // goes to TeamSleep, one in TeamSleep returns to WorkingIdle, and one out of the house
        // stays out.
        timer->ChangeCurrentTask(CEOTimerTask::TeamEat);
        frames(12);
    }
    void tickAt(double days) {
        // The clock is set first because the event carries its current date. Days count from the
        // start date, so 100.75 is 18:00 on day 100.
        clock->setCurrentDate(core::GameDate::startDate().addDays(days));
        core::GameMode_EventManager::TriggerEvent(core::TimeTickEvent(clock->CurrentDate()));
    }
};

TEST_F(StaffDayTest, AtDinnerTheCoachWalksOutAndTheCEOGoesToBedAtBreakfastBothWorkAgain) {
    loadStaff();
    startStaff();
    seat(kCoach);
    seat(kCEO);
    ASSERT_EQ(stateOf(kCoach), "WorkingIdle");
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(2, 0, 2));
    EXPECT_EQ(positionOf(kCEO), engine::Vec3(1, 0, 1));

    meal();
    EXPECT_EQ(stateOf(kCoach), "TeamSleep");
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(4, 0, 4));
    // The coach has left the house, so its object is switched off at the bed point (4, 0, 4),
    // while the CEO stays visible in its bed.
    EXPECT_FALSE(staff(kCoach)->gameObject().activeSelf());
    EXPECT_EQ(stateOf(kCEO), "TeamSleep");
    EXPECT_EQ(positionOf(kCEO), engine::Vec3(3, 0, 3));
    EXPECT_TRUE(staff(kCEO)->gameObject().activeSelf());
    EXPECT_EQ(staff(kCEO)->Animator()->currentState(), "ceoStaff_sleep_idle");

    meal();
    for (int id : {kCoach, kCEO}) {
        EXPECT_EQ(stateOf(id), "WorkingIdle") << id;
        EXPECT_TRUE(staff(id)->gameObject().activeSelf()) << id;
        // The saved row must follow the state, since a reload restores the member from it.
        EXPECT_EQ(staff(id)->transformSaveState->StateMachine.str(), "WorkingIdle") << id;
    }
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(2, 0, 2));
    EXPECT_EQ(positionOf(kCEO), engine::Vec3(1, 0, 1));
    EXPECT_EQ(staff(kCoach)->Animator()->currentState(), "coachstaff_chat_idle");
}

TEST_F(StaffDayTest, WithoutABedTheStaffMemberStaysWhereItIs) {
    loadStaff();
    startStaff();
    seat(kCoach);
    // Removed after seating, so the coach is at (2, 0, 2) when the meal looks for a bed. The state
    // still changes, but the coach is neither moved nor hidden.
    bedroom->SeatCoach.reset();
    engine::LogCapture log;

    meal();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NO BED or EXIT for Coach"));
    EXPECT_EQ(stateOf(kCoach), "TeamSleep");
    EXPECT_EQ(positionOf(kCoach), engine::Vec3(2, 0, 2));
    EXPECT_TRUE(staff(kCoach)->gameObject().activeSelf());
}

// A meeting with club 8: the CEO walks out, stays away half a day and comes back to work.
class CEOMeetingTest : public StaffDayTest {
  protected:
    // Loads the staff with a relation row whose meeting count is 0, so a finished meeting shows as
    // 1.
    void SetUp() override {
        StaffDayTest::SetUp();
        loadStaff(tableSection("Ceo_Team_Relation", {"id", "idTeam", "amount", "week_meetings"},
                               {{"1", std::to_string(kRival), "50", "0"}}));
    }
    DB::CCeo_Team_RelationPtr relation() { return DB::DAO::Ceo_Team_Relation->getByidTeam(kRival); }
};

TEST_F(CEOMeetingTest, TheReturnTimeIsSetAtTheWalkOutAndTheTickThenEndsTheMeeting) {
    startStaff(100.25);
    seat(kCEO);
    house::CEOStaffMember* ceo = staff(kCEO);

    DB::CCeo_Team_RelationDAO::performMeeting(kRival);
    EXPECT_EQ(stateOf(kCEO), "OutFromHome");
    EXPECT_TRUE(ceo->IsBusy());
    // The return time is still unset: it is worked out when the walk out begins, not when the
    // meeting is ordered.
    EXPECT_FLOAT_EQ(ceo->getDurationOutFromHome(), 0);

    frames(1);
    // Despite its name the value is a date, not a length: start 100.25 plus the 12 hours of the
    // balance table, half a day, gives 100.75.
    EXPECT_FLOAT_EQ(ceo->getDurationOutFromHome(), 100.75f);
    EXPECT_EQ(positionOf(kCEO), engine::Vec3(0, 0, -9));
    // With the frame above this makes 12, enough for the walk out to end and the CEO to be hidden.
    frames(11);
    EXPECT_FALSE(ceo->gameObject().activeSelf());

    // Just short of 100.75, so the CEO stays away and the meeting is not yet counted.
    tickAt(100.7);
    EXPECT_EQ(stateOf(kCEO), "OutFromHome");
    EXPECT_EQ(relation()->week_meetings, 0);

    tickAt(100.75);
    EXPECT_EQ(stateOf(kCEO), "WorkingIdle");
    EXPECT_EQ(relation()->week_meetings, 1);
    EXPECT_FALSE(ceo->IsBusy());
    EXPECT_TRUE(ceo->gameObject().activeSelf());
    EXPECT_EQ(ceo->Animator()->currentState(), house::kHouseEntryState);
    // The CEO comes back through the entry animation and reaches its place (1, 0, 1) once that has
    // given way to idle.
    frames(2);
    EXPECT_EQ(positionOf(kCEO), engine::Vec3(1, 0, 1));
}

TEST_F(CEOMeetingTest, ACEOAwayAtDinnerStaysOutAndBackByBreakfastGoesToSleepThen) {
    // Leaving at 100.5 for half a day means a return at 101.0, so the dinner below finds the CEO
    // out and the tick at 101.1 brings it back.
    startStaff(100.5);
    seat(kCEO);
    DB::CCeo_Team_RelationDAO::performMeeting(kRival);
    frames(12);

    meal();
    EXPECT_EQ(stateOf(kCEO), "OutFromHome");

    tickAt(101.1);
    frames(2);
    ASSERT_EQ(stateOf(kCEO), "WorkingIdle");
    meal();
    EXPECT_EQ(stateOf(kCEO), "TeamSleep");
    meal();
    EXPECT_EQ(stateOf(kCEO), "WorkingIdle");
}

TEST_F(CEOMeetingTest, ACEOReloadedWhileAwayStaysHiddenAndBusyAndComesBackOnTime) {
    // The saved row has to be loaded before startStaff, because members take up their saved state
    // as they are created.
    loadStaff(tableSection("Ceo_My_TeamMember_Transform",
                           {"id", "StateMachine", "ReturnTime", "Position"},
                           {{std::to_string(kCEO), "OutFromHome", "100.75",
                             core::Extensions::GetSaveString(engine::Vec3(0, 0, -9))}}) +
              tableSection("Ceo_Team_Relation", {"id", "idTeam", "amount", "week_meetings"},
                           {{"1", std::to_string(kRival), "50", "0"}}));
    startStaff(100.5);
    house::CEOStaffMember* ceo = staff(kCEO);
    engine::LogCapture log;

    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    EXPECT_EQ(stateOf(kCEO), "OutFromHome");
    EXPECT_TRUE(ceo->IsBusy());
    EXPECT_FALSE(ceo->gameObject().activeSelf());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "OnSceneLoadedEvent hastohode True"));
    // The coach, not busy, goes to work.
    EXPECT_EQ(stateOf(kCoach), "WorkingIdle");

    frames(1);
    // The saved return time is kept. Starting the absence afresh at 100.5 would have given 101.0.
    EXPECT_FLOAT_EQ(ceo->getDurationOutFromHome(), 100.75f);
    tickAt(100.75);
    EXPECT_EQ(stateOf(kCEO), "WorkingIdle");
    EXPECT_FALSE(ceo->IsBusy());
    EXPECT_TRUE(ceo->gameObject().activeSelf());
}

TEST_F(StaffDayTest, AStopWhileListeningKeepsTheCEOWorkingAndASecondSendsItToIdle) {
    loadStaff();
    startStaff(100.25);
    seat(kCEO);
    house::CEOStaffMember* ceo = staff(kCEO);
    engine::LogCapture log;

    ceo->ManageEvent(std::make_shared<house::TMOfficeMeeting_ArrivedEvent>());
    EXPECT_TRUE(ceo->Animator()->getBool("CEO_LISTEN"));
    // The 06:00 in the message is the clock's 100.25, a quarter of a day past midnight.
    EXPECT_TRUE(log.contains("SOY EL CEO NPC_StaffMember_Boss y estoy REUNIDO Y ESCUCHANDO 06:00"));

    // The first stop is used up by ending the listening; with nothing left to interrupt, the
    // second takes the CEO out of work.
    ceo->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_EQ(stateOf(kCEO), "WorkingIdle");
    EXPECT_FALSE(ceo->Animator()->getBool("CEO_LISTEN"));
    EXPECT_TRUE(log.contains("SOY EL CEO NPC_StaffMember_Boss y DEJO DE ESCUCHAR 06:00"));

    ceo->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    EXPECT_EQ(stateOf(kCEO), "Idle");
}

}  // namespace
