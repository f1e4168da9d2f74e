#include "club/game_mode_ceo_timer.h"

#include "club/game_mode_ceo.h"
#include "engine/core/log.h"

namespace club {

GameMode_CEOTimer* GameMode_CEOTimer::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_CEOTimer>() : nullptr;
}

void GameMode_CEOTimer::restoreTeamPressetTask() {
    engine::Log::error("NOT BUILT: GameMode_CEOTimer.restoreTeamPressetTask");
}

}  // namespace club
