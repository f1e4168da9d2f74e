#pragma once

// What the club team needs of the story missions until they are built: whether a mission is in
// progress, and the action and task-block notices the missions count.

#include <memory>
#include <string_view>

#include "base/club/ceo_types.h"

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

class NotBuiltClubStoryPort : public ClubStoryPort {
  public:
    bool isInProgress(std::string_view mission) override;
    void historyAction(std::string_view objective, float amount, bool increment,
                       bool advanceTutorial) override;
    void blockTasks(CEOTimerTask task) override;
};

// The installed port, or the NotBuilt one; never none.
ClubStoryPort& clubStoryPort();
// None puts the NotBuilt implementation back.
void installClubStoryPort(std::shared_ptr<ClubStoryPort> port);

}  // namespace club
