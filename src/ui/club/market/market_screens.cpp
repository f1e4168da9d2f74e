/*
 * Builds the market screen's entry, joining its GUI type, prefab path and title key to the
 * UICEOMarket factory and the marketLayout function.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/market/market_layouts.h"
#include "ui/club/market/ui_ceo_market.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::market() {
    return {.type = GUIType::CEO_MARKET,
            .assetPath = "CEOMode/UICEOMarket/GUI_CEO_Market",
            .titleKey = "_ui_title_market",
            .factory = screenOf<ui::UICEOMarket>(),
            .layout = marketLayout};
}

}  // namespace layout
