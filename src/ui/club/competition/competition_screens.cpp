/*
 * Describes the alert and the venue as screen entries, each joining a GUI type to its asset path,
 * title, factory and layout.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/competition/competition_layouts.h"
#include "ui/club/competition/competition_requests.h"
#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/club/competition/ui_ceo_competition.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// addCompetitionRequests registers the handlers of both screens, so it is named in this entry
// alone.
ScreenType screens::alertStartCompetition() {
    return {.type = GUIType::CEO_ALERT_START_COMPETITION,
            .assetPath = "CEOMode/UICEOAlertStartCompetition/GUI_CEO_Alert_Start_Competition",
            .titleKey = "_ui_title_alert_start_competition",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOAlertStartCompetition>(),
            .layout = alertStartCompetitionLayout,
            .requests = ui::addCompetitionRequests};
}

// Layer and frame are left out and keep the defaults of ScreenType, unlike the alert, which asks
// for the popup ones.
ScreenType screens::competition() {
    return {.type = GUIType::CEO_COMPETITION_HUD,
            .assetPath = "CEOMode/UICEOCompetition/GUI_CEO_Competition",
            .titleKey = "_ui_title_competition",
            .factory = screenOf<ui::UICEOCompetition>(),
            .layout = competitionLayout};
}

}  // namespace layout
