#pragma once

// The manager's hub during a season: on every entry it looks for the first thing that needs the
// player and leads there; with nothing pending it starts the clock.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"

namespace core {
class SceneLoadedEvent;
}

namespace club {

class CEOState_Idle : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_Idle";
    // What the club's last match left for the hub: 0 nothing, a league id after a league match,
    // -1 after a story match.
    static inline int afterMatchLeagueId = 0;

    CEOState_Idle() : CEOState_Base(true, 1) { CEOState_Idle::Reset(); }
    ~CEOState_Idle() override;
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;

    // The club's match is due: the timer's task is the match and it is less than half a day away.
    static bool checkTeamMatchReady();
    static bool checkSponsorEventReady();

    void OnSceneLoaded(core::SceneLoadedEvent& e);

    // The alert last taken from the controller's queue on entry.
    CEOShowAlertEventPtr pendingAlertEvent;

  private:
    // The entry steps up to the first that leads away; true when one did.
    bool leadAway();
    bool leadToNegotiation();
    void listenToSceneLoaded(bool listen);
    bool listening_ = false;
};

}  // namespace club
