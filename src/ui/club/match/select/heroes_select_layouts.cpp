/*
 * Builds the node trees of the chooser and of one hero card, and binds their nodes to fields of
 * the screen and the card through member pointers. The screen's tree takes the card's tree as the
 * template for its hero grid, so both are built together. The width constants are shared between a
 * widget and the grid cell that holds it, which keeps the two in step.
 */
#include "ui/club/match/select/heroes_select_layouts.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using Screen = ui::UICEOHeroesSelect;
using Box = ui::UICEOHeroesSelect_HeroBox;

namespace {

// Wide enough for a skill's name on its line.
constexpr float kHeroBoxWidth = 300;
// Wide enough for the longest class name: the filters stand in two rows of three.
constexpr float kFilterWidth = 300;

// The localization key doubles as the node's name, so changing a key also renames the node. The
// size equals the cell size of the filter grid.
Node filter(const char* key, engine::Ref<engine::ui::Toggle> Screen::*field) {
    return Toggle(key).name(key).font(20).size(kFilterWidth, 44).bind(field);
}

}  // namespace

WidgetPart<Box> heroesSelectBoxLayout() {
    // The card shows the hero over the box's button: a press on it reaches the button.
    Node card = PassesPresses(heroBoxCompactLayout(true));
    // The button comes first in the stack so that the card lies over it. The card therefore has to
    // let presses through, or the button would get none.
    return Stack("Hero Box",
                 {
                     Button("").name("Select").unlocalized().bind(&Box::selectButton),
                     std::move(card),
                     Space("Info Left").size(1, 1).anchor(Edge::Left).bind(&Box::infoAnchorLeft),
                     Space("Info Right").size(1, 1).anchor(Edge::Right).bind(&Box::infoAnchorRight),
                 })
        .size(kHeroBoxWidth, 120)
        .with<Box>();
}

// Six filters in three columns give two rows: 3 * 300 + 2 * 8 = 916 wide and 2 * 44 + 8 = 96 high.
// A seventh filter would start a third row.
Node heroesSelectLayout() {
    return Column("Heroes Select",
                  {
                      Grid("Filters",
                           {
                               filter("_ui_hero_select_all", &Screen::toggleAll),
                               filter("_ui_common_tank", &Screen::togglePosition1),
                               filter("_ui_common_melee", &Screen::togglePosition2),
                               filter("_ui_common_ranged", &Screen::togglePosition3),
                               filter("_ui_hero_select_class_4", &Screen::togglePosition4),
                               filter("_ui_common_support", &Screen::togglePosition5),
                           })
                          .cells(kFilterWidth, 44, 3)
                          .spacing(8),
                      Scroll("Heroes View",
                             Grid("Heroes", {})
                                 .cells(kHeroBoxWidth, 120, 0)
                                 .spacing(10)
                                 .bind(&Screen::boxesParentContainer)
                                 .copies(&Screen::heroBoxTemplate, heroesSelectBoxLayout()))
                          .flex(1, 1),
                      Button("_ui_draft_back")
                          .name("Back")
                          .font(22)
                          .size(200, 52)
                          .bind(&Screen::backButton),
                  })
        .spacing(12)
        .padding(16);
}

}  // namespace layout
