/*
 * Describes the widget tree of the match information screen and ties its nodes to fields of the
 * components that fill them. infoMatchLayout puts together two gamer columns, the lane bars, both
 * tactic panels and two overlays that start hidden. Most helpers for the sides take a club flag,
 * which selects the left or right fields of the screen, so both sides share one description. The
 * points panel is a separate tree with its own component. Texts and sprites without a key are
 * filled at run time through the bindings.
 */
#include "ui/club/match/info/info_match_layouts.h"

#include "engine/ui/toggle.h"
#include "ui/club/match/ban_heroes_map_lane.h"
#include "ui/club/match/info_match_tactic_layouts.h"
#include "ui/club/match/match_tactics_layouts.h"
#include "ui/framework/widgets/gamer_hero_chance.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOInfoMatch;
using GamerBox = ui::UICEOInfoMatchGamer;
using Zoom = ui::UICEOInfoMatchLaneZoom;
using Panel = ui::UICEOInfoMatchTactic;
using Points = ui::UICEOInfoMatchAssignPoints;
using PointRow = ui::UICEOInfoMatchAssignPointsCategory;
using Chance = ui::UICEOCommonGamerHeroChance;
using MapLane = ui::UICEOBanHeroesMapLane;
using MapHero = ui::UICEOBanHeroesMapHero;
using HeroBox = ui::UICEOCommonHeroBox;

