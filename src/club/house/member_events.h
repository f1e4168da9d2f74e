#pragma once

// The orders a club member takes through its routing, besides the task and staff orders of
// team_task_events.h and staff_events.h, and the bus event of a member's mood change.

#include <string>
#include <utility>

#include "base/club/ceo_types.h"
#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/house/staff_events.h"
#include "base/house/task_props_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/house/team_task_events.h"
#include "data/club/member_state_events.h"
#include "data/hub/table_fwd.h"
#include "engine/core/math.h"

namespace house {

using club::CEOMeetingType;

// Walk to a place.
class TMGoToEvent : public TMBaseEvent {
  public:
    TMGoToEvent(const engine::Vec3& position, const engine::Quat& rotation)
        : position(position), rotation(rotation) {}
    engine::Vec3 position;
    engine::Quat rotation;
};

// Go to bed (sent as the pending order of a queue order).
class TMSleepEvent : public TMBaseEvent {};

// Sleep with the team until the given share of the night.
class TMTeamSleepEvent : public TMBaseEvent {
  public:
    explicit TMTeamSleepEvent(float percentageFinalSleep)
        : percentageFinalSleep(percentageFinalSleep) {}
    float percentageFinalSleep;
};

// Take a day out; `substate` names the outing (a CEOMemberOutHouseType).
class TMFreeDayEvent : public TMBaseEvent {
  public:
    std::string substate;
};

// Relax; `substate` names the activity (a CEOMemberRelaxType).
class TMRelaxEvent : public TMBaseEvent {
  public:
    std::string substate;
};

// Hear a staff member's speech.
class TMStaffSpeechEvent : public TMBaseEvent {
  public:
    explicit TMStaffSpeechEvent(club::CEOStaffType staffType) : staffType(staffType) {}
    club::CEOStaffType staffType;
};

// Attend a sponsor event.
class TMTeamSponsorEventEvent : public TMBaseEvent {
  public:
    explicit TMTeamSponsorEventEvent(DB::CCeo_Sponsor_EventPtr eventState)
        : eventState(std::move(eventState)) {}
    DB::CCeo_Sponsor_EventPtr eventState;
};

// Sit on a sofa.
class TMSofaEvent : public TMBaseEvent {
  public:
    explicit TMSofaEvent(engine::Component* sofaActionsAnchor = nullptr)
        : sofaActionsAnchor(sofaActionsAnchor) {}
    engine::Component* sofaActionsAnchor;
};

// Leave the room.
class TMGetOutEvent : public TMBaseEvent {};

// The member reached the office meeting (to the staff member).
class TMOfficeMeeting_ArrivedEvent : public TMBaseEvent {};

// The staff member giving the speech has arrived (to the member).
class TMStaffSpeech_StaffArrivedEvent : public TMBaseEvent {};

// A special mood stops the member's team task.
class TMDisobeyEvent : public core::BaseEvent {};

// Go to the office meeting.
class TMMettingOfficeEvent : public core::BaseEvent {
  public:
    TMMettingOfficeEvent(bool isCeo, club::CEOMeetingType meetingType)
        : isCeo(isCeo), meetingType(meetingType) {}
    bool isCeo;
    club::CEOMeetingType meetingType;
};

// A member's mood state changed.
class CEOMemberChangedMoodEvent : public core::GameEvent {
  public:
    explicit CEOMemberChangedMoodEvent(DB::CGamer_Data_CeoPtr gamer) : gamer(std::move(gamer)) {}
    DB::CGamer_Data_CeoPtr gamer;
};

}  // namespace house
