/*
 * Builds the tactic panel in two forms: the draft's card with map lanes and the information
 * screen's card with rows of chances. Both share the header, and both add the initiative row for
 * the rival alone. The binds fill the panel's fields, and where several nodes bind to one list,
 * their build order becomes the index the panel uses later. Which list gets filled, map lanes or
 * hero chances, also decides how the panel draws its lanes.
 */
#include "ui/club/match/info_match_tactic_layouts.h"

#include "engine/ui/toggle.h"
#include "ui/club/match/ban_heroes_map_lane.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Panel = ui::UICEOInfoMatchTactic;
using Chance = ui::UICEOCommonGamerHeroChance;
using MapLane = ui::UICEOBanHeroesMapLane;
using MapHero = ui::UICEOBanHeroesMapHero;
using HeroBox = ui::UICEOCommonHeroBox;

namespace {

using namespace layout::match_colors;

// The row itself carries the chance component, so its four texts bind to that component while the
// row binds to the panel's list. Zero width with an equal flex share gives four equal columns.
Node chanceRow() {
    auto value = [](const char* name, engine::Ref<engine::ui::Text> Chance::*field) {
        return Value(name, 14).textAlign(HorizontalAlign::Center).width(0).flex(1, 0).bind(field);
    };
    return Row("Lane Chance",
               {
                   value("Hit", &Chance::hitChanceText),
                   value("Dodge", &Chance::dodgeChanceText),
                   value("My Tower", &Chance::myTowerHPText),
                   value("Rival Tower", &Chance::rivalTowerHPText),
               })
        .height(22)
        .with<Chance>()
        .bind(&Panel::heroChances);
}

// The two skills have separate text fields but share the picture lists, so skill 1 must be built
// before skill 2 to land at index 0. The picture is inset by 3 on each side of the 28 by 28 frame,
// which leaves 22 by 22 inside the gold border.
Node tacticSkill(const char* name, engine::Ref<engine::ui::Text> Panel::*text) {
    return Row(name,
               {
                   Stack("Icon",
                         {
                             Image("Border").color(kGold).bind(&Panel::tacticSkillBorderImages),
                             Image("Skill")
                                 .color(palette::track)
                                 .anchor(Edge::Fill, {3, 3, 3, 3})
                                 .bind(&Panel::tacticSkillImages),
                         })
                       .size(28, 28),
                   Value("Effect", 14).fit(TextFit::Wrap).flex(1, 0).bind(text),
               })
        .spacing(6)
        .align(Align::Center);
}

Node laneCaptions() {
    // Same zero width and flex share as the values in chanceRow, and the same order, so each
    // caption stands over its own column.
    auto caption = [](const char* key) {
        return Label(key)
            .font(12)
            .color(palette::muted)
            .textAlign(HorizontalAlign::Center)
            .fit(TextFit::Wrap)
            .width(0)
            .flex(1, 0);
    };
    return Row("Captions",
               {caption("_ui_gamer_card_hit_chance"), caption("_ui_gamer_card_dodge_chance"),
                caption("_ui_gamer_card_my_tower"), caption("_ui_gamer_card_rival_tower")});
}

// The argument picks the lane's own or rival list. The hero box and the map hero sit on the same
// node, and the bind to heroBox links the two.
Node mapHero(std::vector<engine::Ref<MapHero>> MapLane::*side) {
    return Stack("Map Hero", {Image("Portrait").color(palette::track).bind(&HeroBox::heroImage)})
        .size(40, 40)
        .color(palette::track)
        .with<HeroBox>()
        .with<MapHero>()
        .bind(&MapHero::heroBox)
        .bind(side);
}

// The count is per side and should match the lane's number of positions. With 2 heroes the fixed
// parts take 58 for the label, 4 x 40 for portraits and 5 x 3 for gaps, 233 in all; the chance
// column gets the rest.
Node mapLane(const char* key, int heroes) {
    std::vector<Node> row{Label(key).name("Lane").font(12).color(palette::muted).width(58)};
    for (int i = 0; i < heroes; ++i)
        row.push_back(mapHero(&MapLane::heroBoxes));
    auto value = [](const char* name, engine::Ref<engine::ui::Text> Chance::*field) {
        return Value(name, 11).textAlign(HorizontalAlign::Center).flex(1, 0).bind(field);
    };
    // This chance component binds to the lane, not to the panel, so the panel's own list of hero
    // chances stays empty in the draft.
    row.push_back(Column("Chance",
                         {
                             Row("Fight", {value("Hit", &Chance::hitChanceText),
                                           value("Dodge", &Chance::dodgeChanceText)}),
                             Row("Towers", {value("My Tower", &Chance::myTowerHPText),
                                            value("Rival Tower", &Chance::rivalTowerHPText)}),
                         })
                      .flex(1, 0)
                      .with<Chance>()
                      .bind(&MapLane::heroChance));
    // Added after the chance column, so the numbers stand between the two sides.
    for (int i = 0; i < heroes; ++i)
        row.push_back(mapHero(&MapLane::rivalHeroBoxes));
    return Row(key, std::move(row))
        .spacing(3)
        .height(42)
        .align(Align::Center)
        .with<MapLane>()
        .bind(&Panel::mapLanes);
}

std::vector<Node> tacticHeader() {
    return {
        Value("Tactic", 20).bold().color(kGold).fit(TextFit::Ellipsis).bind(&Panel::tacticName),
        Value("Type", 14).color(palette::muted).bind(&Panel::tacticTypeText),
        tacticSkill("Skill 1", &Panel::tacticSkill1Text),
        tacticSkill("Skill 2", &Panel::tacticSkill2Text),
    };
}

// Both layouts leave this row out for the club, whose initiative fields therefore stay unset; the
// panel tests them before use.
Node initiativeRow() {
    return Row("Initiative",
               {
                   Image("Icon").size(28, 28).bind(&Panel::initiativeImage),
                   Label("_ui_info_match_initiative").font(14).color(palette::muted),
                   Value("Value", 18).bold().width(60).bind(&Panel::initiativeText),
                   Space("Bars").flex(1, 0).bind(&Panel::initiativeBarsHolder),
               })
        .spacing(6)
        .height(32)
        .align(Align::Center);
}

}  // namespace

