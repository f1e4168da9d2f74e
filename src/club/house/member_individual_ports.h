#pragma once

// What a member's individual task, mood and office states need of the member's presence in the
// house: its floating status and punch bag, and the phone in its hand (answered by the members:
// member_presence_panel.h).

#include <memory>
#include <string>

#include "base/ports/port_slot.h"
#include "engine/core/object.h"

namespace house {

class CEOTeamMember;

class MemberIndividualTaskPort {
  public:
    virtual ~MemberIndividualTaskPort() = default;

    // --- the member's presence in the house ---
    // Shows or hides the member's floating status bubbles.
    virtual void setParentStatusInfoVisibility(CEOTeamMember& member, bool visible) = 0;
    // Plays the clip once every 2.46 s of real time until StopPuchSack.
    virtual void PlayPuchSack(CEOTeamMember& member, const std::string& clip) = 0;
    virtual void StopPuchSack(CEOTeamMember& member) = 0;

    // --- the member's locomotion ---
    // The phone in the member's hand.
    virtual void AttachMobile(CEOTeamMember& member);
};

inline MemberIndividualTaskPort& memberIndividualTasks() {
    return base::port<MemberIndividualTaskPort>();
}

}  // namespace house
