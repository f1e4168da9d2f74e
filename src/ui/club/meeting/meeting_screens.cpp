/*
 * Describes the office meeting to the screen system: its type, asset path, title, factory and
 * layout, with addMeetingRequests as the hook that registers the handlers filling it.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/meeting/meeting_layouts.h"
#include "ui/club/meeting/meeting_requests.h"
#include "ui/club/meeting/ui_ceo_meeting.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::meeting() {
    return {.type = GUIType::CEO_OFFICE_MEETING,
            .assetPath = "CEOMode/UICEOMeeting/GUI_CEO_Meeting",
            .titleKey = "_ui_title_meeting",
            .factory = screenOf<ui::UICEOMeeting>(),
            .layout = meetingLayout,
            .requests = ui::addMeetingRequests};
}

}  // namespace layout
