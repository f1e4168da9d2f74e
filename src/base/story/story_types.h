#pragma once

// The story mode's values that the shared screens hand on: the computer's uses, the player's
// stats, and the computer-use choice sent to the player controller.

#include "base/events/base_event.h"
#include "base/util/enum_util.h"

VANTARO_ENUM(PCUsageType, int, STEAM = 0, SHOP = 1, VIDREL = 2, SHOP_GAMES = 3, SHOP_PC = 4,
             SHOP_HOUSE = 5, SHOP_COSPLAY = 6, SHOP_TECH = 7, SHOP_EAT = 8, BRASK = 9, NEWS = 10,
             MOC = 11, MOC_RANKED = 12, MOC_UNRANKED = 13);

VANTARO_ENUM(PawnStats, int, None = 0, Energy = 1, Mood = 2, Focus = 3, FamilyRelation = 4,
             Cool = 5, Time = 6);

namespace core {

// The player chose what to use the computer for.
class ClickedChangePCUsageEvent : public BaseEvent {
  public:
    explicit ClickedChangePCUsageEvent(PCUsageType pcUsageType) : pcUsageType(pcUsageType) {}
    PCUsageType pcUsageType;
};

}  // namespace core
