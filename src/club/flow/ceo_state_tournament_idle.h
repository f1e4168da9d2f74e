#pragma once

// The manager's hub at a tournament venue: the competition screen, the next match, the
// after-match cinematic and the way home or on to the next stage.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"

namespace core {
class DisableScreenEvent;
class SceneLoadedEvent;
}  // namespace core

namespace club {

class CEOState_TournamentIdle : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_TournamentIdle";
    // The tournament match just played, or -1; the match engine sets it.
    static inline int lastMatchId = -1;

    CEOState_TournamentIdle() : CEOState_Base(false, 1) { CEOState_TournamentIdle::Reset(); }
    ~CEOState_TournamentIdle() override;
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override;

    void leaveTournament();
    void OnSceneLoadedEvent(core::SceneLoadedEvent&) {}
    void OnCloseScreenEvent(core::DisableScreenEvent&) {}

    static void resetStatics() { lastMatchId = -1; }

  private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace club
