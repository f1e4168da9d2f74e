/*
 * Keeps one replaceable MemberIndividualTaskPort for the whole program: callers reach it through
 * memberIndividualTasks, and the NotBuilt one answers until another is installed.
 */
#include "house/member_individual_ports.h"

#include "engine/core/log.h"

namespace house {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

// Returns the slot itself by reference, so that the installer can assign to it; the first call
// creates the default.
std::shared_ptr<MemberIndividualTaskPort>& installed() {
    static std::shared_ptr<MemberIndividualTaskPort> port =
        std::make_shared<NotBuiltMemberIndividualTaskPort>();
    return port;
}

}  // namespace

void NotBuiltMemberIndividualTaskPort::setParentStatusInfoVisibility(CEOTeamMember&, bool) {
    notBuilt("CEOTeamMember.setParentStatusInfoVisibility");
}
void NotBuiltMemberIndividualTaskPort::PlayPuchSack(CEOTeamMember&, const std::string&) {
    notBuilt("CEOTeamMember.PlayPuchSack");
}
void NotBuiltMemberIndividualTaskPort::StopPuchSack(CEOTeamMember&) {
    notBuilt("CEOTeamMember.StopPuchSack");
}

// A later install may destroy the port behind this reference, so fetch it anew for each use.
MemberIndividualTaskPort& memberIndividualTasks() {
    return *installed();
}
void installMemberIndividualTaskPort(std::shared_ptr<MemberIndividualTaskPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltMemberIndividualTaskPort>();
}

}  // namespace house
