#include "ui/club/overlays/overlay_requests.h"

#include "core/screens/house_requests.h"
#include "core/screens/team_requests.h"
#include "house/ceo_staff_member.h"
#include "house/ceo_team_member.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void addOverlayRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::TeamMemberHoverRequest>([](const core::TeamMemberHoverRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOContextualInfo(dynamic_cast<house::CEOTeamMember*>(r.member),
                                           r.pointer);
    });
    handlers.on<core::StaffMemberHoverRequest>([](const core::StaffMemberHoverRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOContextualStaffInfo(dynamic_cast<house::CEOStaffMember*>(r.member),
                                                r.pointer);
    });
    handlers.on<core::TeamTaskInfoRequest>([](const core::TeamTaskInfoRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowCEOTaskInfo(r.task);
    });
    handlers.on<core::TeamTaskResultRequest>([](const core::TeamTaskResultRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowCEOTaskResult(r.task);
    });
}

}  // namespace ui
