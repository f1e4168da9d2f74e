/*
 * Ties the gamer sheet's screen type to its asset, title and factory in one entry; the layout and
 * request functions are handed over uncalled, for the user of the entry to run.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/gamer_sheet/gamer_sheet_layouts.h"
#include "ui/club/gamer_sheet/gamer_sheet_requests.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::gamerSheet() {
    return {.type = GUIType::CEO_PLAYER_INFO_FULLSCREEN,
            .assetPath = "CEOMode/UICEOPlayerInfo/GUI_CEO_Player_Info_Fullscreen",
            .titleKey = "_ui_title_player_profile",
            .factory = screenOf<ui::UICEOPlayerInfoFullScreen>(),
            .layout = gamerSheetLayout,
            .requests = ui::addGamerSheetRequests};
}

}  // namespace layout
