/*
 * Pairs the profile's screen type with its asset, title and component; the layout is handed over
 * as a function, not as a finished tree.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/profile/profile_layouts.h"
#include "ui/club/profile/ui_ceo_info_ceo.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::infoCeo() {
    return {.type = GUIType::CEO_INFO_CEO,
            .assetPath = "CEOMode/UICEOInfoCEO/GUI_CEO_Info_CEO",
            .titleKey = "_ui_title_manager_info",
            .factory = screenOf<ui::UICEOInfoCEO>(),
            .layout = infoCeoLayout};
}

}  // namespace layout
