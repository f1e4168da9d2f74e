/*
 * Describes the screens between two seasons as ScreenType values, each tying a GUIType to its
 * asset path, title key, factory and layout. Fields that an entry leaves out keep the defaults of
 * ScreenType, so a missing layer, frame or closable is a choice too. The layouts are passed as
 * functions and not as built trees.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/preseason/hud_preseason_layout.h"
#include "ui/club/preseason/preseason_layouts.h"
#include "ui/club/preseason/preseason_league.h"
#include "ui/club/preseason/preseason_requests.h"
#include "ui/club/preseason/start_league.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The one entry here with a requests hook: addPreseasonRequests also registers the time lapse's
// handler, so that screen depends on this entry.
ScreenType screens::hudPreseason() {
    return {.type = GUIType::HUD_CEO_INTERSEASON,
            .assetPath = "CEOMode/UICEOHUD/GUI_CEO_HUD_PreTemporada",
            .titleKey = "_ui_title_hud_preseason",
            .layer = L::GUI_HUD,
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOHUD_Pretemporada>(),
            .layout = hudPreseasonLayout,
            .requests = ui::addPreseasonRequests};
}

ScreenType screens::startPreSeason() {
    return {.type = GUIType::CEO_START_PRESEASON,
            .assetPath = "CEOMode/UICEOPreSeason/GUI_CEO_PreSeason_Start",
            .titleKey = "_ui_title_preseason_start",
            .closable = false,
            .factory = screenOf<ui::UICEOStartPreSeason>(),
            .layout = startPreSeasonLayout};
}

ScreenType screens::preseasonLeague() {
    return {.type = GUIType::CEO_PRESEASON_CURRENT_LEAGUE,
            .assetPath = "CEOMode/UICEOPreseasonLeague/GUI_CEO_Preseason_League",
            .titleKey = "_ui_title_preseason_league",
            .factory = screenOf<ui::UICEOPreseasonLeague>(),
            .layout = preseasonLeagueLayout};
}

// Calls startLeagueScreen() for its factory where the other entries use screenOf, because the
// reveal component has to sit on the same object as the screen.
ScreenType screens::startLeague() {
    return {.type = GUIType::CEO_START_LEAGUE,
            .assetPath = "CEOMode/UICEOStartLeague/GUI_CEO_Start_League",
            .titleKey = "_ui_title_start_league",
            .layer = L::GUI_Popups,
            .closable = false,
            .factory = startLeagueScreen(),
            .layout = startLeagueLayout};
}

// Shares the popup layer with the start of league, but also takes the popup frame and leaves
// closable at its default.
ScreenType screens::timeLapseSeason() {
    return {.type = GUIType::CEO_TIME_LAPSE_SEASON,
            .assetPath = "CEOMode/UICEOTimeLapse/GUI_CEO_Time_Lapse_Season",
            .titleKey = "_ui_title_time_lapse_season",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOTimeLapseSeason>(),
            .layout = timeLapseSeasonLayout};
}

}  // namespace layout
