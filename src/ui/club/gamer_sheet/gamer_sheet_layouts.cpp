/*
 * Builds the widget tree of the full-screen gamer sheet: a strip of players, a column with the
 * gamer's avatar and country, and a row of tabs above a stack of five pages. Each helper returns a
 * finished node, and gamerSheetLayout joins them at the end. Widgets are tied to component fields
 * through member pointers, while with<T>() puts the component itself on a node, so a page's root
 * carries the component whose fields its descendants name. Only structure and fixed labels are set
 * here; values, pictures and the choice of what is visible are left to those components.
 */
#include "ui/club/gamer_sheet/gamer_sheet_layouts.h"

#include <string>

#include "engine/ui/toggle.h"
#include "ui/club/gamer_card/gamer_card_layouts.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/club/gamer_sheet/sheet_overview.h"
#include "ui/club/gamer_sheet/sheet_stat_tabs.h"
#include "ui/club/gamer_sheet/sheet_status.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/club/players/players_layouts.h"
#include "ui/club/players/players_sheet_strip.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/selection_widgets.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Sheet = ui::UICEOPlayerInfoFullScreen;
using Overview = ui::UICEOPlayerInfo_Overview;
using Contract = ui::UICEOPlayerInfo_PanelContract;
using Status = ui::UICEOPlayerInfo_Status;
using HealItem = ui::UICEOPlayerInfo_StatusHealItem;
using Skills = ui::UICEOPlayerInfoFullScreen_PanelSkills;
using Heroes = ui::UICEOPlayerInfoFullScreen_PanelHeroes;
using HeroItem = ui::UICEOPlayerInfoFullScreen_PanelHeroesItem;
using SkillPopup = ui::UICEOPlayerInfoFullScreen_PanelSkillsPopup;

