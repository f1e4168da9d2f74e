#include "club/club_story_port.h"

#include <string>

#include "engine/core/log.h"

namespace club {
namespace {

// A function-local static is built on first use, so the slot is ready whenever it is first asked
// for.
std::shared_ptr<ClubStoryPort>& installed() {
    static std::shared_ptr<ClubStoryPort> port = std::make_shared<NotBuiltClubStoryPort>();
    return port;
}

}  // namespace

bool NotBuiltClubStoryPort::isInProgress(std::string_view mission) {
    engine::Log::error("NOT BUILT: GameMode_CEOHistory.isInProgress " + std::string(mission));
    return false;
}

void NotBuiltClubStoryPort::historyAction(std::string_view objective, float, bool, bool) {
    engine::Log::error("NOT BUILT: CEOHistoryActionEvent " + std::string(objective));
}

void NotBuiltClubStoryPort::blockTasks(CEOTimerTask task) {
    engine::Log::error("NOT BUILT: CEOHistoryBlockTasksEvent " + enumName(task));
}

ClubStoryPort& clubStoryPort() {
    return *installed();
}

void installClubStoryPort(std::shared_ptr<ClubStoryPort> port) {
    // The slot lets go of the former port here, so a reference from clubStoryPort() must not be
    // kept across an install.
    installed() = port ? std::move(port) : std::make_shared<NotBuiltClubStoryPort>();
}

}  // namespace club
