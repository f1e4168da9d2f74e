// The ban pop-up about the preview club's first starter, banned for three days.

#include <memory>

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_team.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/injuries_bans.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "house/ceo_team_member.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// Added directly to the clock's time, so it uses the same unit: a ban starting at 12.5 ends at
// 15.5.
constexpr float kBanDays = 3.0f;

// Without a member, its data or any ban in the catalogue, the screen is opened by type alone, with
// no request. The same test guards the bans->front() call further down.
void openBanInjury(ui::GameMode_GUIManager&, const layout::ScreenType& type) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberByCurrentPosition(1) : nullptr;
    auto bans = DB::DAO::Ceo_List_Bans->fill();
    if (!member || !member->GamerDataCEO || bans->empty()) {
        core::screens().open(type.type);
        return;
    }
    const int gamerId = member->GamerDataCEO->id.get();
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamerId);
    // Generating a state can still yield nothing, hence the second check before writing.
    if (!state) state = DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(gamerId);
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    const float now = clock ? clock->GetTime() : 0.0f;
    // The request carries only the member, so the ban must be in the member's state before the
    // screen opens.
    if (state) {
        state->ban_id = DB::DbString(bans->front()->id.str());
        state->ban_start_date = now;
        state->ban_end_date = now + kBanDays;
    }
    core::screens().open(core::BanInjuryRequest{member});
}

const ScreenPreview kBanInjuryPreview{ui::GUIType::CEO_GAMER_BANINJURY, openBanInjury};

}  // namespace
}  // namespace vantaro
