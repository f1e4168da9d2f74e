#pragma once

// People at the club's door: the gamers whose negotiation is due today, seated at the waiting
// area with their options, or a special character at its anchor. The player's choice sends a
// gamer away, starts his negotiation, or starts the special character's talk.

#include <optional>
#include <string>
#include <vector>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "core/data_manager/game_mode_data_manager.h"

namespace club {

class CEOState_PeopleWaitingOutside : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_PeopleWaitingOutside";

    CEOState_PeopleWaitingOutside() : CEOState_Base(true, 1) {
        CEOState_PeopleWaitingOutside::Reset();
    }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    void SpawnGamers();
    void SpawnSpecialCharacter();
    // Takes the gamer's entry out of the waiting list (none entries are skipped) and his
    // character out of the scene; his seat stays taken.
    void removeGamerFromNegotiation(int gamerID);
    // Ends the visit when no spawned gamer waits or nothing is due any more.
    void checkAllNegotiationsEnded();
    // The spawned gamers still at the door.
    int waitingGamers() const;

    core::CEOPeopleWaitingType type = core::CEOPeopleWaitingType::NONE;
    bool isFirstTime = true;
    // One entry per due negotiation in the market's order; none for a gamer not spawned.
    std::vector<std::optional<int>> negotiationGamers;
    // The seats taken for them, in the same order (-1 when the area had none free).
    std::vector<int> waitAnchors;
    bool isCharacterSpawned = false;

  private:
    void negotiate(const CEONegotiationEvent& negotiation, const core::BaseEventPtr& e);
    void sendAway(int gamerID);
    // The visit is dropped: nothing waits any more, back to the hub.
    void dropVisit();
};

}  // namespace club
