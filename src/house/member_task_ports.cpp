#include "house/member_task_ports.h"

#include "engine/core/log.h"

namespace house {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<MemberTaskBodyPort>& installedBody() {
    static std::shared_ptr<MemberTaskBodyPort> port =
        std::make_shared<NotBuiltMemberTaskBodyPort>();
    return port;
}

std::shared_ptr<MemberTaskPanelPort>& installedPanel() {
    static std::shared_ptr<MemberTaskPanelPort> port =
        std::make_shared<NotBuiltMemberTaskPanelPort>();
    return port;
}

}  // namespace

void NotBuiltMemberTaskBodyPort::ToIdle(engine::Component&) {
    notBuilt("NPCLocomotionController.ToIdle");
}
void NotBuiltMemberTaskBodyPort::ResetIdleTrigger(engine::Component&) {
    notBuilt("NPCLocomotionController.ResetIdleTrigger");
}
void NotBuiltMemberTaskBodyPort::ResetAllTriggers(engine::Component&) {
    notBuilt("NPCLocomotionController.ResetAllTriggers");
}
void NotBuiltMemberTaskBodyPort::Drink(engine::Component&) {
    notBuilt("NPCLocomotionController.Drink");
}
void NotBuiltMemberTaskBodyPort::PlayTaskAnimation(engine::Component&, const std::string& animation,
                                                   int) {
    notBuilt("NPCLocomotionController." + animation);
}
void NotBuiltMemberTaskBodyPort::SetCEOBreaks(engine::Component&, float, float) {
    notBuilt("NPCLocomotionController.SetCEOBreaks");
}
void NotBuiltMemberTaskBodyPort::EnableBreaks(engine::Component&, const std::string&, int) {
    notBuilt("NPCLocomotionController.EnableBreaks");
}
void NotBuiltMemberTaskBodyPort::Execute_InstanciateObject(engine::Component&, PawnPropAnchor,
                                                           const std::string&) {
    notBuilt("NPCLocomotionController.Execute_InstanciateObject");
}
void NotBuiltMemberTaskBodyPort::Execute_DeleteInstanciatedObject(engine::Component&) {
    notBuilt("NPCLocomotionController.Execute_DeleteInstanciatedObject");
}
void NotBuiltMemberTaskBodyPort::AttachInstanciatedRelaxObject(engine::Component&,
                                                               engine::GameObject*) {
    notBuilt("NPCLocomotionController.AttachInstanciatedRelaxObject");
}
void NotBuiltMemberTaskBodyPort::DetachInstanciatedRelaxObject(engine::Component&) {
    notBuilt("NPCLocomotionController.DetachInstanciatedRelaxObject");
}

void NotBuiltMemberTaskPanelPort::ShowWorldTaskInfo(engine::Component&, float, float) {
    notBuilt("CEOTeamMember.ShowWorldTaskInfo");
}
void NotBuiltMemberTaskPanelPort::HideWorldTaskInfo(engine::Component&) {
    notBuilt("CEOTeamMember.HideWorldTaskInfo");
}
void NotBuiltMemberTaskPanelPort::refreshTeamMemberBanInjuryState(engine::Component&) {
    notBuilt("CEOTeamMember.refreshTeamMemberBanInjuryState");
}

MemberTaskBodyPort& memberTaskBody() {
    return *installedBody();
}
MemberTaskPanelPort& memberTaskPanel() {
    return *installedPanel();
}
void installMemberTaskBodyPort(std::shared_ptr<MemberTaskBodyPort> port) {
    installedBody() = port ? std::move(port) : std::make_shared<NotBuiltMemberTaskBodyPort>();
}
void installMemberTaskPanelPort(std::shared_ptr<MemberTaskPanelPort> port) {
    installedPanel() = port ? std::move(port) : std::make_shared<NotBuiltMemberTaskPanelPort>();
}

}  // namespace house
