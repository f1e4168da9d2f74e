#pragma once

// The HUD's queued messages ("cookies") and the bus event that queues one.

#include <string>
#include <utility>

#include "base/events/game_event.h"
#include "base/util/enum_util.h"

namespace club {

VANTARO_ENUM(CEOCookieType, int, Mail = 0, NextMatch = 1, NextEvent = 2, IndividualTaskEnd = 3,
             CeoMeetingEnd = 4, TeamRelationDown = 5);

// Queues one HUD message.
class CEOQueueCookieEvent : public core::GameEvent {
  public:
    CEOQueueCookieEvent(CEOCookieType type, int extraId, std::string extravalue)
        : type(type), extraId(extraId), extravalue(std::move(extravalue)) {}
    CEOCookieType type;
    int extraId;
    std::string extravalue;
};

}  // namespace club
