/*
 * Describes the hero chooser as a screen entry on the popup layer, joining its type, asset path
 * and title with the factory, the layout function and the registration of the request that opens
 * it.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/select/heroes_select.h"
#include "ui/club/match/select/heroes_select_layouts.h"
#include "ui/club/match/select/heroes_select_requests.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;

}  // namespace

ScreenType screens::heroesSelect() {
    return {.type = ui::GUIType::CEO_HERO_SELECT,
            .assetPath = "CEOMode/UICEOHeroesSelect/GUI_CEO_Heroes_Select",
            .titleKey = "_ui_title_hero_select",
            .layer = L::GUI_Popups,
            .factory = screenOf<ui::UICEOHeroesSelect>(),
            .layout = heroesSelectLayout,
            .requests = ui::addHeroesSelectRequests};
}

}  // namespace layout
