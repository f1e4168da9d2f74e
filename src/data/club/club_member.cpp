/*
 * Gives a club member access to its saved state row. MyState() fetches the row by gamer id, or
 * generates one, and keeps it in myState_; the mood and discussion methods go through it and give
 * 0, false or no change when there is none.
 */
#include <algorithm>

#include "data/catalogs/gamer_data.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/ports/club_port.h"

namespace DB {

CCeo_My_TeamMembers_StatePtr ClubMember::MyState() {
    // Without GamerDataCEO nothing is cached, so a later call tries again.
    if (!myState_ && GamerDataCEO) {
        int id = GamerDataCEO->id.get();
        myState_ = DAO::Ceo_My_TeamMembers_State->getByid(id);
        if (!myState_) myState_ = CCeo_My_TeamMembers_StateDAO::generateMemberState(id);
    }
    return myState_;
}

float ClubMember::Mood_Historial() {
    auto state = MyState();
    return state ? state->mood_historial : 0.0f;
}

void ClubMember::setMood_Historial(float value) {
    // 120 is stored as 100 and -5 as 0.
    if (auto state = MyState()) state->mood_historial = std::clamp(value, 0.0f, 100.0f);
}

bool ClubMember::isInDiscussion() {
    auto state = MyState();
    return state && state->conflict_start_date > 0 && !state->pending_conflict;
}

}  // namespace DB
