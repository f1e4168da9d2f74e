/*
 * Describes two story screens to the screen system. The missions list sits on the HUD layer and
 * cannot be closed by the player, while the league invitation is a popup.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/missions/missions_layouts.h"
#include "ui/club/missions/ui_ceo_history.h"
#include "ui/club/missions/ui_ceo_history_invitation.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The finish step belongs with this layout: finishHistory declares the animator triggers that the
// mission boxes and rows fire later, so dropping it would leave those triggers undeclared.
ScreenType screens::history() {
    return {.type = GUIType::CEO_HISTORY,
            .assetPath = "CEOMode/UICEOHistory/GUI_CEO_History",
            .titleKey = "_ui_title_history",
            .layer = L::GUI_HUD,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOHistory>(),
            .layout = historyLayout,
            .finish = finishHistory};
}

ScreenType screens::historyInvitation() {
    return {.type = GUIType::CEO_HISTORY_INVITATION_LEAGUE,
            .assetPath = "CEOMode/UICEOHistory/GUI_CEO_History_Invitation",
            .titleKey = "_ui_title_history_invitation",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOHistoryInvitation>(),
            .layout = historyInvitationLayout};
}

}  // namespace layout
