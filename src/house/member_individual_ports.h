#pragma once

// What a member's individual task, mood and office states need of neighbours that are not built
// yet: the member's floating status and punch bag, and the phone in his hand. The NotBuilt
// implementations log "NOT BUILT: <Class.Operation>" and do nothing.

#include <memory>
#include <string>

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

class NotBuiltMemberIndividualTaskPort : public MemberIndividualTaskPort {
  public:
    void setParentStatusInfoVisibility(CEOTeamMember& member, bool visible) override;
    void PlayPuchSack(CEOTeamMember& member, const std::string& clip) override;
    void StopPuchSack(CEOTeamMember& member) override;
};

// The installed port, or the NotBuilt one; never none.
MemberIndividualTaskPort& memberIndividualTasks();
// None puts the NotBuilt implementation back.
void installMemberIndividualTaskPort(std::shared_ptr<MemberIndividualTaskPort> port);

}  // namespace house
