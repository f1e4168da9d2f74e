/*
 * Builds the descriptors of the three season-end screens, pairing each screen type with its asset,
 * title, factory and layout. The factory is created along with the descriptor, while the layout is
 * handed over as a function and not called here. All three are marked as not closable.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/season_end/season_end_layouts.h"
#include "ui/club/season_end/ui_ceo_end_season.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

ScreenType screens::endLeague() {
    return {.type = GUIType::CEO_END_LEAGUE,
            .assetPath = "CEOMode/UICEOEndLeague/GUI_CEO_End_League",
            .titleKey = "_ui_title_end_league",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .closable = false,
            .factory = endLeagueScreen(),
            .layout = endLeagueLayout};
}

ScreenType screens::sponsorResults() {
    return {.type = GUIType::CEO_SPONSOR_RESULTS,
            .assetPath = "CEOMode/UICEOSponsorResults/GUI_CEO_Sponsor_Results",
            .titleKey = "_ui_title_sponsor_results",
            .layer = L::GUI_Popups,
            .closable = false,
            .factory = sponsorResultsScreen(),
            .layout = sponsorResultsLayout};
}

// Layer and frame are left out and keep ScreenType's defaults. Designated initializers must follow
// the order of the struct's fields.
ScreenType screens::endSeason() {
    return {.type = GUIType::CEO_END_SEASON,
            .assetPath = "CEOMode/UICEOEndSeason/GUI_CEO_End_Season",
            .titleKey = "_ui_title_end_season",
            .closable = false,
            .factory = screenOf<ui::UICEOEndSeason>(),
            .layout = endSeasonLayout};
}

}  // namespace layout
