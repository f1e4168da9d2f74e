#pragma once

// What the table rules need of the running game mode: its challenges, its player, its data
// manager, the scene and the analytics.

#include <optional>
#include <string>
#include "base/ports/port_slot.h"

#include "base/events/base_event.h"

namespace DB {

class CList_Challenges_Marvek;

class SessionPort {
  public:
    virtual ~SessionPort() = default;
    // Completes the challenge through the current game mode's challenges (only a club mode's
    // when `clubModeOnly`); false when there are none.
    virtual bool CompleteChallenge(const std::shared_ptr<CList_Challenges_Marvek>& challenge,
                                   bool clubModeOnly) = 0;
    // Hands an actor event to the game mode's player controller; false without one.
    virtual bool playerManageEvent(const core::BaseEventPtr& e) = 0;
    // The player's (the manager's) name; empty without a player.
    virtual std::string GetPlayerName() = 0;
    // The club's team id as the data manager keeps it; none without a data manager.
    virtual std::optional<int> getCEOTeamId() = 0;
    // The name of the scene now loaded.
    virtual std::string ActualSceneName() = 0;
    virtual void LogUpgradeSkill(int skillNum) = 0;
};

}  // namespace DB
