#include "ui/club/players/players_level_up.h"

#include "base/ports/port_slot.h"

namespace ui {

void UICEOPlayersLevelUp::Init(const DB::CGamer_Data_CeoPtr& gamerData, UICEOPlayersAlineacion&) {
    gamer = gamerData;
    base::notBuilt("UICEOPlayersLevelUp.Init");
}

void UICEOPlayersLevelUp::InitHeroesBox() {
    base::notBuilt("UICEOPlayersLevelUp.InitHeroesBox");
}

void UICEOPlayersLevelUp::refreshGamerLevel() {
    base::notBuilt("UICEOPlayersLevelUp.refreshGamerLevel");
}

}  // namespace ui
