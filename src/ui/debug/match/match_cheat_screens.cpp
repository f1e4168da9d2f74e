/*
 * Describes the cheat popups as ScreenType records that tie a screen type to its asset path, title
 * key, frame, factory and layout. The layouts are handed over as functions and not called here.
 * All three records use the popup layer and the popup frame.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/debug/cheats/developer_cheats_layouts.h"
#include "ui/debug/match/match_cheats_layouts.h"
#include "ui/debug/match/ui_cheat_screen_ceo_match.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// No factory is named, so that field keeps its default. Designated initialisers must follow the
// order in which ScreenType declares its fields, also when one is added here.
ScreenType screens::matchCheats() {
    return {.type = GUIType::MATCH_CHEATS,
            .assetPath = "Cheats/GUI_MatchCheats",
            .titleKey = "_ui_title_match_cheats",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .layout = developerCommandsLayout};
}

ScreenType screens::clubMatchCheats() {
    return {.type = GUIType::CEO_MATCH_CHEATS,
            .assetPath = "Cheats/GUI_Cheats_CEO_Match",
            .titleKey = "_ui_title_cheats_club_match",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICheatScreenCEOMatch>(),
            .layout = matchCheatsLayout};
}

// Its layout function returns the developer commands tree, the same one matchCheats uses, but here
// a screen class is named as well.
ScreenType screens::anyTimeCheats() {
    return {.type = GUIType::ANY_TIME_CHEATS,
            .assetPath = "Common/GUI_AnyTimeCheats",
            .titleKey = "_ui_title_any_time_cheats",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UIAnyTimeCheats>(),
            .layout = anyTimeCheatsLayout};
}

}  // namespace layout
