#pragma once

// A renewal at the manager's desk: the gamer waits at the desk while the salary negotiation
// screen runs; an accepted renewal goes to the market and a closing message waits for the hub.

#include <optional>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/catalogs/negotiation_types.h"

namespace club {

class CEOState_Renew : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_Renew";

    CEOState_Renew() : CEOState_Base(false, 1) { CEOState_Renew::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    void FinishNegotiation(bool canHire, const std::optional<DB::ContractInfo>& contract);

    int gamerID = 0;
    // Whether the gamer's character was spawned at the desk.
    bool social = false;
};

}  // namespace club
