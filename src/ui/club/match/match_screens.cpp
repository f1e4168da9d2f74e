/*
 * Describes the club match screens as ScreenType values, one function per screen. Each value ties
 * a GUIType to its asset path, title key, component factory and layout function, and a field that
 * a function leaves out keeps ScreenType's default. The functions hold no state and build no
 * widgets themselves; they hand over the factory and the layout to be called later. The
 * initializers have to follow the order in which ScreenType declares its fields, or they do not
 * compile.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/bans/ban_heroes_layouts.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/match/info/info_match_layouts.h"
#include "ui/club/match/new_day/new_day_match_info.h"
#include "ui/club/match/new_day/new_day_match_info_layouts.h"
#include "ui/club/match/picks/heroes_picks.h"
#include "ui/club/match/picks/heroes_picks_layouts.h"
#include "ui/club/match/presentation/match_presentation.h"
#include "ui/club/match/presentation/match_presentation_layouts.h"
#include "ui/club/match/select/heroes_select.h"
#include "ui/club/match/select/heroes_select_layouts.h"
#include "ui/club/match/select/heroes_select_requests.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/match/simulator/match_simulator_layouts.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// MatchDraftRequest names CEO_MATCH_BANS as its screen, so this type and the request's constant
// must change together.
ScreenType screens::banHeroes() {
    return {.type = GUIType::CEO_MATCH_BANS,
            .assetPath = "CEOMode/UICEOBanHeroes/GUI_CEO_Match_Ban_Heroes",
            .titleKey = "_ui_title_match_bans",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOBanHeroes>(),
            .layout = banHeroesLayout};
}

// Besides its layout this entry names a finish function, as matchSimulator does; the other entries
// leave that field at its default.
ScreenType screens::matchPresentation() {
    return {.type = GUIType::CEO_MATCH_PRESENTATION,
            .assetPath = "CEOMode/UICEOCombatLaneInfo/GUI_CEO_Combat_Lane_Info",
            .titleKey = "_ui_title_lane_info",
            // Over the live match it presents: on the match's own layer the match's cards, which
            // sort over their screen, would come through it.
            .layer = L::GUI_Popups,
            .factory = screenOf<ui::UICEOCombatLaneInfo>(),
            .layout = matchPresentationLayout,
            .finish = finishMatchPresentation};
}

// Layer, frame and closable are left out here, so a change of ScreenType's defaults changes this
// screen.
ScreenType screens::infoMatch() {
    return {.type = GUIType::CEO_INFO_MATCH,
            .assetPath = "CEOMode/UICEOInfoMatch/GUI_CEO_Info_Match",
            .titleKey = "_ui_title_match_info",
            .factory = screenOf<ui::UICEOInfoMatch>(),
            .layout = infoMatchLayout};
}

// LiveMatchRequest names CEO_MATCH_SIMULATOR as its screen, so the two must stay equal.
ScreenType screens::matchSimulator() {
    return {.type = GUIType::CEO_MATCH_SIMULATOR,
            .assetPath = "CEOMode/UICEOMatchSimulator/GUI_CEO_Match_Simulator",
            .titleKey = "_ui_title_match_simulator",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOMatchSimulator>(),
            .layout = matchSimulatorLayout,
            .finish = finishMatchSimulator};
}

// The one entry here with the Popup frame; the other screens on the popup layer keep the default
// frame.
ScreenType screens::newDayMatchInfo() {
    return {.type = GUIType::CEO_NEW_DAY_MATCH_INFO,
            .assetPath = "CEOMode/UICEONewDayMatchInfo/GUI_CEO_New_Day_Match_Info",
            .titleKey = "_ui_title_new_day_match",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEONewDayMatchInfo>(),
            .layout = newDayMatchInfoLayout};
}

// The one entry here that also supplies a requests function, so the screen's request handling is
// registered through its description.
ScreenType screens::heroesSelect() {
    return {.type = GUIType::CEO_HERO_SELECT,
            .assetPath = "CEOMode/UICEOHeroesSelect/GUI_CEO_Heroes_Select",
            .titleKey = "_ui_title_hero_select",
            .layer = L::GUI_Popups,
            .factory = screenOf<ui::UICEOHeroesSelect>(),
            .layout = heroesSelectLayout,
            .requests = ui::addHeroesSelectRequests};
}

// Frame and closable match banHeroes and matchSimulator; a change to how the draft and the live
// match are framed has to touch all three.
ScreenType screens::heroesPicks() {
    return {.type = GUIType::CEO_MATCH_PICKS,
            .assetPath = "CEOMode/UICEOHeroesPicks/GUI_CEO_Match_Heroes_Picks",
            .titleKey = "_ui_title_match_picks",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOHeroesPicks>(),
            .layout = heroesPicksLayout};
}

}  // namespace layout