namespace {

using namespace layout::match_colors;

// One small column for a figure of the gamer box. The field is passed as a pointer to member, so
// the same builder serves four stats, and the key is used both as node name and as caption.
Node statValue(const char* key, engine::Ref<engine::ui::Text> GamerBox::*field) {
    return Column(key,
                  {
                      Label(key)
                          .name("Caption")
                          .font(12)
                          .color(palette::muted)
                          .textAlign(HorizontalAlign::Center)
                          .fit(TextFit::Wrap),
                      Value("Value", 18).textAlign(HorizontalAlign::Center).bind(field),
                  })
        .width(62);
}

// Border and icon are bound separately because a locked skill greys both. The inset of 3 on each
// side leaves the icon 24 by 24 inside the 30 by 30 frame, so the border stays visible around it.
Node skillIcon(const char* name, engine::Ref<engine::ui::Image> GamerBox::*image,
               engine::Ref<engine::ui::Image> GamerBox::*border) {
    return Stack(name,
                 {
                     Image("Border").color(kGold).bind(border),
                     Image("Icon").anchor(Edge::Fill, {3, 3, 3, 3}).bind(image),
                 })
        .size(30, 30);
}

// Builds one gamer's row. The club's version has a step button at either end; the rival's has
// none, so its prevHero and nextHero stay empty, which UICEOInfoMatchGamer::Init allows for.
Node gamerBox(bool club) {
    // The row is collected in a vector because its first and last entries depend on the side, and
    // the order of the pushes is the order on screen.
    std::vector<Node> row;
    if (club)
        row.push_back(Button("_ui_info_match_prev_hero")
                          .name("Previous Hero")
                          .font(18)
                          .size(36, 68)
                          .padding(4, 8)
                          .bind(&GamerBox::prevHero));
    // The large portrait and the small map icon in its corner show the same hero from two
    // different sprites, and both are replaced when the hero is hidden.
    row.push_back(Stack("Portrait",
                        {
                            Image("Hero").bind(&GamerBox::portraitImage),
                            Image("Map Icon")
                                .size(26, 26)
                                .anchor(Edge::BottomRight)
                                .bind(&GamerBox::mapCenterPortraitImage),
                        })
                      .size(68, 68));
    // This column takes the width the fixed parts leave over. In the club's 700 wide row those are
    // 72 for buttons, 68 for the portrait, 248 for stats, 30 for skills, 48 for gaps and 12 for
    // padding, which leaves 222. Long names are therefore cut with an ellipsis.
    row.push_back(
        Column("Gamer",
               {
                   Value("Name", 20).bold().fit(TextFit::Ellipsis).bind(&GamerBox::nameText),
                   Value("Level", 16).color(kGold).bind(&GamerBox::levelText),
                   Row("Class",
                       {
                           Image("Class Icon").size(20, 20).bind(&GamerBox::rolImage),
                           Value("Class", 14)
                               .color(palette::muted)
                               .flex(1, 0)
                               .bind(&GamerBox::rolNameText),
                       })
                       .spacing(4),
               })
            .spacing(2)
            .flex(1, 0));
    // The fields named after the nexus carry the core figures: nexus_damage shows core attack and
    // nexus_defense core defence, as RefreshStats fills them.
    row.push_back(statValue("_ui_info_match_hero_attack", &GamerBox::attack_heroe));
    row.push_back(statValue("_ui_info_match_hero_defense", &GamerBox::defense_heroe));
    row.push_back(statValue("_ui_info_match_core_attack", &GamerBox::nexus_damage));
    row.push_back(statValue("_ui_info_match_core_defense", &GamerBox::nexus_defense));
    row.push_back(
        Column(
            "Skills",
            {
                skillIcon("Skill 1", &GamerBox::heroSkill1Image, &GamerBox::heroSkill1BorderImage),
                skillIcon("Skill 2", &GamerBox::heroSkill2Image, &GamerBox::heroSkill2BorderImage),
            })
            .spacing(4));
    if (club)
        row.push_back(Button("_ui_info_match_next_hero")
                          .name("Next Hero")
                          .font(18)
                          .size(36, 68)
                          .padding(4, 8)
                          .bind(&GamerBox::nextHero));
    // The row carries the GamerBox component to which the bindings inside it refer, and is itself
    // bound to the screen's list for its side. The screen reads index 0 as position 1, so the
    // order in which rows are made matters.
    return Row(club ? "Club Gamer" : "Rival Gamer", std::move(row))
        .spacing(6)
        .padding(6)
        .height(76)
        .align(Align::Center)
        .color(kBox)
        .with<GamerBox>()
        .bind(club ? &Screen::leftGamersBox : &Screen::rightGamersBox);
}

// Emblem, name, team level and training bonus of one side. The name takes the free width and is
// cut when too long, since a team name can be a text typed by the player. For the rival, level and
// training may read "?", each under its own scouting check.
Node teamHeader(bool club) {
    return Row(club ? "Club Header" : "Rival Header",
               {
                   Image("Emblem").size(56, 56).bind(club ? &Screen::leftTeamImage
                                                          : &Screen::rightTeamImage),
                   Value("Name", 28)
                       .bold()
                       .fit(TextFit::Ellipsis)
                       .flex(1, 0)
                       .bind(club ? &Screen::leftNameText : &Screen::rightNameText),
                   Column("Level",
                          {
                              Label("_ui_info_match_team_level")
                                  .font(14)
                                  .color(palette::muted)
                                  .fit(TextFit::Wrap),
                              Value("Value", 24)
                                  .bold()
                                  .bind(club ? &Screen::leftTeamAverageText
                                             : &Screen::rightTeamAverageText),
                          })
                       .width(110),
                   Column("Training",
                          {
                              Label("_ui_info_match_training_bonus")
                                  .font(14)
                                  .color(palette::muted)
                                  .fit(TextFit::Wrap),
                              Value("Value", 24)
                                  .bold()
                                  .color(kGold)
                                  .bind(club ? &Screen::leftTrainingStatsBonusText
                                             : &Screen::rightTrainingStatsBonusText),
                          })
                       .width(130),
               })
        .spacing(10)
        .padding(8)
        .align(Align::Center)
        .color(club ? kBlue : kRed);
}

// Stacks the header over five gamer rows, for positions 1 to 5 from top to bottom. The screen
// loops over the boxes it finds, so the count here sets how many gamers can appear on a side.
Node gamerColumn(bool club) {
    std::vector<Node> rows{teamHeader(club)};
    for (int i = 0; i < 5; ++i)
        rows.push_back(gamerBox(club));
    return Column(club ? "Club Side" : "Rival Side", std::move(rows)).spacing(6).width(700);
}

// One lane's caption, chance bar and zoom button. The key serves as node name and caption text
// alike.
Node laneBar(const char* key, engine::Ref<engine::GameObject> Screen::*holder,
             engine::Ref<engine::ui::Slider> Screen::*slider,
             engine::Ref<engine::ui::Button> Screen::*zoom) {
    // The holder is the whole row, so when RefreshGamerSliders hides it for an unscouted rival,
    // the zoom button goes along with the bar.
    return Row(key,
               {
                   Label(key).name("Lane").font(16).width(120),
                   displayBar(Meter("Chance").height(16).flex(1, 0).bind(slider), 30, 70),
                   Button("_ui_info_match_zoom").name("Zoom").font(16).size(110, 36).bind(zoom),
               })
        .spacing(8)
        .height(40)
        .align(Align::Center)
        .bind(holder);
}

}  // namespace

// Panel for sharing out points over five categories. Less and Add stand on either side of the
// level, followed by the bonus.
WidgetPart<Points> infoMatchAssignPointsLayout() {
    // The order of these keys becomes the order of the rows, so a change here also moves the
    // entries bound to Points::categories.
    const char* keys[] = {"_ui_info_match_hero_attack", "_ui_info_match_hero_defense",
                          "_ui_info_match_core_attack", "_ui_info_match_core_defense",
                          "_ui_info_match_initiative"};
    std::vector<Node> rows{Value("Remaining", 18).bind(&Points::remainingPointsText)};
    // Each row gets its own PointRow component, so the bindings inside a row reach that row's
    // fields, while the row as a whole is bound to the panel's categories.
    for (const char* key : keys)
        rows.push_back(Row(key,
                           {
                               Image("Icon").size(28, 28).bind(&PointRow::icon),
                               Label(key).name("Caption").font(14).flex(1, 0),
                               Button("_ui_info_match_less")
                                   .name("Less")
                                   .size(36, 32)
                                   .bind(&PointRow::lessButton),
                               Value("Level", 16).width(50).bind(&PointRow::levelText),
                               Button("_ui_info_match_add")
                                   .name("Add")
                                   .size(36, 32)
                                   .bind(&PointRow::addButton),
                               Value("Bonus", 16).width(50).bind(&PointRow::bonusText),
                           })
                           .spacing(4)
                           .height(34)
                           .with<PointRow>()
                           .bind(&Points::categories));
    return Column("Assign Points", std::move(rows))
        .spacing(4)
        .padding(8)
        .color(kBox)
        .with<Points>();
}

