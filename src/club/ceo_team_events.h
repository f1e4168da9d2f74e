#pragma once

// Bus events of the club team: notifications to re-evaluate and the manager's level.

#include "club/ceo_types.h"
#include "core/events/game_event.h"

namespace club {

// Asks the HUD to re-evaluate one notification for a gamer (-1 for none).
class CEORefreshNotificationEvent : public core::GameEvent {
  public:
    CEORefreshNotificationEvent(CEONotificationType type, int gamerId)
        : type(type), gamerId(gamerId) {}
    CEONotificationType type;
    int gamerId;
};

// The manager's experience changed (and maybe the level).
class CEOLevelChangeEvent : public core::GameEvent {
  public:
    CEOLevelChangeEvent(float newLevel, int newExperience, float delta)
        : newLevel(newLevel), newExperience(newExperience), delta(delta) {}
    float newLevel;
    int newExperience;
    float delta;
};

}  // namespace club
