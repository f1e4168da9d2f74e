/*
 * Builds the ScreenType records for the room task labels, the two hover cards and the two team
 * task popups. Each record ties a GUIType and an asset path to the factory that makes the screen
 * object and the layout function that builds its node tree. The labels and cards use the Hud
 * frame, which gets no height here, while the popups state their own popupHeight. The layer places
 * the labels in the world, the cards among the tooltips and the task screens among the popups.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/overlays/overlay_layouts.h"
#include "ui/club/overlays/overlay_requests.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// This entry also carries the request handlers for both hover cards and both task popups; the
// other four records name none.
ScreenType screens::tasks3D() {
    return {.type = GUIType::CEO_3DTASKS,
            .assetPath = "CEOMode/UICEO3DTasks/GUI_CEO_3DTasks",
            .titleKey = "_ui_title_tasks",
            .layer = L::GUI_World,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEO3DTasks>(),
            .layout = tasks3DLayout,
            .requests = ui::addOverlayRequests};
}

ScreenType screens::npcTooltip() {
    return {.type = GUIType::CEO_CONTEXTUAL_INFO,
            .assetPath = "CEOMode/UICEONPCTolltipInfo/GUI_CEO_NPC_Tolltip_Info",
            .titleKey = "_ui_title_member_info",
            .layer = L::GUI_Tooltips,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEONPCTolltipInfo>(),
            .layout = npcTooltipLayout};
}

// Leaves closable at its default, unlike the other four screens here, which set it to false.
ScreenType screens::taskInfo() {
    return {.type = GUIType::CEO_TEAMTASK,
            .assetPath = "CEOMode/UICEOTaskInfo/GUI_CEO_Task_Info",
            .titleKey = "_ui_title_team_task",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOTaskInfo>(),
            .layout = taskInfoLayout,
            .popupHeight = 420};
}

ScreenType screens::taskResult() {
    return {.type = GUIType::CEO_TEAMTASK_RESULT,
            .assetPath = "CEOMode/UICEOTaskResult/GUI_CEO_Task_Result",
            .titleKey = "_ui_title_team_task_result",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .closable = false,
            .factory = screenOf<ui::UICEOTaskResult>(),
            .layout = taskResultLayout,
            .popupHeight = 680};
}

ScreenType screens::staffTooltip() {
    return {.type = GUIType::CEO_CONTEXTUAL_STAFF_INFO,
            .assetPath = "CEOMode/UICEOStaffTolltipInfo/GUI_CEO_Staff_Tolltip_Info",
            .titleKey = "_ui_title_staff_info",
            .layer = L::GUI_Tooltips,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOStaffTolltipInfo>(),
            .layout = staffTooltipLayout};
}

}  // namespace layout
