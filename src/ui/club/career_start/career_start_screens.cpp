/*
 * Describes the two career-start pages, each function tying a GUIType to its asset path, title
 * key, screen class and layout function. Both set closable to false.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/career_start/career_start_layouts.h"
#include "ui/club/career_start/ui_ceo_start_season_competitions.h"
#include "ui/club/career_start/ui_ceo_start_season_objectives.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::startSeasonObjectives() {
    return {.type = GUIType::CEO_SEASON_OBJECTIVES,
            .assetPath = "CEOMode/UICEOStartSeasonObjectives/GUI_CEO_Season_Objectives",
            .titleKey = "_ui_title_season_objectives",
            .closable = false,
            .factory = screenOf<ui::UICEOStartSeasonObjectives>(),
            .layout = startSeasonObjectivesLayout};
}

// The class behind this page moves the new game on or back by sending step events to the player,
// so the page itself makes no closing call.
ScreenType screens::startSeasonCompetitions() {
    return {.type = GUIType::CEO_START_SEASON_COMPETITIONS,
            .assetPath = "CEOMode/UICEOStartSeasonCompetitions/GUI_CEO_Start_Season_Competitions",
            .titleKey = "_ui_title_start_season_competitions",
            .closable = false,
            .factory = screenOf<ui::UICEOStartSeasonCompetitions>(),
            .layout = startSeasonCompetitionsLayout};
}

}  // namespace layout