WidgetPart<Panel> draftTacticLayout(bool club) {
    std::vector<Node> rows = tacticHeader();
    if (!club) rows.push_back(initiativeRow());
    // The order top, mid, bottom, jungle must match the position table in the panel's code:
    // positions 1, 2, 3 with 5, and 4. Two heroes in the bottom lane fit its two positions.
    rows.push_back(Column("Lanes",
                          {
                              mapLane("_ui_common_lane_top_short", 1),
                              mapLane("_ui_common_lane_mid_short", 1),
                              mapLane("_ui_common_lane_bot_short", 2),
                              mapLane("_ui_common_lane_jungle_short", 1),
                          })
                       .spacing(3)
                       .bind(&Panel::analysisPanelGO));
    return Column(club ? "Club Tactic" : "Rival Tactic", std::move(rows))
        .spacing(3)
        .padding(6)
        .color(kBox)
        .with<Panel>();
}

WidgetPart<Panel> infoMatchTacticLayout(bool club) {
    // One caption row and then four chance rows, one for each lane in the panel's order. No map
    // lanes are built here, so the panel fills these rows instead.
    std::vector<Node> analysis{laneCaptions()};
    for (int i = 0; i < 4; ++i)
        analysis.push_back(chanceRow());
    std::vector<Node> rows = tacticHeader();
    // Only the club can change its tactic, so the rival's card gets no tabs and shows the
    // initiative in their place.
    if (club) {
        rows.push_back(Row("Tabs",
                           {
                               Toggle("_ui_info_match_tab_analysis")
                                   .name("Analysis")
                                   .font(16)
                                   .height(30)
                                   .flex(1, 0)
                                   .bind(&Panel::analysisTabToggle),
                               Toggle("_ui_info_match_tab_tactic")
                                   .name("Change Tactic")
                                   .font(16)
                                   .height(30)
                                   .flex(1, 0)
                                   .bind(&Panel::changeTacticToggle),
                           })
                           .spacing(6)
                           .with<engine::ui::ToggleGroup>());
        // Puts both tabs into the group on their row. This must follow the push directly, because
        // back() has to be the tab row.
        for (Node& tab : rows.back().children)
            tab.bindings.push_back(inParentToggleGroup());
    } else {
        rows.push_back(initiativeRow());
    }
    // Captions and chance rows form one object, so opening the tactic tab hides them together
    // while the header and tabs stay visible.
    rows.push_back(
        Column("Analysis", std::move(analysis)).spacing(2).bind(&Panel::analysisPanelGO));
    return Column(club ? "Club Tactic" : "Rival Tactic", std::move(rows))
        .spacing(2)
        .padding(8)
        .color(kBox)
        .flex(1, 0)
        .with<Panel>();
}

}  // namespace layout
