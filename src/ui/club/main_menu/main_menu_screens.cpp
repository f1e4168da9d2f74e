/*
 * Describes the club main menu as a screen entry: its asset path, title and frame, that it cannot
 * be closed, and the functions that create, lay out and finish it.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/main_menu/ceo_main_menu.h"
#include "ui/club/main_menu/ceo_main_menu_layout.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::ceoMainMenu() {
    return {.type = GUIType::CEO_MAIN_MENU,
            .assetPath = "CEOMode/UICEOMainMenu/GUI_CEO_Main_Menu",
            .titleKey = "_ui_title_main_menu",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOMainMenu>(),
            .layout = ceoMainMenuLayout,
            .finish = finishCeoMainMenu};
}

}  // namespace layout
