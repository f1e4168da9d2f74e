#pragma once

// Actor events that send the house's members and staff to the club's tasks.

#include <memory>

#include "core/state/base_event.h"
#include "data/club/team_tasks.h"
#include "house/staff_events.h"

namespace house {

// Start that team task.
class TMTeamTaskEvent : public TMBaseEvent {
  public:
    explicit TMTeamTaskEvent(std::shared_ptr<DB::CCeo_List_Team_Tasks> teamTask)
        : teamTask(std::move(teamTask)) {}
    std::shared_ptr<DB::CCeo_List_Team_Tasks> teamTask;
};

// Go to the match.
class TMPlayMatchEvent : public TMBaseEvent {};

// Stop the current task at once.
class TMForceStopeEvent : public TMBaseEvent {};

}  // namespace house
