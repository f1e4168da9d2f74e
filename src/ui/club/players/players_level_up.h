#pragma once

// The selected gamer's level-up and captaincy panel beside the line-up.

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace ui {

class UICEOPlayersAlineacion;

class UICEOPlayersLevelUp : public engine::Component {
  public:
    DB::CGamer_Data_CeoPtr gamer;

    void Init(const DB::CGamer_Data_CeoPtr& gamerData, UICEOPlayersAlineacion& line);
    void InitHeroesBox();
    void refreshGamerLevel();
};

}  // namespace ui
