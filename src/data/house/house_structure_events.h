#pragma once

// Bus events of the house structures.

#include <memory>

#include "base/events/game_event.h"
#include "data/hub/table_fwd.h"

namespace house {

// A structure broke, was repaired or was evolved.
class CEOStructureChangeStateEvent : public core::GameEvent {
  public:
    CEOStructureChangeStateEvent(bool broken, bool repair, bool upgrade,
                                 DB::CCeo_List_Team_TasksPtr teamTask)
        : broken(broken), repair(repair), upgrade(upgrade), teamTask(std::move(teamTask)) {}
    bool broken;
    bool repair;
    bool upgrade;
    DB::CCeo_List_Team_TasksPtr teamTask;
};

// The structure of a task gained a level (an upgrade step or an evolution).
class CEOStructureLevelUpEvent : public core::GameEvent {
  public:
    explicit CEOStructureLevelUpEvent(DB::CCeo_List_Team_TasksPtr teamTask)
        : teamTask(std::move(teamTask)) {}
    DB::CCeo_List_Team_TasksPtr teamTask;
};

}  // namespace house
