#include <memory>

#include "club/flow/ceo_state_office_metting.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_weekly_events_manager.h"
#include "club/house/individual_task_fixture.h"
#include "club/house/service_areas.h"
#include "data/club/member_state.h"
#include "engine/world/animator.h"

// The whole way of a member in trouble, headless: stressed by the weekly deck he leaves the
// club's task to sit out his mood, is called to the office where the manager (the real staff
// member) listens to him, relaxes as the manager decides, and with his mood healed goes back to
// the club's task.
TEST_F(IndividualTaskTest, AStressedMemberFromTheDeckIsHeardInTheOfficeRelaxesAndRejoinsTheTask) {
    using club::CEOTimerTask;
    startHouse(1);
    useRealStaff();
    house::CEOStaffMember* ceo = hireStaff("CEO");
    ASSERT_TRUE(ceo);
    ceo->ManageEvent(std::make_shared<house::TMStaffWorkingIdleEvent>());
    timer->ChangeCurrentTask(CEOTimerTask::TeamIniciative);
    ASSERT_EQ(stateOf(11), "TeamTask");

    auto row = memberOf(11)->MyState();
    row->weekly_event_pending = "STRESSED";
    row->weekly_event_date = clock->GetTime() - 0.1f;
    house::CEOWeeklyEventsManager::Instance()->hasToShowTeamMemberEventPopup();
    EXPECT_EQ(memberOf(11)->Mood_State(), DB::ClubMember::MoodState::Stressed);
    EXPECT_TRUE(row->pending_office);
    ASSERT_EQ(stateOf(11), "SpecialMoodDisobeing");
    idleStarts(11);
    tick();
    EXPECT_EQ(stateOf(11), "SpecialMoodDisobeing");

    club::CEOState_OfficeMetting office;
    office.InjectValues(std::make_shared<club::CEOStartMettingEvent>(
        memberOf(11), club::CEOMeetingType::SPECIAL_MOOD));
    office.OnEnter();
    ASSERT_EQ(stateOf(11), "OfficeMeeting");
    idleStarts(11);
    EXPECT_TRUE(ceo->Animator()->getBool("CEO_LISTEN"));
    EXPECT_EQ(memberOf(11)->Animator()->getInteger("meet_mood_state_is"), 4);

    // The manager sends him to relax for an hour, enough to heal his mood; the meeting ends.
    giveTask(11, CEOTimerTask::INDIVIDUAL_Relax, 60, 100, "Music");
    ASSERT_EQ(stateOf(11), "Relax");
    office.OnExit();
    EXPECT_FALSE(ceo->Animator()->getBool("CEO_LISTEN"));
    EXPECT_FALSE(row->pending_office);
    EXPECT_EQ(stateOf(11), "Relax");
    EXPECT_TRUE(mode->GetMettingOfficeArea()->getAnchorAFree());

    idleStarts(11);
    for (int i = 0; i < 11; ++i)
        tick();
    EXPECT_EQ(stateOf(11), "Relax");
    tick();
    EXPECT_EQ(memberOf(11)->Mood_State(), DB::ClubMember::MoodState::Normal);
    EXPECT_EQ(stateOf(11), "TeamTask");
    EXPECT_EQ(memberOf(11)->storedNextIndividualTask, CEOTimerTask::None);
}
