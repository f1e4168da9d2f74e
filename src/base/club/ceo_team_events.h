#pragma once

// Bus events of the club team: notifications to re-evaluate, the manager's level, the club's
// values and its staff.

#include "base/club/ceo_types.h"
#include "base/events/game_event.h"
#include "base/util/enum_util.h"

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

// The club values that announce a change.
VANTARO_ENUM(CoreValues, int, Initiative = 0, Hype = 1, Training = 2, Relax = 3, Scouting = 4);

// A club value was written with a value other than the stored one.
class CEOCoreValueChangedEvent : public core::GameEvent {
  public:
    explicit CEOCoreValueChangedEvent(CoreValues coreValue) : coreValue(coreValue) {}
    CoreValues coreValue;
};

// The initiative level changed.
class CEOIniciativeLvlChangedEvent : public core::GameEvent {
  public:
    explicit CEOIniciativeLvlChangedEvent(int level) : level(level) {}
    int level;
};

// The scouting level changed, or the points were reset.
class CEOScoutingLvlChangeEvent : public core::GameEvent {
  public:
    explicit CEOScoutingLvlChangeEvent(int level) : level(level) {}
    int level;
};

// The training level rose, or the points were reset.
class CEOTrainingLvlChangeEvent : public core::GameEvent {
  public:
    explicit CEOTrainingLvlChangeEvent(int level) : level(level) {}
    int level;
};

// A staff member was hired or fired.
class CEOStaffHiredFiredEvent : public core::GameEvent {
  public:
    CEOStaffHiredFiredEvent(CEOStaffType staffType, bool hired)
        : staffType(staffType), hired(hired) {}
    CEOStaffType staffType;
    bool hired;
};

}  // namespace club
