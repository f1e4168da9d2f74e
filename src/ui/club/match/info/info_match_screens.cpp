/*
 * Describes the match information screen for the screen list: its GUI type, asset path, title key,
 * component factory and the function that builds its layout.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/info/info_match.h"
#include "ui/club/match/info/info_match_layouts.h"

namespace layout {

ScreenType screens::infoMatch() {
    return {.type = ui::GUIType::CEO_INFO_MATCH,
            .assetPath = "CEOMode/UICEOInfoMatch/GUI_CEO_Info_Match",
            .titleKey = "_ui_title_match_info",
            .factory = screenOf<ui::UICEOInfoMatch>(),
            .layout = infoMatchLayout};
}

}  // namespace layout
