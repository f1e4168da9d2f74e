/*
 * Runs the conflict functions of CCeo_My_TeamMembers_StateDAO on a house of three members and
 * checks what they leave in the state rows, the state machines and the moods. Each table case
 * writes its starting rows, puts the members back to Idle and Normal, acts once, then compares
 * rows and counts. The last test leaves one member in the house, so there is no partner to draw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/team_state_fixture.h"
#include "data/club/member_state.h"

using DB::CCeo_My_TeamMembers_StateDAO;
using house::CEOTeamMember;

namespace {

// The three conflict columns of a member's state row, compared as one value. Equality on the float
// is exact, which holds here because the dates used, such as 2.5 and 4.5, have exact binary forms.
struct RowState {
    float conflictStart;
    bool pendingOffice;
    bool pendingConflict;
    bool operator==(const RowState&) const = default;
};

// Lets gtest print the fields when a comparison of rows fails.
std::ostream& operator<<(std::ostream& out, const RowState& s) {
    return out << "{" << s.conflictStart << ", " << s.pendingOffice << ", " << s.pendingConflict
               << "}";
}

class TeamConflictsTest : public TeamStateTest {
  protected:
    void SetUp() override {
        TeamStateTest::SetUp();
        // The date a conflict drawn "now" must carry: the drawn-partner case expects 2.5 in both
        // rows.
        clock = startClockAt(2.5);
        // Gamers 11, 12 and 13 take positions 1, 2 and 3. They are saved before fillHouse, whose
        // members are initialised by gamer id.
        for (int id : {11, 12, 13})
            addGamer(id, id - 10);
        fillHouse({{1, 11}, {2, 12}, {3, 13}});
    }
    RowState state(int index) {
        auto row = team->GetTeamMemberByIndex(index)->MyState();
        return {row->conflict_start_date, row->pending_office, row->pending_conflict};
    }
    void setState(int index, RowState s) {
        auto row = team->GetTeamMemberByIndex(index)->MyState();
        row->conflict_start_date = s.conflictStart;
        row->pending_office = s.pendingOffice;
        row->pending_conflict = s.pendingConflict;
    }
    core::ScheduleManager* clock = nullptr;
};

TEST_F(TeamConflictsTest, StartingAndEndingDiscussions) {
    const RowState calm{0, false, false};
    struct Case {
        const char* name;
        std::vector<RowState> before;  // members 1, 2, 3
        std::function<void(club::GameMode_CEOTeam&)> act;
        std::vector<RowState> after;
        int inDiscussion;  // members sent into their discussion state
        int angry;         // members turned Angry
    };
    const std::vector<Case> cases = {
        // The story's form: member 1 the other, member 2 the angry one; both wait for the
        // office.
        {"two members",
         {calm, {0, false, true}, calm},
         [](auto& t) {
             // The 4.5 must land as start date in both rows, and member 2's pending conflict turns
             // into a pending office.
             CCeo_My_TeamMembers_StateDAO::setConflicts(t.GetTeamMemberByIndex(1),
                                                        t.GetTeamMemberByIndex(2), 4.5f, 20);
         },
         {{4.5f, true, false}, {4.5f, true, false}, calm},
         2,
         1},
        // Drawn for member 1: the shuffled first of the others (member 3) is the angry one,
        // dated now.
        {"a drawn partner",
         {calm, calm, calm},
         [](auto& t) { CCeo_My_TeamMembers_StateDAO::setConflict(t.GetTeamMemberByIndex(1)); },
         {{2.5f, true, false}, calm, {2.5f, true, false}},
         2,
         1},
        // Only a started discussion ends.
        {"ending started ones",
         {{3, true, false}, {3, true, true}, {-1, false, false}},
         [](auto&) { CCeo_My_TeamMembers_StateDAO::ResetStartedConflicts(); },
         {{0, false, false}, {3, true, true}, {-1, false, false}},
         0,
         0},
        {"two started ones",
         {{3, true, false}, calm, {1, true, false}},
         [](auto&) { CCeo_My_TeamMembers_StateDAO::ResetStartedConflicts(); },
         {calm, calm, calm},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) {
            // The cases share one house, so all three rows are written anew each time.
            setState(i + 1, c.before[static_cast<size_t>(i)]);
            CEOTeamMember* member = team->GetTeamMemberByIndex(i + 1);
            // Without this, members 1 and 2 would still be in Discussion from the first case and
            // spoil the zero counts of the later ones. The mood below is put back for the same
            // reason.
            member->StateMachine()->ChangeState("Idle", core::StateChangeReason::ACTION, true);
            member->GamerDataCEO->Mood_State = "Normal";
        }
        c.act(*team);
        int inDiscussion = 0, angry = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(state(i + 1), c.after[static_cast<size_t>(i)]) << "member " << i + 1;
            CEOTeamMember* member = team->GetTeamMemberByIndex(i + 1);
            inDiscussion += member->GetCurrentStateName() == "Discussion";
            angry += member->Mood_State() == DB::ClubMember::MoodState::Angry;
        }
        EXPECT_EQ(inDiscussion, c.inDiscussion);
        EXPECT_EQ(angry, c.angry);
    }
}

TEST_F(TeamConflictsTest, AloneInTheHouseNoConflictStarts) {
    // Replaces the whole member map from SetUp, leaving member 1 alone.
    fillHouse({{1, 11}});
    engine::LogCapture log;
    CCeo_My_TeamMembers_StateDAO::setConflict(team->GetTeamMemberByIndex(1));
    EXPECT_TRUE(log.containsPart("No other member in the house for a conflict"));
    // The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(state(1), (RowState{0, false, false}));
}

}  // namespace
