#include "data/club/current_house.h"

#include "core/data_manager/game_mode_data_manager.h"
#include "engine/core/log.h"

namespace DB {

int currentHouseId() {
    auto& hook = GameMode_DataManager::hooks().currentHouseId;
    if (!hook) {
        engine::Log::error("NOT BUILT: GameMode_CEO.GetHouseData");
        return 0;
    }
    return hook();
}

}  // namespace DB
