#pragma once

// What the club team needs of the story missions: whether a mission is in progress, and the
// action and task-block notices the missions count.

#include <memory>
#include <string_view>

#include "base/club/ceo_types.h"
#include "base/ports/port_slot.h"

namespace club {

class ClubStoryPort {
  public:
    virtual ~ClubStoryPort() = default;
    // GameMode_CEOHistory.isInProgress: the mission is active and not completed.
    virtual bool isInProgress(std::string_view mission) = 0;
    // Raises CEOHistoryActionEvent(objective, amount, increment, advanceTutorial).
    virtual void historyAction(std::string_view objective, float amount, bool increment,
                               bool advanceTutorial) = 0;
    // Raises CEOHistoryBlockTasksEvent(task).
    virtual void blockTasks(CEOTimerTask task) = 0;
};

inline ClubStoryPort& clubStoryPort() {
    return base::port<ClubStoryPort>();
}

}  // namespace club
