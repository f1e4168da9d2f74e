#pragma once

// The panels of the gamer screens: a base that keeps the gamer shown, and the gamer card's
// skills, statistics, heroes and history tabs.

#include "data/catalogs/gamer_data.h"
#include "engine/core/object.h"

namespace ui {

class UICEOPlayerInfo_PanelBase : public engine::Component {
  public:
    DB::CGamer_Data_CeoPtr gamerDataCeo;

    virtual void Init(DB::CGamer_Data_CeoPtr gamer);
    virtual void Open();
    virtual void Close();
};

// Fills the general, data and avatar boxes found among its children.
class UICEOPlayerInfo_PanelSkills : public UICEOPlayerInfo_PanelBase {
  public:
    void Init(DB::CGamer_Data_CeoPtr gamer) override;
};

// Fills the statistics box found among its children.
class UICEOPlayerInfo_PanelStats : public UICEOPlayerInfo_PanelBase {
  public:
    void Init(DB::CGamer_Data_CeoPtr gamer) override;
};

class UICEOPlayerInfo_PanelHeroes : public UICEOPlayerInfo_PanelBase {};

class UICEOPlayerInfo_PanelHistory : public UICEOPlayerInfo_PanelBase {};

}  // namespace ui
