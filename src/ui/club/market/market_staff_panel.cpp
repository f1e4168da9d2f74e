/*
 * Wires the staff tab's three dropdowns to their handlers from one local table of dropdown and
 * member function, so a further filter needs a new row and a handler.
 */
#include "ui/club/market/market_staff_panel.h"

#include "engine/core/log.h"
#include "ui/framework/ui_ceo_dropdown.h"

namespace ui {

void UICEOMarket_Staff::Init() {
    struct Filter {
        UICEODropdown* dropdown;
        void (UICEOMarket_Staff::*changed)(const std::string&);
    };
    const Filter filters[] = {{positionFilter.get(), &UICEOMarket_Staff::OnPositionsChanged},
                              {averageFilter.get(), &UICEOMarket_Staff::OnAveragesChanged},
                              {countryFilter.get(), &UICEOMarket_Staff::OnLocationsChanged}};
    for (const Filter& filter : filters) {
        // A filter missing from the panel is passed over and the others are still wired.
        if (!filter.dropdown) continue;
        filter.dropdown->Init();
        // The event is looked up after the dropdown's own Init and may be null.
        if (filter.dropdown->onDropdownChanged)
            filter.dropdown->onDropdownChanged->addListener(this, filter.changed);
    }
}

void UICEOMarket_Staff::OnPositionsChanged(const std::string& value) {
    engine::Log::info("OnPositionsChanged -> " + value);
}

void UICEOMarket_Staff::OnAveragesChanged(const std::string& value) {
    engine::Log::info("OnAveragesChanged -> " + value);
}

void UICEOMarket_Staff::OnLocationsChanged(const std::string& value) {
    engine::Log::info("OnLocationsChanged -> " + value);
}

}  // namespace ui
