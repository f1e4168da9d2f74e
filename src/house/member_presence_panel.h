#pragma once

// The states' floating task panel and ban and injury refresh, answered by the member himself.

#include "house/member_task_ports.h"

namespace house {

class MemberPresencePanel : public MemberTaskPanelPort {
  public:
    void ShowWorldTaskInfo(engine::Component& character, float startTime, float endTime) override;
    void HideWorldTaskInfo(engine::Component& character) override;
    void refreshTeamMemberBanInjuryState(engine::Component& character) override;
};

}  // namespace house
