/*
 * Turns a state name into a new state object by comparing it with the Name of one built class
 * after another. The first match returns at once, and a name that matches none falls through to a
 * TMState_Named shell, so the result is never null.
 */
#include "club/house/member_state_factory.h"

#include "club/house/member_states.h"
#include "club/house/tm_state_discussion.h"
#include "club/house/tm_state_free_day.h"
#include "club/house/tm_state_idle.h"
#include "club/house/tm_state_movement.h"
#include "club/house/tm_state_office_meeting.h"
#include "club/house/tm_state_out_from_home.h"
#include "club/house/tm_state_play_match.h"
#include "club/house/tm_state_relax.h"
#include "club/house/tm_state_special_mood_disobeing.h"
#include "club/house/tm_state_staff_speech.h"
#include "club/house/tm_state_team_event.h"
#include "club/house/tm_state_team_sleep.h"
#include "club/house/tm_state_team_task.h"
#include "club/house/tm_state_team_train.h"

namespace house {

// The comparison is exact, including upper and lower case. Each call builds a fresh object that
// the caller owns, so two members ordered into the same state do not share its fields.
std::unique_ptr<TMState_Base> makeMemberState(const std::string& name) {
    // The team task, idle and movement states.
    if (name == TMState_TeamTask::Name) return std::make_unique<TMState_TeamTask>();
    if (name == TMState_Idle::Name) return std::make_unique<TMState_Idle>();
    if (name == TMState_GoTo::Name) return std::make_unique<TMState_GoTo>();
    if (name == TMState_Sleep::Name) return std::make_unique<TMState_Sleep>();
    if (name == TMState_Sofa::Name) return std::make_unique<TMState_Sofa>();
    if (name == TMState_GetOut::Name) return std::make_unique<TMState_GetOut>();
    // The team activity states.
    if (name == TMState_PlayMatch::Name) return std::make_unique<TMState_PlayMatch>();
    if (name == TMState_TeamTrain::Name) return std::make_unique<TMState_TeamTrain>();
    if (name == TMState_TeamEvent::Name) return std::make_unique<TMState_TeamEvent>();
    if (name == TMState_TeamSleep::Name) return std::make_unique<TMState_TeamSleep>();
    // The individual task states.
    if (name == TMState_Relax::Name) return std::make_unique<TMState_Relax>();
    if (name == TMState_FreeDay::Name) return std::make_unique<TMState_FreeDay>();
    if (name == TMState_OutFromHome::Name) return std::make_unique<TMState_OutFromHome>();
    if (name == TMState_StaffSpeech::Name) return std::make_unique<TMState_StaffSpeech>();
    // The mood and office states.
    if (name == TMState_SpecialMoodDisobeing::Name)
        return std::make_unique<TMState_SpecialMoodDisobeing>();
    if (name == TMState_Discussion::Name) return std::make_unique<TMState_Discussion>();
    if (name == TMState_OfficeMeeting::Name) return std::make_unique<TMState_OfficeMeeting>();
    // A misspelt or empty name also ends here and raises no error: "Foo" gives a shell whose
    // GetName() returns "Foo" and which merely stores the order injected into it. A new state
    // class therefore needs its own comparison above this line, or its name keeps producing the
    // shell.
    return std::make_unique<TMState_Named>(name);
}

}  // namespace house
