#include "core/player/player_controller_base.h"

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"

namespace core {

std::string PlayerControllerBase::GetPlayerName() const {
    GameMode_DataManager* dm = DM::Get();
    return dm ? dm->GetPlayerName() : std::string();
}

}  // namespace core
