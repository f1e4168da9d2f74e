#pragma once

// NOT BUILT: the finances component of the club game mode; the club mode replaces it.

#include <string>

#include "club/ceo_types.h"
#include "engine/core/object.h"

namespace club {

class GameMode_Finances : public engine::Component {
  public:
    // The finances component beside the current club game mode, or none.
    static GameMode_Finances* Get();

    // Records one money movement of the club (NOT BUILT).
    void ProcesarMovimientoDeDinero(FinancesType type, float amount, const std::string& related_id,
                                    bool setProcessed, bool checkTutorialHistoryBlock);
};

}  // namespace club
