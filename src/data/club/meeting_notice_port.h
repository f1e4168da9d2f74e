#pragma once

// What a team meeting asks of the club HUD, which is not built yet: its notification.

#include "base/ports/port_slot.h"

namespace DB {

class MeetingNoticePort {
  public:
    virtual ~MeetingNoticePort() = default;
    // The HUD shows its CEO_MEETING notification.
    virtual void showMeetingNotification() = 0;
};

class NotBuiltMeetingNoticePort : public MeetingNoticePort {
  public:
    void showMeetingNotification() override;
};

}  // namespace DB

template <>
struct base::NotBuiltOf<DB::MeetingNoticePort> {
    using type = DB::NotBuiltMeetingNoticePort;
};
