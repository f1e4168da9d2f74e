/*
 * Describes the cheat and debugging screens as data: each function returns a ScreenType tying a
 * GUIType to an asset path, title, sorting layer and layout function. Screens with logic of their
 * own also name a factory for their class; the two without one rely on components that their
 * layouts attach. The initialisers are designated, so they must stay in the order in which
 * ScreenType declares its members.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/debug/cheats/cheats_layouts.h"
#include "ui/debug/cheats/developer_cheats_layouts.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_mobile.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_status.h"
#include "ui/debug/cheats/ui_cheat_screen_fps.h"
#include "ui/debug/cheats/ui_free_cam_control.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// No factory: the layout puts CheatCommandButton and CheatValueLabel components on its widgets,
// and these do the work.
ScreenType screens::cheats() {
    return {.type = GUIType::CHEATS,
            .assetPath = "Cheats/GUI_Cheats",
            .titleKey = "_ui_title_cheats",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .layout = developerCommandsLayout};
}

ScreenType screens::networkDebugging() {
    return {.type = GUIType::BRASK_DEBUGGING,
            .assetPath = "Cheats/GUI_BRASKDEBUGGING",
            .titleKey = "_ui_title_network_debugging",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .layout = gameReadingsLayout};
}

// Marked not closable; UICheatScreenCEO::onClickFps shows and hides it by its GUIType.
ScreenType screens::cheatsFps() {
    return {.type = GUIType::CHEATS_FPS,
            .assetPath = "Cheats/GUI_Cheats_FPS",
            .titleKey = "_ui_title_cheats_fps",
            .layer = L::GUI_Tooltips,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICheatScreenFPS>(),
            .layout = cheatsFpsLayout};
}

// Sets no frame, so the default of ScreenType applies, unlike the popup and overlay screens here.
ScreenType screens::clubCheats() {
    return {.type = GUIType::CHEATS_CEO,
            .assetPath = "Cheats/GUI_Cheats_CEO",
            .titleKey = "_ui_title_cheats_club",
            .layer = L::GUI_Popups,
            .factory = screenOf<ui::UICheatScreenCEO>(),
            .layout = clubCheatsLayout};
}

// An overlay like the frame-rate counter, but on the popup layer and with closable left at its
// default.
ScreenType screens::cheatsStatus() {
    return {.type = GUIType::CHEATS_CEO_STATUS,
            .assetPath = "Cheats/GUI_Cheats_CEO_Status",
            .titleKey = "_ui_title_cheats_club_status",
            .layer = L::GUI_Popups,
            .frame = Frame::Overlay,
            .factory = screenOf<ui::UICheatScreenCEOStatus>(),
            .layout = cheatsStatusLayout};
}

ScreenType screens::freeCamControl() {
    return {.type = GUIType::CEO_FREECAM_CONTROL,
            .assetPath = "Cheats/GUI_CEO_CheatCam",
            .titleKey = "_ui_title_free_camera",
            .layer = L::GUI_Tooltips,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UIFreeCamControl>(),
            .layout = freeCamControlLayout};
}

ScreenType screens::cheatsMobile() {
    return {.type = GUIType::CHEATS_CEO_MOBILE,
            .assetPath = "Cheats/GUI_Cheats_CEO_Mobile",
            .titleKey = "_ui_title_cheats_phone",
            .layer = L::GUI_Tooltips,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICheatScreenCEOMobile>(),
            .layout = cheatsMobileLayout};
}

}  // namespace layout
