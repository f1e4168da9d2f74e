/*
 * Ties the pop-up's type to its title, layer, frame, component factory and layout. The layout is
 * handed over as a function, so building this entry does not build the node tree.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/new_day/new_day_match_info.h"
#include "ui/club/match/new_day/new_day_match_info_layouts.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;

}  // namespace

ScreenType screens::newDayMatchInfo() {
    return {.type = ui::GUIType::CEO_NEW_DAY_MATCH_INFO,
            .assetPath = "CEOMode/UICEONewDayMatchInfo/GUI_CEO_New_Day_Match_Info",
            .titleKey = "_ui_title_new_day_match",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEONewDayMatchInfo>(),
            .layout = newDayMatchInfoLayout};
}

}  // namespace layout
