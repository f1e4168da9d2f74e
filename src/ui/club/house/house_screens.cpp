/*
 * Describes the four house screens as ScreenType records, each tying a GUIType to an asset path, a
 * title key, the factory for its screen class and the function that lays it out. The functions
 * keep no state and build a new record on each call. Only the structures screen's record carries
 * request handlers, and only the break alert's sets a layer and a frame.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/house/house_layouts.h"
#include "ui/club/house/house_requests.h"
#include "ui/club/house/ui_ceo_change_house.h"
#include "ui/club/house/ui_ceo_info_house.h"
#include "ui/club/house/ui_ceo_move_house.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The handler from addHouseRequests serves the break alert, not this screen: it opens the screen
// named in the request if needed, then fills it.
ScreenType screens::infoHouse() {
    return {.type = GUIType::CEO_STRUCTURES,
            .assetPath = "CEOMode/UICEOInfoHouse/GUI_CEO_InfoHouse",
            .titleKey = "_ui_title_structures",
            .factory = screenOf<ui::UICEOInfoHouse>(),
            .layout = infoHouseLayout,
            .requests = ui::addHouseRequests};
}

// Designated initializers must follow the order in which ScreenType declares its fields; those
// left out keep their defaults.
ScreenType screens::moveHouse() {
    return {.type = GUIType::CEO_MOVEHOUSE,
            .assetPath = "CEOMode/UICEOMoveHouse/GUI_CEO_MoveHouse",
            .titleKey = "_ui_title_move_house",
            .factory = screenOf<ui::UICEOMoveHouse>(),
            .layout = moveHouseLayout};
}

ScreenType screens::structureBreak() {
    return {.type = GUIType::CEO_STRUCTURE_BREAK,
            .assetPath = "CEOMode/UICEOStructureBreak/GUI_CEO_Structure_Break",
            .titleKey = "_ui_title_structure_break",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOStructureBreak>(),
            .layout = structureBreakLayout};
}

ScreenType screens::changeHouse() {
    return {.type = GUIType::CEO_CHANGEHOUSE,
            .assetPath = "CEOMode/UICEOChangeHouse/GUI_CEO_ChangeHouse",
            .titleKey = "_ui_title_change_house",
            .factory = screenOf<ui::UICEOChangeHouse>(),
            .layout = changeHouseLayout};
}

}  // namespace layout
