#include "ui/club/overlays/overlay_requests.h"

#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "core/screens/house_requests.h"
#include "core/screens/team_requests.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

// A hover card opened while a context menu is open would cover the menu's options.
bool menuOpen(const GameMode_GUIManager& manager) {
    return manager.IsScreenOpen(GUIType::CONTEXTUAL);
}

// The card takes its member and the pointer before it opens, again when it is open.
template <class Card, class Member>
void showHoverCard(GUIType type, Member* member, engine::Vec3 pointer) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || menuOpen(*manager)) return;
    auto* card = loadedScreen<Card>(*manager, type);
    if (!card) return;
    card->SetData(member, pointer);
    card->Open();
}

// The task screens take their task before they open, and do nothing while one is loaded.
template <class Screen>
void showTaskScreen(GUIType type, const DB::CCeo_List_Team_TasksPtr& task) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || manager->IsScreenOpen(type)) return;
    auto* screen = loadedScreen<Screen>(*manager, type);
    if (!screen) return;
    screen->SetData(task);
    screen->Open();
}

}  // namespace

void addOverlayRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::TeamMemberHoverRequest>([](const core::TeamMemberHoverRequest& r) {
        showHoverCard<UICEONPCTolltipInfo>(r.screen, dynamic_cast<house::CEOTeamMember*>(r.member),
                                           r.pointer);
    });
    handlers.on<core::StaffMemberHoverRequest>([](const core::StaffMemberHoverRequest& r) {
        showHoverCard<UICEOStaffTolltipInfo>(
            r.screen, dynamic_cast<house::CEOStaffMember*>(r.member), r.pointer);
    });
    handlers.on<core::TeamTaskInfoRequest>([](const core::TeamTaskInfoRequest& r) {
        showTaskScreen<UICEOTaskInfo>(r.screen, r.task);
    });
    handlers.on<core::TeamTaskResultRequest>([](const core::TeamTaskResultRequest& r) {
        showTaskScreen<UICEOTaskResult>(r.screen, r.task);
    });
}

}  // namespace ui
