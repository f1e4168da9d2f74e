#pragma once

// A contract negotiation in the office: the signing of a gamer from the door or the renewal of a
// club gamer, played on the salary negotiation screen; its result goes to the market and a
// closing message waits for the hub.

#include <optional>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/catalogs/negotiation_types.h"

namespace club {

class CEOState_Negotiation : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_Negotiation";

    CEOState_Negotiation() : CEOState_Base(false, 1) { CEOState_Negotiation::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    // Closes the negotiation with the market and queues the closing message. A success without
    // a contract counts as a refusal.
    void FinishNegotiation(bool canHire, const std::optional<DB::ContractInfo>& contract);

    int gamerID = 0;
    bool isRenewing = false;
};

}  // namespace club
