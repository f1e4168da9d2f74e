#pragma once

// What a team meeting asks of the club HUD: its notification.

#include "base/ports/port_slot.h"

namespace DB {

class MeetingNoticePort {
  public:
    virtual ~MeetingNoticePort() = default;
    // The HUD shows its CEO_MEETING notification.
    virtual void showMeetingNotification() = 0;
};

}  // namespace DB
