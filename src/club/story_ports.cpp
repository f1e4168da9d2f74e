/*
 * Lets the club team ask about missions and report progress by name, without knowing the story's
 * enums. Queries go directly to the story mode, while actions and task blocks are sent as events
 * on the bus.
 */
#include "club/story_ports.h"

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "data/club/ceo_history_events.h"
#include "engine/core/log.h"

namespace club {

bool StoryMissionsForTeam::isInProgress(std::string_view mission) {
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    auto name = parseEnum<DB::CEOMissions>(mission);
    // An unknown name is not logged here, unlike in historyAction; it just answers false.
    return history && name && history->isInProgress(*name);
}

void StoryMissionsForTeam::historyAction(std::string_view objective, float amount, bool increment,
                                         bool advanceTutorial) {
    auto name = parseEnum<DB::CEOMissionObjective>(objective);
    // The event needs an enum value, so an unknown name has to stop here, before anything is
    // triggered.
    if (!name) {
        engine::Log::error("No mission objective " + std::string(objective));
        return;
    }
    core::GameMode_EventManager::TriggerEvent(
        CEOHistoryActionEvent(*name, amount, increment, advanceTutorial));
}

void StoryMissionsForTeam::blockTasks(CEOTimerTask task) {
    core::GameMode_EventManager::TriggerEvent(CEOHistoryBlockTasksEvent(task));
}

}  // namespace club
