#pragma once

// Bus events about one gamer's development.

#include "core/events/game_event.h"

namespace club {

// A gamer has spent a skill point.
class CEOSkillPointUsedEvent : public core::GameEvent {
  public:
    explicit CEOSkillPointUsedEvent(int gamerId) : gamerId(gamerId) {}
    int gamerId;
};

}  // namespace club
