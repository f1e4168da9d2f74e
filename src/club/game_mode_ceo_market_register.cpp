/*
 * Finds the club's transfer market component and passes transfer records and negotiation queries
 * on to the data layer. It keeps no state of its own here, so each query goes to the table again.
 */
#include "club/game_mode_ceo_market.h"

#include <string>

#include "club/game_mode_ceo.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/market.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace club {

// Gives null when no club mode is running, so callers have to test the result.
GameMode_CEOMarket* GameMode_CEOMarket::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_CEOMarket>() : nullptr;
}

void GameMode_CEOMarket::GenerateTransferenceRegister(int gamerId, int team1, int team2,
                                                      DB::MarketTransferType type, float price,
                                                      float salary, float clausule, int years) {
    // The clock supplies the record's time stamp; without a clock the transfer is still recorded,
    // stamped 0.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    DB::CGamer_Market_TransfersDAO::AddTransfer(gamerId, team1, team2, type, price, salary,
                                                clausule, years, clock ? clock->GetTime() : 0);
}

std::vector<DB::CGamer_Market_DataPtr> GameMode_CEOMarket::getPendingNegotiations() {
    return DB::DAO::Gamer_Market_Data->fillBystate(DB::MarketState::Requested);
}

}  // namespace club
