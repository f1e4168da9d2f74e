/*
 * Describes the calendar to the screen registry: its type, asset path, title key, the factory for
 * its class and the function that builds its layout.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/calendar/calendar_layouts.h"
#include "ui/club/calendar/ui_ceo_calendar.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::calendar() {
    return {.type = GUIType::CEO_CALENDAR,
            .assetPath = "CEOMode/UICEOCalendar/GUI_CEO_Calendar",
            .titleKey = "_ui_title_calendar",
            .factory = screenOf<ui::UICEOCalendar>(),
            .layout = calendarLayout};
}

}  // namespace layout
