#include "club/game_mode_finances.h"

#include "club/game_mode_ceo.h"
#include "engine/core/log.h"

namespace club {

GameMode_Finances* GameMode_Finances::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_Finances>() : nullptr;
}

void GameMode_Finances::ProcesarMovimientoDeDinero(FinancesType, float, const std::string&, bool,
                                                   bool) {
    engine::Log::error("NOT BUILT: GameMode_Finances.ProcesarMovimientoDeDinero");
}

}  // namespace club
