// The physio's screens about the preview club's first starter: banned for the ban pop-up,
// injured for the physio.

#include <memory>

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/injuries_bans.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// Both spans are in days, the unit of the schedule clock they are added to. With the clock at
// 10.5, a ban ends at 13.5 and an injury at 15.5.
constexpr float kBanDays = 3.0f;
constexpr float kInjuryDays = 5.0f;

// The first starter's house member with his state, banned or injured from now; none without one.
house::CEOTeamMember* strickenStarter(bool banned) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberByCurrentPosition(1) : nullptr;
    // The gamer's data is needed as well as the member, because its id is the key to the state
    // record.
    if (!member || !member->GamerDataCEO) return nullptr;
    const int gamerId = member->GamerDataCEO->id.get();
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamerId);
    // A state is generated only when none is found, so an existing one is reused with its other
    // fields intact.
    if (!state) state = DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(gamerId);
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    const float now = clock ? clock->GetTime() : 0.0f;
    if (!state) return nullptr;
    // Only the chosen branch's three fields are written; an earlier ban or injury in the same
    // state is left as it was. An empty catalog returns before any of them is touched.
    if (banned) {
        auto bans = DB::DAO::Ceo_List_Bans->fill();
        if (bans->empty()) return nullptr;
        state->ban_id = DB::DbString(bans->front()->id.str());
        state->ban_start_date = now;
        state->ban_end_date = now + kBanDays;
    } else {
        auto injuries = DB::DAO::Ceo_List_Injurys->fill();
        if (injuries->empty()) return nullptr;
        state->injury_id = DB::DbString(injuries->front()->id.str());
        state->injury_start_date = now;
        state->injury_end_date = now + kInjuryDays;
    }
    // The state itself is not returned: the edits sit on the object the DAO handed back, and no
    // save call is made here.
    return member;
}

// With no member to show, the screen still opens by its type alone, without a request. openPhysio
// follows the same pattern with the injured starter.
void openBanInjury(ui::GameMode_GUIManager&, const layout::ScreenType& type) {
    if (house::CEOTeamMember* member = strickenStarter(true))
        core::screens().open(core::BanInjuryRequest{member});
    else
        core::screens().open(type.type);
}

void openPhysio(ui::GameMode_GUIManager&, const layout::ScreenType& type) {
    if (house::CEOTeamMember* member = strickenStarter(false))
        core::screens().open(core::PhysioRequest{member});
    else
        core::screens().open(type.type);
}

const ScreenPreview kBanInjuryPreview{ui::GUIType::CEO_GAMER_BANINJURY, openBanInjury};
const ScreenPreview kPhysioPreview{ui::GUIType::CEO_FISIO, openPhysio};

}  // namespace
}  // namespace vantaro
