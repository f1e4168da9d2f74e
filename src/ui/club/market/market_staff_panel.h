#pragma once

// The market's staff tab: its three filters log their changes; its list stays empty.

#include <string>
#include <vector>

#include "ui/club/market/ui_ceo_market.h"

namespace ui {

class UICEODropdown;

class UICEOMarket_Staff : public UICEOMarket_BasePanel {
  public:
    engine::Ref<engine::GameObject> listParent;
    engine::Ref<UICEODropdown> positionFilter, averageFilter, countryFilter;

    void Init() override;
    void Refresh() override {}
    void OnPositionsChanged(const std::string& value);
    void OnAveragesChanged(const std::string& value);
    void OnLocationsChanged(const std::string& value);
};

}  // namespace ui
