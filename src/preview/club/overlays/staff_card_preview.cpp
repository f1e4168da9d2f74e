// The hover card of the preview club's coach, beside a pointer left of the middle.

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "engine/ui/canvas.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

// The coach pointer stays null when there is no team or the lookup finds nobody, and the request
// is sent all the same; unlike the physio's openers, this one has no branch that opens the screen
// by its type.
void openStaffCard(ui::GameMode_GUIManager&, const layout::ScreenType&) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* coach =
        team ? team->GetStaffByType(club::CEOStaffType::Coach, false) : nullptr;
    engine::ui::Vec2 screen = engine::ui::Screen::size();
    // The pointer position scales with the screen: at 1920 by 1080 it lands on x 576, y 324.
    core::screens().open(
        core::StaffMemberHoverRequest{coach, {screen.x * 0.3f, screen.y * 0.3f, 0}});
}

const ScreenPreview kStaffCardPreview{ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO, openStaffCard};

}  // namespace
}  // namespace vantaro
