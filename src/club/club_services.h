#pragma once

// The club mode's side of the table rules' ports: its team, timer and finances, and the
// running game mode's challenges, player, data manager and scene.

#include <optional>

#include "core/ports/core_ports.h"
#include "data/ports/club_port.h"
#include "data/ports/house_port.h"
#include "data/ports/session_port.h"

namespace club {

class ClubModePort : public DB::ClubPort {
  public:
    DB::ClubTeam* team() override;
    void restoreTeamPressetTask() override;
    void ProcesarMovimientoDeDinero(FinancesType type, float amount, const std::string& related_id,
                                    bool setProcessed, bool checkTutorialHistoryBlock) override;
};

class GameSessionPort : public DB::SessionPort {
  public:
    bool CompleteChallenge(const std::shared_ptr<DB::CList_Challenges_Marvek>& challenge,
                           bool clubModeOnly) override;
    bool playerManageEvent(const core::BaseEventPtr& e) override;
    std::string GetPlayerName() override;
    std::optional<int> getCEOTeamId() override;
    std::string ActualSceneName() override;
    void LogUpgradeSkill(int skillNum) override;
};

// The club's current house: the row of the save's house level.
class CurrentHousePort : public DB::HousePort {
  public:
    int currentHouseId() override;
};

// The club mode as the game core sees it.
class ClubModeState : public core::ClubStatePort {
  public:
    bool clubModeActive() override;
    // The club team's followers; 0, and no change, without the team.
    int teamFollowers() override;
    void setTeamFollowers(int followers) override;
    // The current club mode's story has an active mission that blocks time.
    bool missionBlocksTime() override;
    // The mission's saved progress row is completed.
    bool isMissionCompleted(const std::string& mission) override;
    // The day timer's task; false without a timer.
    bool teamSleepingOrEating() override;
    // The manager's controller: its current flow state, and whether it allows saving (not
    // without a controller).
    std::string managerStateName() override;
    bool managerCanSave() override;
};

// The club's next league match as the game core asks for it.
class ClubNextMatch : public core::NextMatchPort {
  public:
    // The date of the club's earliest undecided league match; none without one.
    std::optional<float> nextMatchTime() override;
};

}  // namespace club
