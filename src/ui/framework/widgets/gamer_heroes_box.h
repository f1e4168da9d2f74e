#pragma once

// The heroes a gamer plays, one hero card each, for the lane he plays.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace ui {

class UICEOCommonHeroBox;

class UICEOCommonGamerHeroesBox : public engine::Component {
  public:
    DB::CGamer_Data_CeoPtr gamerDataCeo;
    // The hero cards among the box's children, inactive ones included, as of the last fill.
    std::vector<engine::Ref<UICEOCommonHeroBox>> boxes;

    // Card i shows hero i of the gamer's lane (his natural lane while on the bench), for as many
    // as there are both.
    void Init(DB::CGamer_Data_CeoPtr gamer);
    void Show();
    void Hide();
};

}  // namespace ui
