#include "house/ceo_team_member.h"

#include <string>

#include "engine/core/log.h"

namespace house {

void CEOTeamMember::ManageEvent(const core::BaseEventPtr&) {
    engine::Log::error("NOT BUILT: CEOTeamMember.ManageEvent");
}

void CEOTeamMember::changeToSpecialMoodState(MoodState state, float, bool, const std::string&, bool,
                                             bool) {
    engine::Log::error("NOT BUILT: CEOTeamMember.changeToSpecialMoodState " + enumName(state));
}

void CEOTeamMember::ShowWorldStatusInfo(GamerStatusInfo info) {
    engine::Log::error("NOT BUILT: CEOTeamMember.ShowWorldStatusInfo " + enumName(info));
}

void CEOTeamMember::RemoveStatusInfo(GamerStatusInfo info) {
    engine::Log::error("NOT BUILT: CEOTeamMember.RemoveStatusInfo " + enumName(info));
}

}  // namespace house
