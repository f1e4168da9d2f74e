/*
 * Deals a gamer's heroes out to the hero cards found among the box's children. Init collects the
 * cards anew on each call, so cards added to or removed from the layout are picked up by the next
 * fill.
 */
#include "ui/framework/widgets/gamer_heroes_box.h"

#include <algorithm>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace ui {

namespace {
// Positions above the five lanes are the bench.
constexpr int kLastLane = 5;
}  // namespace

void UICEOCommonGamerHeroesBox::Init(DB::CGamer_Data_CeoPtr gamer) {
    gamerDataCeo = std::move(gamer);
    boxes.clear();
    for (UICEOCommonHeroBox* box : gameObject().getComponentsInChildren<UICEOCommonHeroBox>(true))
        boxes.emplace_back(box);
    if (!gamerDataCeo) return;
    // Position 5 still counts as a lane; 6 is the first bench position.
    const bool onBench = gamerDataCeo->current_position > kLastLane;
    const auto heroes = DB::CGamer_Data_CeoDAO::GetHeroes(*gamerDataCeo, onBench);
    // The shorter list sets the count, so 7 heroes on 5 cards fill 5 and neither index runs past
    // its end.
    const std::size_t shown = std::min(heroes.size(), boxes.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (UICEOCommonHeroBox* box = boxes[i].get()) box->Init(heroes[i], gamerDataCeo);
}

void UICEOCommonGamerHeroesBox::Show() {
    gameObject().setActive(true);
}

void UICEOCommonGamerHeroesBox::Hide() {
    gameObject().setActive(false);
}

}  // namespace ui
