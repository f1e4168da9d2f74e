/*
 * Describes the gamer card and the progression alert as screen entries, each joining a GUI type
 * and asset path to the factory of its screen class and the function that builds its layout.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/gamer_card/gamer_card_layouts.h"
#include "ui/club/gamer_card/gamer_card_requests.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// Stackable, because its requests can open further copies beside the first, each showing a gamer
// of its own.
ScreenType screens::gamerCard() {
    return {.type = GUIType::CEO_PLAYER_INFO,
            .assetPath = "CEOMode/UICEOPlayerInfo/GUI_CEO_Player_Info",
            .titleKey = "_ui_title_player_info",
            .stackable = true,
            .factory = screenOf<ui::UICEOPlayerInfo>(),
            .layout = gamerCardLayout,
            .requests = ui::addGamerCardRequests};
}

// It brings no request handlers: the card fetches this popup by its type, fills it and shows it.
ScreenType screens::progressionAlert() {
    return {.type = GUIType::CEO_GAMER_PROGRESSION_INFO,
            .assetPath = "CEOMode/UICEOProgressionAlertPopup/GUI_CEO_Progression_Alert_Popup",
            .titleKey = "_ui_title_progression",
            .layer = L::GUI_Alerts,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOProgressionAlertPopup>(),
            .layout = progressionAlertLayout};
}

}  // namespace layout
