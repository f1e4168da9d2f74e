/*
 * Describes three club screens as plain records: a GUI type, the asset path, a title key, a
 * factory for the screen class and the function that lays it out.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/players/players_heroes.h"
#include "ui/club/players/players_layouts.h"
#include "ui/club/players/players_requests.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/club/players/win_power.h"
#include "ui/club/players/win_power_layouts.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

// Designated initializers must follow the order in which ScreenType declares its fields; a field
// left out takes its default.
ScreenType screens::heroDetail() {
    return {.type = GUIType::CEO_HERO_DETAIL,
            .assetPath = "CEOMode/UICEOCommon/GUI_Hero_Info",
            .titleKey = "_ui_title_hero_info",
            .factory = screenOf<ui::UICEOPlayersHeroPanel>(),
            .layout = heroDetailLayout,
            .requests = ui::addPlayersRequests};
}

// UICEOPlayers closes itself and announces its opening and closing under this same GUI type, so
// the two must agree.
ScreenType screens::players() {
    return {.type = GUIType::CEO_PLAYERS,
            .assetPath = "CEOMode/UICEOPlayers/GUI_CEO_Players",
            .titleKey = "_ui_title_players",
            .factory = screenOf<ui::UICEOPlayers>(),
            .layout = playersLayout};
}

ScreenType screens::winpower() {
    return {.type = GUIType::CEO_WINPOWER,
            .assetPath = "CEOMode/UICEOWinpower/GUI_CEO_Winpower",
            .titleKey = "_ui_title_winpower",
            .factory = screenOf<ui::UICEOWinpower>(),
            .layout = winpowerLayout};
}

}  // namespace layout
