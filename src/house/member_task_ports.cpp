/*
 * Holds two replaceable ports for member tasks, one for the body and one for the panel, each in
 * its own slot that starts with a default. Callers fetch them through memberTaskBody and
 * memberTaskPanel, and the installers swap them.
 */
#include "house/member_task_ports.h"

#include "engine/core/log.h"

namespace house {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

// The default is MemberTaskBodyPort itself, not a NotBuilt class, so its own methods answer until
// another port is installed.
std::shared_ptr<MemberTaskBodyPort>& installedBody() {
    static std::shared_ptr<MemberTaskBodyPort> port = std::make_shared<MemberTaskBodyPort>();
    return port;
}

std::shared_ptr<MemberTaskPanelPort>& installedPanel() {
    static std::shared_ptr<MemberTaskPanelPort> port =
        std::make_shared<NotBuiltMemberTaskPanelPort>();
    return port;
}

}  // namespace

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
    installedBody() = port ? std::move(port) : std::make_shared<MemberTaskBodyPort>();
}
void installMemberTaskPanelPort(std::shared_ptr<MemberTaskPanelPort> port) {
    // The pointer is tested before it is moved from. Null brings the default back, so the slot is
    // not left empty and the accessor can dereference it unchecked.
    installedPanel() = port ? std::move(port) : std::make_shared<NotBuiltMemberTaskPanelPort>();
}

}  // namespace house
