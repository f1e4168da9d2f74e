#include "house/ceo_team_member.h"

#include <algorithm>
#include <string>

#include "data/club/member_state.h"
#include "data/store/dao.h"
#include "engine/core/log.h"

DB::CCeo_My_TeamMembers_StatePtr CEOTeamMember::MyState() {
    if (!myState_ && GamerDataCEO) {
        int id = GamerDataCEO->id.get();
        myState_ = DB::DAO::Ceo_My_TeamMembers_State->getByid(id);
        if (!myState_) myState_ = DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(id);
    }
    return myState_;
}

float CEOTeamMember::Mood_Historial() {
    auto state = MyState();
    return state ? state->mood_historial : 0.0f;
}

void CEOTeamMember::setMood_Historial(float value) {
    if (auto state = MyState()) state->mood_historial = std::clamp(value, 0.0f, 100.0f);
}

bool CEOTeamMember::isInDiscussion() {
    auto state = MyState();
    return state && state->conflict_start_date > 0 && !state->pending_conflict;
}

void CEOTeamMember::ManageEvent(const BaseEventPtr&) {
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
