/*
 * Stands in for the club HUD by reporting the meeting notification as not built.
 */
#include "data/club/meeting_notice_port.h"

namespace DB {

void NotBuiltMeetingNoticePort::showMeetingNotification() {
    base::notBuilt("HUD_CEO.ShowNotification CEO_MEETING");
}

}  // namespace DB
