/*
 * Collects match log lines from the event manager into a list, listening from Init until the
 * object is destroyed.
 */
#include "debug/match/ceo_match_mode_controller.h"

#include "base/events/event_manager.h"

namespace debug {

engine::Routine CEOMatchModeController::Init() {
    logs.clear();
    // Guards against a second registration when Init runs again, which would store each line
    // twice; the old lines are cleared either way.
    if (!listening_) {
        core::GameMode_EventManager::AddListener<CEOTEST_MatchLog>(
            this, &CEOMatchModeController::OnMatchLog);
        listening_ = true;
    }
    co_await engine::nextFrame();
}

void CEOMatchModeController::OnMatchLog(CEOTEST_MatchLog& e) {
    logs.push_back(e.logText);
}

void CEOMatchModeController::onDestroy() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<CEOTEST_MatchLog>(
        this, &CEOMatchModeController::OnMatchLog);
    listening_ = false;
}

}  // namespace debug