namespace {

// A coloured block standing for one lane. It starts hidden, and ShowLane then turns on the one or
// two that belong to the chosen lane.
Node lanePicture(const char* name, engine::Color color,
                 engine::Ref<engine::GameObject> Zoom::*field) {
    return StartsHidden(Image(name).color(color).size(140, 90).bind(field));
}

// The lane pop-up. The Zoom component sits on the backdrop and not on the inner panel, so
// switching its object on or off takes the backdrop along. The panel is 720 wide with padding of
// 20, leaving 680; even the four pictures side by side would need just 4 * 140 + 3 * 10 = 590. The
// Domain row is bound as the slider's holder, so caption and bar disappear together. Its bar uses
// the same 30 and 70 as the lane bars, so a value looks alike in both places.
Node zoomPopup() {
    return StartsHidden(
        Stack("Zoom Backdrop",
              {
                  Column("Lane Zoom",
                         {
                             Value("Title", 28)
                                 .bold()
                                 .textAlign(HorizontalAlign::Center)
                                 .bind(&Zoom::titleText),
                             Row("Lanes",
                                 {
                                     lanePicture("Top Lane", kBlue, &Zoom::topLaneGO),
                                     lanePicture("Mid Lane", kBlue, &Zoom::midLaneGO),
                                     lanePicture("Bottom Lane Carry", kBlue, &Zoom::botLane1GO),
                                     lanePicture("Bottom Lane Support", kRed, &Zoom::botLane2GO),
                                 })
                                 .spacing(10)
                                 .align(Align::Center)
                                 .height(100),
                             Row("Domain",
                                 {
                                     Label("_ui_info_match_lane_chance").font(16).width(200),
                                     displayBar(Meter("Chance").height(16).flex(1, 0).bind(
                                                    &Zoom::laneDomainSlider),
                                                30, 70),
                                 })
                                 .spacing(8)
                                 .height(36)
                                 .bind(&Zoom::laneDomainSliderHolder),
                             Button("_ui_info_match_close")
                                 .name("Close")
                                 .font(20)
                                 .size(200, 48)
                                 .bind(&Zoom::closeButton),
                         })
                      .spacing(12)
                      .padding(20)
                      .size(720, 320)
                      .anchor(Edge::Center)
                      .color(palette::panel),
              })
            .color(palette::backdrop)
            .with<Zoom>()
            .bind(&Screen::zoomPopup));
}

}  // namespace

// Puts the screen together. The chooser and the tactic panels come from builders shared through
// their own headers, so their links to this screen's fields are added here rather than inside
// them.
Node infoMatchLayout() {
    Node chooser = matchTacticsLayout();
    // The binding has to be added before the node is moved into the tree further down.
    // showMatchInfo later hands this chooser to the club's tactic panel.
    chooser.bindings.push_back(bindingTo(&Screen::tacticChooser));
    // The flag selects the club's or the rival's form of the panel, and the field bound next must
    // match it: showMatchInfo calls Init on leftTactic and InitRival on rightTactic.
    Node clubTactic = infoMatchTacticLayout(true);
    clubTactic.bindings.push_back(bindingTo(&Screen::leftTactic));
    Node rivalTactic = infoMatchTacticLayout(false);
    rivalTactic.bindings.push_back(bindingTo(&Screen::rightTactic));
    // The main column comes first, and the zoom pop-up and tactics chooser after it, so that they
    // lie over it when shown. Inside the column the flexible space pushes the two sides apart, and
    // the lower row takes the height that remains.
    return Stack(
        "Info Match",
        {
            Column("Main",
                   {
                       Row("Sides", {gamerColumn(true), Space().flex(1, 0), gamerColumn(false)})
                           .spacing(10),
                       Row("Lower",
                           {
                               std::move(clubTactic),
                               Column("Lanes",
                                      {
                                          laneBar("_ui_common_lane_top", &Screen::topBarsHolder,
                                                  &Screen::topBarSlider, &Screen::topZoomButton),
                                          laneBar("_ui_common_lane_mid", &Screen::midBarsHolder,
                                                  &Screen::midBarSlider, &Screen::midZoomButton),
                                          laneBar("_ui_common_lane_bot", &Screen::botBarsHolder,
                                                  &Screen::botBarSlider, &Screen::botZoomButton),
                                      })
                                   .spacing(6)
                                   .padding(8)
                                   .width(440)
                                   .color(kBox),
                               std::move(rivalTactic),
                           })
                           .spacing(10)
                           .flex(1, 1),
                   })
                .spacing(10)
                .padding(12),
            zoomPopup(),
            StartsHidden(std::move(chooser)),
        });
}

}  // namespace layout