namespace {

constexpr int kHouseMembers = 5;
// Used for the current mood and for the points of each heal option, so both scales have the same
// length. With five options that makes 5 + 5 * 5 = 30 point nodes.
constexpr int kMoodPoints = 5;
constexpr int kHealOptions = 5;
// As many cards as the longest lane has heroes.
constexpr int kHeroCards = 10;

// Makes one tab of the sheet. Only toggles of the same group exclude each other, so the result
// must be placed under a node that carries a ToggleGroup, as the Tabs row does.
Node sheetTab(const char* key, const char* name, engine::Ref<engine::ui::Toggle> Sheet::*field) {
    Node toggle = Toggle(key).name(name).height(48).width(150).font(18).bind(field);
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

// Owner is deduced from the field, so one helper serves Overview, Skills, Heroes, Status and the
// heal items. Text that is too long is cut with an ellipsis by default; descriptions pass Wrap to
// run over several lines.
template <class Owner>
Node text(const char* name, float font, engine::Ref<engine::ui::Text> Owner::*field,
          TextFit fit = TextFit::Ellipsis) {
    return Value(name, font).fit(fit).bind(field);
}

// One problem box: the good object, or the bad one with its texts and its solution button;
// under gamepad control a present problem lights its box.
Node problemBox(const char* name, engine::Ref<engine::GameObject> Overview::*highlight, Node ok,
                Node bad) {
    // The good and the bad node share one Stack and neither starts hidden, so the code behind
    // Overview has to leave just one of them visible. The highlight does start hidden, and its
    // alpha of 0.14 keeps it a faint tint. Both nodes are moved in, so a caller must not use its
    // own copy afterwards.
    return Stack(name, {StartsHidden(Space("Highlight")
                                         .color(engine::Color{1.0f, 0.83f, 0.3f, 0.14f})
                                         .bind(highlight)),
                        std::move(ok), std::move(bad)})
        .height(150)
        .padding(12, 8)
        .color(palette::bar);
}

// The good half of a problem box. The field must be the counterpart of the one bound on the bad
// row: all these fields have the same type, so a mixed-up pair still compiles and shows the wrong
// half.
Node okLine(const char* name, const char* key, engine::Ref<engine::GameObject> Overview::*field) {
    return Row(name, {Label(key).font(20).color(palette::muted).fit(TextFit::Wrap).flex(1, 0)})
        .align(Align::Center)
        .bind(field);
}

// Icon and button have fixed widths of 72 and 220, and the flexible text column takes what is
// left. The button's label is a bound value, not a fixed key, because its wording is set at run
// time; the mood box does the same, the injury and position boxes do not.
Node banBox() {
    Node bad =
        Row("Banned",
            {Image("Ban Icon").size(72, 72).bind(&Overview::banIconImage),
             Column("Texts",
                    {text("Ban Name", 22, &Overview::banNameText),
                     text("Ban Description", 17, &Overview::banDescriptionText, TextFit::Wrap),
                     text("Ban Duration", 18, &Overview::banDurationText)})
                 .spacing(4)
                 .flex(1, 0),
             Button("")
                 .name("Heal Ban")
                 .unlocalized()
                 .height(48)
                 .width(220)
                 .font(18)
                 .contains(
                     {Value("Label", 18).fit(TextFit::Ellipsis).bind(&Overview::healBanButtonText)})
                 .bind(&Overview::healBanButton)})
            .spacing(12)
            .align(Align::Center)
            .bind(&Overview::bannedGO);
    // Three fields belong together here: _panelBan lights the box, noBansGO is the good half, and
    // bannedGO, bound above, is the bad one.
    return problemBox("Ban Box", &Overview::_panelBan,
                      okLine("No Bans", "_ui_problems_no_bans", &Overview::noBansGO),
                      std::move(bad));
}

// Has the shape of the ban box, with the mood in place of the ban and the debuff in place of the
// duration. The bad row is bound to statusBadGO and must be paired with statusOKGO below.
Node statusBox() {
    Node bad =
        Row("Status Bad", {Image("Mood").size(72, 72).bind(&Overview::moodImage),
                           Column("Texts", {text("Mood Name", 22, &Overview::moodStatusName),
                                            text("Mood Description", 17,
                                                 &Overview::moodDescriptionText, TextFit::Wrap),
                                            text("Debuff", 18, &Overview::statusDebuffValue)})
                               .spacing(4)
                               .flex(1, 0),
                           Button("")
                               .name("Heal Mood")
                               .unlocalized()
                               .height(48)
                               .width(220)
                               .font(18)
                               .contains({Value("Label", 18)
                                              .fit(TextFit::Ellipsis)
                                              .bind(&Overview::healMoodButtonText)})
                               .bind(&Overview::healMoodButton)})
            .spacing(12)
            .align(Align::Center)
            .bind(&Overview::statusBadGO);
    return problemBox("Status Box", &Overview::_panelStatus,
                      okLine("Status OK", "_ui_problems_status_ok", &Overview::statusOKGO),
                      std::move(bad));
}

// Duration and debuff share one line under the description, each 120 wide with a gap of 16, so the
// pair takes 256 of the text column. The button has a fixed key, so there is no label field to
// fill.
Node injuryBox() {
    Node bad =
        Row("Injured",
            {Image("Injury Icon").size(72, 72).bind(&Overview::injuryIconImage),
             Column(
                 "Texts",
                 {text("Injury Name", 22, &Overview::injuryNameText),
                  text("Injury Description", 17, &Overview::injuryDescriptionText, TextFit::Wrap),
                  Row("Numbers",
                      {Value("Injury Duration", 18).width(120).bind(&Overview::injuryDurationText),
                       Value("Injury Debuff", 18).width(120).bind(&Overview::injuryDebuffText)})
                      .spacing(16)})
                 .spacing(4)
                 .flex(1, 0),
             Button("_ui_problems_button_physio")
                 .name("Heal Injury")
                 .height(48)
                 .width(220)
                 .font(18)
                 .bind(&Overview::healInjuryButton)})
            .spacing(12)
            .align(Align::Center)
            .bind(&Overview::injuredGO);
    return problemBox("Injury Box", &Overview::_panelInjuries,
                      okLine("No Injuries", "_ui_problems_no_injuries", &Overview::noInjuriesGO),
                      std::move(bad));
}

// The explanation is a fixed label, as a wrong position needs no wording of its own for each case.
// Only the position picture and the debuff are filled at run time.
Node positionBox() {
    Node bad = Row("Position Bad",
                   {Image("Current Position").size(72, 72).bind(&Overview::currentPositionImage),
                    Column("Texts", {Label("_ui_problems_bad_position").font(20).fit(TextFit::Wrap),
                                     text("Position Debuff", 18, &Overview::positionDebuffText)})
                        .spacing(4)
                        .flex(1, 0),
                    Button("_ui_problems_button_lineup")
                        .name("Heal Position")
                        .height(48)
                        .width(220)
                        .font(18)
                        .bind(&Overview::healPositionButton)})
                   .spacing(12)
                   .align(Align::Center)
                   .bind(&Overview::positionBadGO);
    return problemBox("Position Box", &Overview::_panelPosition,
                      okLine("Position OK", "_ui_problems_position_ok", &Overview::positionOKGO),
                      std::move(bad));
}

// One skill as a title above two numbers. Value and amount are pointers of the same type, so
// swapping them compiles and silently exchanges the large and the small number. Each column has
// the same flex, which shares the row evenly between the four.
Node overviewSkill(const char* key, const char* name,
                   engine::Ref<engine::ui::Text> Overview::*value,
                   engine::Ref<engine::ui::Text> Overview::*amount) {
    return Column(name, {Label(key).font(16).color(palette::muted).fit(TextFit::Ellipsis),
                         Row("Values", {Value("Value", 30).bold().bind(value),
                                        Value("Amount", 18).bind(amount)})
                             .spacing(8)
                             .align(Align::Center)})
        .spacing(2)
        .flex(1, 0);
}

// The skill fields are numbered here, but their keys 01 to 04 are the ones the other pages use for
// attack, defense, building damage and building defense, in that order. Keep the order when
// changing one page, or the same label will stand beside a different value. The root carries both
// Overview and the pad navigation, which is why navigationPad can be bound on the same node.
Node overviewPanel() {
    return StartsHidden(
        Column("Overview",
               {Row("Skills", {overviewSkill("_ui_gamer_skill_01", "Skill 1", &Overview::skill1Text,
                                             &Overview::skillAmount1Text),
                               overviewSkill("_ui_gamer_skill_02", "Skill 2", &Overview::skill2Text,
                                             &Overview::skillAmount2Text),
                               overviewSkill("_ui_gamer_skill_03", "Skill 3", &Overview::skill3Text,
                                             &Overview::skillAmount3Text),
                               overviewSkill("_ui_gamer_skill_04", "Skill 4", &Overview::skill4Text,
                                             &Overview::skillAmount4Text)})
                    .spacing(12),
                banBox(), statusBox(), injuryBox(), positionBox()})
            .spacing(10)
            .flex(1, 1)
            .with<Overview>()
            .with<ui::ConsolePadNavigation>()
            .bind(&Overview::navigationPad)
            .bind(&Sheet::overviewPanel));
}

// The parameters run value, up, info, while on screen the info button comes first and the up
// button last. Both buttons have the same type, so check the order at each call. The fixed widths
// line the four rows up: 40 + 260 + 70 + 48 and three gaps of 12 make 454.
Node skillRow(const char* key, const char* name, engine::Ref<engine::ui::Text> Skills::*value,
              engine::Ref<engine::ui::Button> Skills::*up,
              engine::Ref<engine::ui::Button> Skills::*info) {
    return Row(name, {Button("?").name("Info").unlocalized().size(40, 40).bind(info),
                      Label(key).font(20).width(260).fit(TextFit::Ellipsis),
                      Value("Value", 26).bold().width(70).bind(value),
                      Button("+").name("Up").unlocalized().size(48, 40).bind(up)})
        .spacing(12)
        .align(Align::Center);
}

// The component sits on the outer Stack, and the field popup names the inner window. Only the
// window starts hidden, so the component's own object can stay active while the window is shown
// and hidden. Moving with<SkillPopup>() onto the window would tie the two together.
Node skillPopup() {
    return Stack("Skill Popup",
                 {StartsHidden(
                     Column("Window",
                            {Row("Title", {Image("Icon").size(48, 48).bind(&SkillPopup::skillIcon),
                                           Value("Name", 24)
                                               .bold()
                                               .fit(TextFit::Ellipsis)
                                               .flex(1, 0)
                                               .bind(&SkillPopup::skillNameText)})
                                 .spacing(12)
                                 .align(Align::Center),
                             Value("Description", 18)
                                 .fit(TextFit::Wrap)
                                 .bind(&SkillPopup::skillDescriptionText),
                             Button("_ui_player_sheet_skill_close")
                                 .name("Close")
                                 .height(48)
                                 .width(180)
                                 .font(18)
                                 .bind(&SkillPopup::closeButton)})
                         .size(520, 260)
                         .padding(20)
                         .spacing(12)
                         .anchor(Edge::Center)
                         .color(palette::panel)
                         .bind(&SkillPopup::popup))})
        .flex(1, 1)
        .with<SkillPopup>()
        .bind(&Skills::popup);
}

Node skillsPanel() {
    // Kept apart from the popup so that the two can be layered in one Stack below. The rows for
    // maxed and not maxed also share one place, 28 high, and neither starts hidden, so Skills
    // decides which of them is seen. The four skill rows repeat the key order of the overview
    // page.
    Node content =
        Column(
            "Content",
            {Row("Experience", {Label("_ui_player_sheet_experience").font(18).width(220),
                                Meter("XP").size(260, 12).bind(&Skills::gamerXPSlider),
                                Label("_ui_player_sheet_points").font(18),
                                Value("Points", 22).bold().bind(&Skills::unusedPointsText)})
                 .spacing(12)
                 .align(Align::Center),
             Stack("Maxed",
                   {Row("Not Maxed",
                        {Label("_ui_player_sheet_spend_points").font(18).color(palette::muted)})
                        .bind(&Skills::notMaxedPanel),
                    Row("Maxed", {Label("_ui_player_sheet_maxed").font(18).color(palette::muted)})
                        .bind(&Skills::maxedPanel)})
                 .height(28),
             skillRow("_ui_gamer_skill_01", "Attack", &Skills::attackBaseText,
                      &Skills::attackUpButton, &Skills::attackInfoButton),
             skillRow("_ui_gamer_skill_02", "Defense", &Skills::defenseBaseText,
                      &Skills::defenseUpButton, &Skills::defenseInfoButton),
             skillRow("_ui_gamer_skill_03", "Building Damage", &Skills::buildingDamageBaseText,
                      &Skills::buildingDamageUpButton, &Skills::buildingDamageInfoButton),
             skillRow("_ui_gamer_skill_04", "Building Defense", &Skills::buildingDefenseBaseText,
                      &Skills::buildingDefenseUpButton, &Skills::buildingDefenseInfoButton),
             Row("Personality", {text("Personality 1", 18, &Skills::personality1Text),
                                 text("Personality 2", 18, &Skills::personality2Text)})
                 .spacing(24),
             Column("Captain", {text("Captain Title", 20, &Skills::captainSkillTitle),
                                text("Captain Description", 16, &Skills::captainSkillDesciption,
                                     TextFit::Wrap)})
                 .spacing(4),
             Row("Relation", {Label("_ui_player_sheet_ceo_relation").font(18).width(220),
                              Meter("Relation").size(260, 12).bind(&Skills::ceoRelationSlider)})
                 .spacing(12)
                 .align(Align::Center),
             Row("Natural Position", {Image("Icon").size(40, 40).bind(&Skills::naturalPositionIcon),
                                      text("Short", 20, &Skills::naturalPositionNameShort),
                                      text("Name", 18, &Skills::naturalPositionName)})
                 .spacing(12)
                 .align(Align::Center)})
            .spacing(10)
            .flex(1, 1);
    // The content comes first and the popup second, in the same Stack, so the popup shares the
    // page's area and does not push the rows aside. Both lie under the node that carries Skills,
    // whose fields they are bound to.
    return StartsHidden(Stack("Stats", {std::move(content), skillPopup()})
                            .flex(1, 1)
                            .with<Skills>()
                            .with<ui::ConsolePadNavigation>()
                            .bind(&Skills::navigationPad)
                            .bind(&Sheet::skillsPanel));
}

// Shows a skill's total beside the hero's part of it. The widths 260 + 70 + 70 and two gaps of 12
// make 424, which just fits the 430 of the chosen hero column; a wider label or number would need
// a wider column too.
Node heroTotal(const char* key, const char* name, engine::Ref<engine::ui::Text> Heroes::*total,
               engine::Ref<engine::ui::Text> Heroes::*part) {
    return Row(name, {Label(key).font(20).width(260).fit(TextFit::Ellipsis),
                      Value("Total", 26).bold().width(70).bind(total),
                      Value("Hero", 20).width(70).bind(part)})
        .spacing(12)
        .align(Align::Center);
}

// The mark is an object of its own, separate from the toggle's state, so the gamer's own lane can
// stay marked while another lane is the active filter. It starts hidden, and Heroes has to switch
// it on.
Node laneToggle(const char* key, const char* name, engine::Ref<engine::ui::Toggle> Heroes::*field,
                engine::Ref<engine::GameObject> Heroes::*mark) {
    Node toggle = Toggle(key)
                      .name(name)
                      .height(44)
                      .width(110)
                      .font(16)
                      .contains({StartsHidden(Space("Own Lane")
                                                  .size(28, 6)
                                                  .anchor(Edge::Bottom)
                                                  .color(palette::accent)
                                                  .bind(mark))})
                      .bind(field);
    // Works only under a node with a ToggleGroup, here the Lane Filters row.
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

// The index goes into the node's name only; what ties a card to Heroes is the list bindings. Each
// card adds one entry to heroBoxList and one to heroItems, so ten cards give ten of each, and a
// card missing one of the two would leave the lists unequal. The Choose toggle is bound three
// times, to its extension and to two fields of the card, and joins no toggle group, so this layout
// by itself does not unselect the previous card.
Node heroCard(int index) {
    return Stack("Hero " + std::to_string(index),
                 {Toggle("")
                      .name("Choose")
                      .unlocalized()
                      .contains(
                          {StartsHidden(Space("Chosen")
                                            .size(6, 80)
                                            .anchor(Edge::Left)
                                            .color(palette::accent)
                                            .bind(&ui::UICEOCommonToggleExtension::selectedGo))})
                      .with<ui::UICEOCommonToggleExtension>()
                      .bind(&ui::UICEOCommonToggleExtension::thisToggle)
                      .bind(&HeroItem::toggleExtension)
                      .bind(&HeroItem::toggle),
                  Node(heroBoxCompactLayout().width(236).bind(&Heroes::heroBoxList)),
                  ReportsObjective(Button("i")
                                       .name("More Info")
                                       .unlocalized()
                                       .size(32, 32)
                                       .font(16)
                                       .anchor(Edge::TopRight, {4, 4, 4, 4})
                                       .bind(&HeroItem::moreInfoButton),
                                   DB::CEOMissionObjective::EVENT_GO_HEROES_PROFILE)})
        .size(236, 124)
        .with<HeroItem>()
        .bind(&Heroes::heroItems);
}

// Icon, name and description of one of the chosen hero's two skills. Title and description are
// pointers of the same type, so their order matters: the second is the one that wraps in the small
// font.
Node chosenHeroSkill(const char* name, engine::Ref<engine::ui::Image> Heroes::*icon,
                     engine::Ref<engine::ui::Text> Heroes::*title,
                     engine::Ref<engine::ui::Text> Heroes::*description) {
    return Row(name, {Image("Icon").size(36, 36).bind(icon),
                      Column("Texts", {text("Name", 18, title),
                                       text("Description", 14, description, TextFit::Wrap)})
                          .spacing(2)
                          .flex(1, 0)})
        .spacing(8);
}

Node heroesPanel() {
    std::vector<Node> cards;
    // Counts from 1, so the nodes are named Hero 1 to Hero 10. All cards are made up front, and a
    // lane with fewer heroes leaves some of them without one.
    for (int k = 1; k <= kHeroCards; ++k)
        cards.push_back(heroCard(k));
    // The left part of the page, with a fixed width of 430, so the card list beside it takes up
    // any change of the page's width. The skill totals at its end keep the key order of the other
    // pages.
    Node chosen =
        Column("Chosen Hero",
               {Row("Experience", {Meter("XP").size(200, 12).bind(&Heroes::gamerXPSlider),
                                   Value("XP Text", 18).bind(&Heroes::gamerXPText),
                                   Label("_ui_player_sheet_points").font(18),
                                   Value("Points", 22).bold().bind(&Heroes::unusedPointsText)})
                    .spacing(10)
                    .align(Align::Center),
                Row("Hero",
                    {Image("Picture").size(96, 96).bind(&Heroes::heroesSelectedImage),
                     Column("Name", {Label("_ui_player_sheet_hero").font(16).color(palette::muted),
                                     text("Hero Name", 24, &Heroes::heroSelectedName)})
                         .spacing(4)
                         .flex(1, 0)})
                    .spacing(12)
                    .align(Align::Center),
                chosenHeroSkill("Skill 1", &Heroes::heroSelectedSkill1Icon,
                                &Heroes::heroSelectedSkill1Name, &Heroes::heroSelectedSkill1Desc),
                chosenHeroSkill("Skill 2", &Heroes::heroSelectedSkill2Icon,
                                &Heroes::heroSelectedSkill2Name, &Heroes::heroSelectedSkill2Desc),
                heroTotal("_ui_gamer_skill_01", "Attack", &Heroes::attackTotalText,
                          &Heroes::attackHeroText),
                heroTotal("_ui_gamer_skill_02", "Defense", &Heroes::defenseTotalText,
                          &Heroes::defenseHeroText),
                heroTotal("_ui_gamer_skill_03", "Building Damage", &Heroes::buildingDamageTotalText,
                          &Heroes::buildingDamageHeroText),
                heroTotal("_ui_gamer_skill_04", "Building Defense",
                          &Heroes::buildingDefenseTotalText, &Heroes::buildingDefenseHeroText)})
            .spacing(8)
            .width(430);
    // The lane toggles take 5 * 110 plus four gaps of 6, which is 574. The grid's cell size of 236
    // by 124 repeats the size set in heroCard, and the compact hero box is 236 wide as well, so
    // the three have to change together.
    Node list =
        Column("Lanes",
               {Row("Lane Filters", {laneToggle("_ui_player_sheet_lane_top", "Top",
                                                &Heroes::topToggle, &Heroes::selectedTopGO),
                                     laneToggle("_ui_player_sheet_lane_jungle", "Jungle",
                                                &Heroes::jungleToggle, &Heroes::selectedJungleGO),
                                     laneToggle("_ui_player_sheet_lane_mid", "Mid",
                                                &Heroes::midToggle, &Heroes::selectedMidGO),
                                     laneToggle("_ui_player_sheet_lane_support", "Support",
                                                &Heroes::supportToggle, &Heroes::selectedSupportGO),
                                     laneToggle("_ui_player_sheet_lane_bot", "Bot",
                                                &Heroes::botToggle, &Heroes::selectedBotGO)})
                    .spacing(6)
                    .with<engine::ui::ToggleGroup>(),
                Grid("Hero Cards", std::move(cards)).cells(236, 124, 2).spacing(8).flex(1, 1)})
            .spacing(10)
            .flex(1, 1);
    // Heroes is attached to the row that holds both halves, because the chosen hero's texts and
    // the card list are bound to the same component.
    return StartsHidden(Row("Heroes", {std::move(chosen), std::move(list)})
                            .spacing(16)
                            .flex(1, 1)
                            .with<Heroes>()
                            .with<ui::ConsolePadNavigation>()
                            .bind(&Heroes::navigationPad)
                            .bind(&Sheet::heroesPanel));
}

// One way to lift the mood, with its time, its cost and the points it gives. Every row carries its
// own HealItem, so healPointsGOList holds the five points of that row alone, while the row itself
// is added to the list of options in Status.
Node healItem(int index) {
    std::vector<Node> points;
    for (int k = 1; k <= kMoodPoints; ++k)
        points.push_back(Space("Point " + std::to_string(k))
                             .size(14, 14)
                             .color(palette::accent)
                             .bind(&HealItem::healPointsGOList));
    return Row("Option " + std::to_string(index),
               {text("Name", 20, &HealItem::healNameText),
                Value("Time", 18).width(90).bind(&HealItem::timeText),
                Value("Cost", 18).width(90).bind(&HealItem::costText),
                Row("Points", std::move(points)).spacing(4),
                Space("Alert")
                    .size(18, 18)
                    .color(engine::Color{0.95f, 0.7f, 0.2f, 1})
                    .bind(&HealItem::alertImage),
                Button("_ui_player_sheet_use")
                    .name("Use")
                    .height(44)
                    .width(140)
                    .font(18)
                    .bind(&HealItem::useButton)})
        .spacing(12)
        .padding(8, 4)
        .align(Align::Center)
        .color(palette::bar)
        .with<HealItem>()
        .bind(&Status::itemList);
}

// Shows the current mood above the heal options. The points are bound to currentStatusPoints in
// the order they are made, and are larger than those of the options, 22 against 14.
Node statusPanel() {
    std::vector<Node> points;
    for (int k = 1; k <= kMoodPoints; ++k)
        points.push_back(Space("Point " + std::to_string(k))
                             .size(22, 22)
                             .color(palette::accent)
                             .bind(&Status::currentStatusPoints));
    // Always builds five rows, and none starts hidden, so hiding an option that does not apply is
    // left to Status. The vector is moved into the column below and must not be used after that.
    std::vector<Node> items;
    for (int k = 1; k <= kHealOptions; ++k)
        items.push_back(healItem(k));
    return StartsHidden(
        Column("Status", {Row("Mood", {Image("Mood").size(64, 64).bind(&Status::statusImage),
                                       text("Mood Text", 22, &Status::statusText, TextFit::Wrap),
                                       Row("Points", std::move(points)).spacing(6)})
                              .spacing(12)
                              .align(Align::Center),
                          Column("Options", std::move(items)).spacing(8)})
            .spacing(12)
            .flex(1, 1)
            .with<Status>()
            .with<ui::ConsolePadNavigation>()
            .bind(&Status::navigationPad)
            .bind(&Sheet::statusPanel));
}

// Gives the three actions one size: 3 * 200 and two gaps of 12 make a row of 624.
ButtonPart contractButton(const char* key, const char* name,
                          engine::Ref<engine::ui::Button> Contract::*field) {
    return Button(key).name(name).height(52).width(200).font(20).bind(field);
}

Node contractPanel() {
    // The sell panel stays hidden until its own Init and Open switch it on. Its layout arrives as
    // a finished node, so the binding is added to the node's list by hand.
    Node sell = StartsHidden(sellPanelLayout());
    sell.bindings.push_back(bindingTo(&Contract::sellPanel));
    // The content and the sell panel share one Stack, so opening the panel does not move the
    // contract box or the buttons. Of the two rows below the box, the one for an own gamer starts
    // visible and the one for an outside gamer hidden; for an outside gamer the contract page has
    // to switch both.
    return StartsHidden(
        Stack(
            "Contract",
            {Column(
                 "Content",
                 {Node(gamerContractBoxLayout().bind(&Contract::contractInfo)),
                  Row("My Player",
                      {contractButton("_ui_player_info_sell", "Sell", &Contract::sellButton),
                       contractButton("_ui_player_info_fire", "Fire", &Contract::fireButton),
                       contractButton("_ui_player_info_renew", "Renew", &Contract::renewButton)})
                      .spacing(12)
                      .bind(&Contract::myPlayerPanel),
                  StartsHidden(Row("External Player", {Label("_ui_player_sheet_external").font(18)})
                                   .bind(&Contract::externalPlayerPanel))})
                 .spacing(12),
             std::move(sell)})
            .flex(1, 1)
            .with<Contract>()
            .with<ui::ConsolePadNavigation>()
            .bind(&Contract::navigationPad)
            .bind(&Sheet::contractPanel));
}

}  // namespace

// Joins the three columns of the sheet. The helpers above do not depend on each other's order, but
// each must be used once only: a second copy would bind the same fields again.
Node gamerSheetLayout() {
    // The strip is a ready-made layout, so its link to teamPlayers is added to the finished node.
    Node strip = playersSheetStripLayout(kHouseMembers);
    strip.bindings.push_back(bindingTo(&Sheet::teamPlayers));
    // This column keeps a width of 460, while the details column after it is flexible and takes
    // the remaining space.
    Node gamer =
        Column("Gamer", {Node(gamerAvatarBoxLayout().bind(&Sheet::avatarBox)),
                         Row("Country", {Image("Flag").size(36, 24).bind(&Sheet::countryLogo),
                                         text("Country Name", 20, &Sheet::countryName)})
                             .spacing(10)
                             .align(Align::Center)})
            .spacing(12)
            .width(460);
    // The tabs and the pages are listed in the same order, with the Stats tab standing for the
    // skills page. The order does not link them: Sheet has a separate field for each toggle and
    // each page. All five pages start hidden, so the area stays empty until one is opened, and as
    // they share one Stack, the page shown before must be closed first. The tabs take 5 * 150 plus
    // four gaps of 8, which is 782.
    Node details =
        Column(
            "Details",
            {Row("Tabs",
                 {sheetTab("_ui_player_sheet_tab_stats", "Stats Tab", &Sheet::statsToggle),
                  sheetTab("_ui_player_sheet_tab_overview", "Overview Tab", &Sheet::overviewToggle),
                  sheetTab("_ui_player_sheet_tab_heroes", "Heroes Tab", &Sheet::heroesToggle),
                  sheetTab("_ui_player_sheet_tab_status", "Status Tab", &Sheet::statusToggle),
                  sheetTab("_ui_player_sheet_tab_contract", "Contract Tab",
                           &Sheet::contractToggle)})
                 .spacing(8)
                 .with<engine::ui::ToggleGroup>()
                 .bind(&Sheet::tabsParent),
             Stack("Pages",
                   {skillsPanel(), overviewPanel(), heroesPanel(), statusPanel(), contractPanel()})
                 .flex(1, 1)})
            .spacing(14)
            .flex(1, 1);
    // The root adds pad navigation but no Sheet component, so whoever uses this layout has to
    // supply the Sheet that the bindings name. The columns are moved in and cannot be used
    // afterwards.
    return Row("Gamer Sheet", {std::move(strip), std::move(gamer), std::move(details)})
        .padding(24)
        .spacing(24)
        .with<ui::ConsolePadNavigation>();
}

}  // namespace layout
