/*
 * Describes the draft screen for the framework: its type, asset path, title, HUD frame, factory
 * and layout function, with closable off so that it is not offered for closing.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/picks/heroes_picks.h"
#include "ui/club/match/picks/heroes_picks_layouts.h"

namespace layout {

ScreenType screens::heroesPicks() {
    return {.type = ui::GUIType::CEO_MATCH_PICKS,
            .assetPath = "CEOMode/UICEOHeroesPicks/GUI_CEO_Match_Heroes_Picks",
            .titleKey = "_ui_title_match_picks",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOHeroesPicks>(),
            .layout = heroesPicksLayout};
}

}  // namespace layout
