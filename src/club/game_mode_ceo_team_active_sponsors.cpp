/*
 * Reads the sponsor states marked active and sorts them by rising id, because the comparator
 * returns a negative number when the first id is smaller.
 */
#include "base/util/list_sort.h"
#include "club/game_mode_ceo_team.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"

namespace club {

std::vector<DB::CCeo_Sponsor_StatePtr> GameMode_CEOTeam::GetActiveSponsors() {
    std::vector<DB::CCeo_Sponsor_StatePtr> active = DB::DAO::Ceo_Sponsor_State->fillByactive(1);
    core::ListSort::sort(active, [](const DB::CCeo_Sponsor_StatePtr& a,
                                    const DB::CCeo_Sponsor_StatePtr& b) { return a->id - b->id; });
    return active;
}

}  // namespace club
