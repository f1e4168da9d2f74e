/*
 * Passes port calls on to the CEOTeamMember concerned and keeps no state of its own. The panel
 * port is handed a plain component and has to cast it first; the individual task port already
 * receives a member and calls it directly.
 */
#include "club/house/member_presence_panel.h"

#include "club/house/ceo_team_member.h"
#include "engine/audio/audio.h"

namespace house {

void MemberPresencePanel::ShowWorldTaskInfo(engine::Component& character, float startTime,
                                            float endTime) {
    // The signature admits any component, so a character that is not a CEOTeamMember is silently
    // ignored, here and in the two methods below.
    if (auto* member = dynamic_cast<CEOTeamMember*>(&character))
        member->ShowWorldTaskInfo(startTime, endTime);
}

void MemberPresencePanel::HideWorldTaskInfo(engine::Component& character) {
    if (auto* member = dynamic_cast<CEOTeamMember*>(&character)) member->HideWorldTaskInfo();
}

void MemberPresencePanel::refreshTeamMemberBanInjuryState(engine::Component& character) {
    if (auto* member = dynamic_cast<CEOTeamMember*>(&character))
        member->refreshTeamMemberBanInjuryState();
}

}  // namespace house

namespace house {

void MemberPresenceIndividualTasks::setParentStatusInfoVisibility(CEOTeamMember& member,
                                                                  bool visible) {
    member.setParentStatusInfoVisibility(visible);
}

void MemberPresenceIndividualTasks::PlayPuchSack(CEOTeamMember& member, const std::string& clip) {
    // The port names the clip by string, so it is loaded here on every call.
    member.PlayPuchSack(engine::AudioClip::load(clip));
}

void MemberPresenceIndividualTasks::StopPuchSack(CEOTeamMember& member) {
    member.StopPuchSack();
}

void MemberPresenceIndividualTasks::AttachMobile(CEOTeamMember& member) {
    member.AttachMobile();
}

}  // namespace house
