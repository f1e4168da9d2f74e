#pragma once

// The states' floating task panel and ban and injury refresh, answered by the member himself.

#include "club/house/member_task_ports.h"

namespace house {

class MemberPresencePanel : public MemberTaskPanelPort {
  public:
    void ShowWorldTaskInfo(engine::Component& character, float startTime, float endTime) override;
    void HideWorldTaskInfo(engine::Component& character) override;
    void refreshTeamMemberBanInjuryState(engine::Component& character) override;
};

}  // namespace house

// --- The individual tasks' bubbles, punch bag and phone, answered by the member himself ---

#include "club/house/member_individual_ports.h"

namespace house {

class MemberPresenceIndividualTasks : public MemberIndividualTaskPort {
  public:
    void setParentStatusInfoVisibility(CEOTeamMember& member, bool visible) override;
    void PlayPuchSack(CEOTeamMember& member, const std::string& clip) override;
    void StopPuchSack(CEOTeamMember& member) override;
    void AttachMobile(CEOTeamMember& member) override;
};

}  // namespace house
