/*
 * Describes the club HUD, its waiting banner, the gamer mood popup and the radial menu as
 * ScreenType entries. Each entry joins a GUI type to its asset, title, layer, frame, screen class
 * and layout. Fields an entry leaves out keep the defaults of ScreenType, and the fields must stay
 * in their declared order, as designated initializers require.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/hud/hud_gamer_info.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/hud_lineup_layouts.h"
#include "ui/club/hud/hud_message_layouts.h"
#include "ui/club/hud/hud_people_waiting.h"
#include "ui/club/hud/hud_requests.h"
#include "ui/club/hud/radial_menu_layout.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/hud/ui_common_radial_menu.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The only entry here with a requests hook. That hook also registers the handlers for the mood
// popup and the waiting banner, so those two depend on it.
ScreenType screens::hud() {
    return {.type = GUIType::HUD_CEO,
            .assetPath = "CEOMode/UICEOHUD/GUI_CEO_HUD",
            .titleKey = "_ui_title_hud",
            .layer = L::GUI_HUD,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOHUD>(),
            .layout = hudLayout,
            .requests = ui::addHudRequests};
}

// Shares the HUD's layer and frame and, like the HUD, cannot be closed by itself.
ScreenType screens::peopleWaiting() {
    return {.type = GUIType::CEO_PEOPLE_WAITING,
            .assetPath = "CEOMode/UICEOHUD/GUI_CEO_HUD_PeopleWaiting",
            .titleKey = "_ui_title_people_waiting",
            .layer = L::GUI_HUD,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOHUD_PeopleWaiting>(),
            .layout = peopleWaitingLayout};
}

// Sits on the popup layer and does not set closable, so the default applies, unlike the other
// three entries.
ScreenType screens::gamerInfoPopup() {
    return {.type = GUIType::CEO_HUD_GAMER_INFO,
            .assetPath = "CEOMode/UICEOHUD/GUI_CEO_HUD_Gamer_Info",
            .titleKey = "_ui_title_gamer_mood",
            .layer = L::GUI_Popups,
            .frame = Frame::Hud,
            .factory = screenOf<ui::UICEOHUD_GamerInfo>(),
            .layout = gamerInfoPopupScreenLayout};
}

ScreenType screens::radialMenu() {
    return {.type = GUIType::COMMON_RADIAL_MENU,
            .assetPath = "CEOMode/UICEORadialMenu/UICommonRadialMenu",
            // Named in the ring's middle, not on a card in the corner.
            .titleKey = nullptr,
            .layer = L::GUI_contextual_Menu,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICommonRadialMenu>(),
            .layout = radialMenuLayout};
}

}  // namespace layout
