/*
 * Describes five screens for the screen registry: the time lapse, the two tutorial panels, the
 * match tutorial and the day summary. Each function returns a ScreenType that ties a GUIType to
 * its asset path, its layout function and a factory for its screen component. Fields an entry
 * leaves out keep the defaults of ScreenType.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/dayflow/dayflow_layouts.h"
#include "ui/club/dayflow/dayflow_requests.h"
#include "ui/club/dayflow/ui_ceo_day_summary.h"
#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

ScreenType screens::timeLapse() {
    // This entry alone carries the request hook, and addDayflowRequests also registers the
    // tutorial's handler, so dropping it here would cut off the tutorial requests too.
    return {.type = GUIType::CEO_TIME_LAPSE,
            .assetPath = "CEOMode/UICEOTimeLapse/GUI_CEO_Time_Lapse",
            .titleKey = "_ui_title_time_lapse",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UICEOTimeLapse>(),
            .layout = timeLapseLayout,
            .requests = ui::addDayflowRequests};
}

ScreenType screens::tutorial() {
    return {.type = GUIType::CEO_TUTORIAL,
            .assetPath = "CEOMode/UICEOTutorial/GUI_CEO_Tutorial",
            .layer = L::GUI_Popups,
            .frame = Frame::Overlay,
            .factory = screenOf<ui::UICEOTutorial>(),
            .layout = tutorialLayout};
}

ScreenType screens::tutorialBlack() {
    return {.type = GUIType::CEO_TUTORIAL_BLACK,
            .assetPath = "CEOMode/UICEOTutorial/GUI_CEO_Tutorial_Black",
            .layer = L::GUI_Popups,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICEOTutorialBlack>(),
            .layout = tutorialBlackLayout};
}

ScreenType screens::tutorialMatch() {
    // The finish step belongs with this layout: it adds the animator parameters that the layout
    // itself does not hold.
    return {.type = GUIType::CEO_TUTORIAL_MATCH,
            .assetPath = "CEOMode/UICEOTutorialMatch/GUI_CEO_Tutorial_Match",
            .titleKey = "_ui_title_tutorial_match",
            .layer = L::GUI_Popups,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICEOTutorialMatch>(),
            .layout = tutorialMatchLayout,
            .finish = finishTutorialMatch};
}

ScreenType screens::daySummary() {
    // Takes the windowed layout, not daySummaryLayout, which already brings its own screen
    // component and title.
    return {.type = GUIType::CEO_DAY_SUMMARY,
            .assetPath = "CEOMode/UICEODaySummary/GUI_CEO_Day_Summary",
            .titleKey = "_ui_title_day_summary",
            .factory = screenOf<ui::UICEODaySummary>(),
            .layout = daySummaryScreenLayout};
}

}  // namespace layout
