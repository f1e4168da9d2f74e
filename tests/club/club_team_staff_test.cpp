/*
 * Checks hiring, firing and temporary staff of the club team, along with the grade, cost and
 * sprite path derived from a staff row. addStaff writes a row, and HireStaff turns it into a
 * character, sets the row's team and, when its second argument is true, enters him under his type.
 * A type holds one hired member at a time, and temporary staff are looked up apart from the hired
 * ones. Recorded events, the story's action list and the log show the side effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "club/house/team_task_events.h"
#include "club/team_state_fixture.h"
#include "data/characters/character_bio.h"

using club::CEOStaffHiredFiredEvent;
using club::CEOStaffType;
using club::GameMode_CEOTeam;

namespace {

using ClubStaffTest = TeamStateTest;

TEST_F(ClubStaffTest, QualityGrades) {
    struct Case {
        float quality;
        int grade;
    };
    // The values sit on the edge of a grade: 39.9 is still grade 1, while 40 is already 2.
    const Case cases[] = {{15, 1}, {39.9f, 1}, {40, 2}, {100, 5}};
    int character = 40;
    for (const Case& c : cases) {
        // Each round hires a new character as coach, who replaces the one before, so the grade
        // read next belongs to this row.
        team->HireStaff(addStaff(++character, "Coach", c.quality), true);
        EXPECT_EQ(team->GetStaffQuality(CEOStaffType::Coach), c.grade) << c.quality;
    }
    // With nobody hired for the type the grade is 0, below the lowest grade of a real member.
    EXPECT_EQ(team->GetStaffQuality(CEOStaffType::Marketing), 0);
}

TEST_F(ClubStaffTest, FiringCostRoundsHalvesToEven) {
    struct Case {
        float salary;
        int cost;
    };
    // The cost is 30 percent of the salary. 5 gives 1.5 and rounds to 2, 15 gives 4.5 and rounds
    // to 4; rounding halves up would make the last one 5.
    const Case cases[] = {{1000, 300}, {5, 2}, {15, 4}};
    for (const Case& c : cases) {
        DB::CCeo_Staff_State row;
        row.salary = c.salary;
        EXPECT_EQ(GameMode_CEOTeam::GetFireStaffCost(row), c.cost) << c.salary;
    }
}

TEST_F(ClubStaffTest, TextLookUpIgnoresCase) {
    team->HireStaff(addStaff(40, "Coach"), true);
    for (const char* text : {"coach", "COACH", "Coach"})
        EXPECT_NE(team->GetStaffByType(std::string(text)), nullptr) << text;
    EXPECT_EQ(team->GetStaffByType(std::string("janitor")), nullptr);
    // The flag asks for temporary staff, and the hired coach does not count as such.
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Coach, true), nullptr);
}

TEST_F(ClubStaffTest, HiringSetsTheTeamRaisesEventsAndReplacesTheEntry) {
    // Two hiring tasks are open, but nobody is hired for marketing, so coach actions are the ones
    // expected below.
    story->inProgress = {"TASK_HIRE_COACH", "TASK_HIRE_MKT"};
    EventRecorder<CEOStaffHiredFiredEvent> hired;
    auto first = addStaff(40, "Coach");
    auto second = addStaff(41, "Coach");
    auto* a = team->HireStaff(first, true);
    auto* b = team->HireStaff(second, true);
    team->HireStaff(addStaff(42, "Shrink"), false);
    EXPECT_EQ(first->id_team, 1);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Coach, false), b);
    EXPECT_NE(a, b);
    // Not added: in the house but not hired.
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Shrink, false), nullptr);
    // All three hires raise the event, including the shrink who was not added to the team; he
    // causes no story action, though.
    ASSERT_EQ(hired.events.size(), 3u);
    EXPECT_TRUE(hired.events[0].hired);
    EXPECT_EQ(hired.events[2].staffType, CEOStaffType::Shrink);
    EXPECT_EQ(story->actions,
              (std::vector<std::string>{"EVENT_BUTTON_COACH_HIRED", "EVENT_BUTTON_COACH_HIRED"}));

    engine::LogCapture log;
    EXPECT_EQ(team->HireStaff(nullptr, true), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "HireStaff CCeo_Staff_State NULL"));
}

TEST_F(ClubStaffTest, FiringFreesTheRowAndTheType) {
    auto row = addStaff(40, "Coach", 40, 0, 1000);
    team->HireStaff(row, true);
    EventRecorder<CEOStaffHiredFiredEvent> fired;
    engine::LogCapture log;
    team->FireStaff(row);
    // Hiring had set the row's team to 1; firing puts it back to 0 and keeps the row.
    EXPECT_EQ(row->id_team, 0);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Coach, false), nullptr);
    ASSERT_EQ(fired.events.size(), 1u);
    EXPECT_FALSE(fired.events[0].hired);
    EXPECT_EQ(fired.events[0].staffType, CEOStaffType::Coach);

    // A null row is reported as an error and the call returns, here and in the removal below.
    team->FireStaff(nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "FireStaff CCeo_Staff_State NULL"));
    team->RemoveTemporaryStaff(nullptr);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "RemoveTemporaryStaff CCeo_Staff_State NULL"));
}

TEST_F(ClubStaffTest, TemporaryStaffComesFromTheLargestHouse) {
    // The one house allows level 5 for each type, enough for the shrink below, whose quality of
    // 100 is grade 5.
    load(tableSection("Ceo_List_HousesTeams",
                      {"id", "coach_max_level", "shrink_max_level", "marketing_max_level"},
                      {{"5", "5", "5", "5"}}));
    DB::DAO::Character_Bio->save(std::make_shared<DB::CCharacter_Bio>(), true);
    // No id was chosen for the saved biography, so it is read back from the table to tie the staff
    // row to it.
    auto row = addStaff(DB::DAO::Character_Bio->fill()->front()->id.get(), "Shrink", 100);
    auto* staff = team->GenerateTemporalStaff(CEOStaffType::Shrink);
    ASSERT_NE(staff, nullptr);
    EXPECT_TRUE(staff->isTemporalStaff);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Shrink, true), staff);
    EXPECT_EQ(team->GetStaffByType(CEOStaffType::Shrink, false), nullptr);
    // A temporary member's row is given the club's team id too, so the row's team does not tell
    // him from a hired one.
    EXPECT_EQ(row->id_team, 1);
    // No coach row was added, so there is no candidate to take.
    EXPECT_EQ(team->GenerateTemporalStaff(CEOStaffType::Coach), nullptr);
}

TEST_F(ClubStaffTest, HiredStaffStartWorkingAndHearTheRelay) {
    engine::LogCapture log;
    auto* coach = team->HireStaff(addStaff(40, "Coach"), true);
    auto* marketing = team->HireStaff(addStaff(41, "Marketing"), true);
    auto* shrink = team->HireStaff(addStaff(42, "Shrink"), false);
    // Each new character is sent to work.
    for (auto* staff : {coach, marketing, shrink})
        EXPECT_EQ(staff->GetCurrentStateName(), "WorkingIdle");
    // All three are in WorkingIdle at this point, so a change to Idle shows who received the
    // event.
    team->SendEventToAllStaffMembers(std::make_shared<house::TMForceStopeEvent>());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Info, "SendEventToAllStaffMembers -> TMForceStopeEvent"));
    // Only the two hired ones hear it.
    EXPECT_EQ(coach->GetCurrentStateName(), "Idle");
    EXPECT_EQ(marketing->GetCurrentStateName(), "Idle");
    EXPECT_EQ(shrink->GetCurrentStateName(), "WorkingIdle");
}

TEST_F(ClubStaffTest, BonusSpritePath) {
    // The path joins the type's name in lower case and the grade, so Coach with 3 ends in coach_3.
    EXPECT_EQ(GameMode_CEOTeam::GetStaffBonusSprite(CEOStaffType::Coach, 3).path,
              "StaffSkills/skill_coach_3");
    EXPECT_EQ(GameMode_CEOTeam::GetStaffBonusSprite(CEOStaffType::Shrink, 1).path,
              "StaffSkills/skill_shrink_1");
}

}  // namespace
