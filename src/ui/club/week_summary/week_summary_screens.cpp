/*
 * Returns the week summary's screen entry, pairing its type, asset path and title key with a
 * factory and a layout function that is passed on, not called.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/week_summary/ui_ceo_week_summary.h"
#include "ui/club/week_summary/week_summary_layouts.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::weekSummary() {
    return {.type = GUIType::CEO_WEEK_SUMMARY,
            .assetPath = "CEOMode/UICEOWeekSummary/GUI_CEO_Week_Summary",
            .titleKey = "_ui_title_week_summary",
            .factory = screenOf<ui::UICEOWeekSummary>(),
            .layout = weekSummaryLayout};
}

}  // namespace layout
