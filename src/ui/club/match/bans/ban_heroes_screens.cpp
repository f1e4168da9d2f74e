/*
 * Describes the hero draft as one screen entry: its type, asset, title key, HUD frame, component
 * factory, layout builder and request registration, with closing by the user interface switched
 * off through `closable`.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/bans/ban_heroes_layouts.h"
#include "ui/club/match/bans/ban_heroes_requests.h"

namespace layout {

ScreenType screens::banHeroes() {
    return {.type = ui::GUIType::CEO_MATCH_BANS,
            .assetPath = "CEOMode/UICEOBanHeroes/GUI_CEO_Match_Ban_Heroes",
            .titleKey = "_ui_title_match_bans",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOBanHeroes>(),
            .layout = banHeroesLayout,
            .requests = ui::addBanHeroesRequests};
}

}  // namespace layout
