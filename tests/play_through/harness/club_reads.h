#pragma once

// What the play-throughs read of the club the manager runs, to decide and to check.

#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"

namespace play_through {

inline float clubMoney() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->GetMoney() : 0.0f;
}

// The club's team id; 0 outside a club mode.
inline int clubTeamId() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->TeamId() : 0;
}

// The season played; 0 where the game mode keeps no data (the title), asked without the
// error line the game's own lookup logs there.
inline int currentSeason() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    return data ? data->getCurrentSeason() : 0;
}

}  // namespace play_through
