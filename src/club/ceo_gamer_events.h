#pragma once

// Bus events about one gamer's development.

#include "core/events/game_event.h"

// A gamer has spent a skill point.
class CEOSkillPointUsedEvent : public GameEvent {
  public:
    explicit CEOSkillPointUsedEvent(int gamerId) : gamerId(gamerId) {}
    int gamerId;
};
