/*
 * Builds the node trees of the house screens: information with upgrades and next houses, the move
 * from one house to another, the broken structure notice and the list of houses to change to.
 * Small builders for captions, figures and star rows are combined into pages, and the five
 * functions at namespace level return the finished trees. Nodes are tied to the screen classes
 * with bind, which takes a pointer to the member to fill, and with attaches the class that owns
 * those members. No house data is read here; parts that depend on it start hidden and are left to
 * the screen classes.
 */
#include "ui/club/house/house_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/club/house/ui_ceo_change_house.h"
#include "ui/club/house/ui_ceo_info_house.h"
#include "ui/club/house/ui_ceo_move_house.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/small_widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Screen = ui::UICEOInfoHouse;
using Stars = ui::UICEOInfoHouseStars;
using InfoPanel = ui::UICEOInfoHouseInfoPanel;
using UpgradesPanel = ui::UICEOInfoHouseUpgradesPanel;
using NextPanel = ui::UICEOInfoHouseNextHousePanel;
using NextItem = ui::UICEOInfoHouseNextHousePanelItem;
using Item = ui::UICEOInfoHouseUpgradesPanelItem;
using Move = ui::UICEOMoveHouse;
using MoveBox = ui::UICEOMoveHouseBox;
using Break = ui::UICEOStructureBreak;
using ChangeBox = ui::UICEOChangeHouseBox;

namespace {

// Two sliders over each other: the reachable maximum under the current value.
Part<engine::GameObject, engine::ui::RectTransform, Stars> starRow(const char* name) {
    // Both meters have the same size, so their ends line up and the uncovered part of the maximum
    // reads as room to grow. The Stars component sits on the stack and owns the two fields bound
    // inside it, which lets a caller bind the whole row as one field.
    return Stack(name, {Meter("Max").size(150, 10).bind(&Stars::maxValue),
                        Meter("Current").size(150, 10).bind(&Stars::currentValue)})
        .with<Stars>();
}

// Owner is deduced from the member pointer, so the same row serves the information panel and the
// next house items. The fixed caption width makes the stars of neighbouring rows start at the same
// place, and a long translation is cut with an ellipsis instead of pushing them aside. The key
// also serves as the row's node name.
template <class Owner>
Node labelledStars(const char* key, engine::Ref<Stars> Owner::*field) {
    return Row(key, {Label(key).font(18).width(220).fit(TextFit::Ellipsis),
                     Node(starRow("Stars").bind(field))})
        .spacing(12)
        .align(Align::Center);
}

// The caption has the same 220 width as in labelledStars, so figures and star rows in one column
// line up. The value arrives already styled and bound by the caller and is moved into the row.
Node figure(const char* key, Node value) {
    return Row(key, {Label(key).font(18).color(palette::muted).width(220).fit(TextFit::Ellipsis),
                     std::move(value)})
        .spacing(12)
        .align(Align::Center);
}

// Some captions and fields go by different names, so go by the pairs below when changing a row:
// the marketing caption fills publicRelLevel, while marketingLevel belongs to the hype caption. In
// the same way train fills computerLevel and chemistry fills boardLevel.
Node infoPage() {
    return Row("Info",
               {Column("House",
                       {Image("House").size(320, 200).bind(&InfoPanel::houseIcon),
                        figure("_ui_ceo_infohouse_rent",
                               Value("Rent", 20).bold().bind(&InfoPanel::weeklyRent)),
                        figure("_ui_ceo_infohouse_max_followers",
                               Value("Followers", 20).bold().bind(&InfoPanel::maxFollowers))})
                    .spacing(12),
                Column("Staff",
                       {Label("_ui_ceo_infohouse_staff").font(22).bold(),
                        labelledStars("_ui_ceo_infohouse_coach", &InfoPanel::coachLevel),
                        labelledStars("_ui_ceo_infohouse_psychologist", &InfoPanel::psicLevel),
                        labelledStars("_ui_ceo_infohouse_marketing", &InfoPanel::publicRelLevel),
                        labelledStars("_ui_ceo_infohouse_sponsors", &InfoPanel::sponsorLevel)})
                    .spacing(10),
                Column("Structures",
                       {Label("_ui_ceo_infohouse_structures").font(22).bold(),
                        labelledStars("_ui_ceo_infohouse_beds", &InfoPanel::bedroomLevel),
                        labelledStars("_ui_ceo_infohouse_relax", &InfoPanel::relaxLevel),
                        labelledStars("_ui_ceo_infohouse_train", &InfoPanel::computerLevel),
                        labelledStars("_ui_ceo_infohouse_chemistry", &InfoPanel::boardLevel),
                        labelledStars("_ui_ceo_infohouse_hype", &InfoPanel::marketingLevel),
                        labelledStars("_ui_ceo_infohouse_scouting", &InfoPanel::scoutingLevel)})
                    .spacing(10)})
        .spacing(40)
        .flex(1, 1)
        .with<InfoPanel>()
        .bind(&Screen::infoPanel);
}

// One structure's card; the field says which of the panel's items it becomes. The boxes for
// improving, evolving and repairing are built here and start hidden, so a new card offers none of
// them until the item class shows one.
Node upgradeItem(const char* name, engine::Ref<Item> UpgradesPanel::*field) {
    Node improve = StartsHidden(
        Column("Improve",
               {Row("Price", {Label("_ui_ceo_infohouse_price").font(16).color(palette::muted),
                              Value("Price", 18).bold().bind(&Item::priceText)})
                    .spacing(6),
                ReportsObjective(Button("_ui_ceo_infohouse_button_improve_structure")
                                     .name("Improve")
                                     .tag("TUTORIAL_STRUCTURE_IMPROVE")
                                     .height(44)
                                     .width(300)
                                     .fit(TextFit::Ellipsis)
                                     .bind(&Item::upgradeButton)
                                     .bind(&Item::upgradeButtonText),
                                 DB::CEOMissionObjective::EVENT_BUTTON_IMPROVE_STRUCTURE_SELECTED)})
            .spacing(4)
            .bind(&Item::upgradeBoxGO));
    // Built like the improve box but with its own price, button and box fields, so the two can be
    // shown and filled separately. It reports the same mission objective as the improve button, so
    // a press on either counts for that step of the story.
    Node evolve = StartsHidden(
        Column("Evolve",
               {Row("Price", {Label("_ui_ceo_infohouse_price").font(16).color(palette::muted),
                              Value("Price", 18).bold().bind(&Item::evolvePriceText)})
                    .spacing(6),
                ReportsObjective(Button("_ui_ceo_infohouse_button_evolve_structure")
                                     .name("Evolve")
                                     .height(44)
                                     .width(300)
                                     .fit(TextFit::Ellipsis)
                                     .bind(&Item::evolveButton)
                                     .bind(&Item::evolveButtonText),
                                 DB::CEOMissionObjective::EVENT_BUTTON_IMPROVE_STRUCTURE_SELECTED)})
            .spacing(4)
            .bind(&Item::evolveGO));
    // Repairing has an objective of its own, so a repair does not count as an improvement in the
    // story.
    Node broken = StartsHidden(
        Row("Broken",
            {Label("_ui_ceo_infohouse_broken").font(16).color(palette::accent),
             Value("Repair Price", 18).bold().bind(&Item::repairPriceText),
             ReportsObjective(Button("_ui_ceo_infohouse_button_repair")
                                  .name("Repair")
                                  .height(40)
                                  .width(160)
                                  .bind(&Item::repairButton),
                              DB::CEOMissionObjective::EVENT_BUTTON_REPAIR_STRUCTURE_SELECTED)})
            .spacing(8)
            .align(Align::Center)
            .bind(&Item::brokenGO));
    // The widths are chosen to fit the 440 wide cell of the grid in upgradesPage: icon 72, gap 12
    // and body 320 make 404, and the side padding adds at most 24, for 428. Inside the body the
    // 300 wide buttons and the heading (240 + 8 + 36 = 284) stay under 320. Widening one of them
    // means checking the cell as well.
    return Row(name, {Image("Icon").size(72, 72).bind(&Item::iconImage),
                      Column("Body",
                             {Row("Heading", {Value("Title", 22)
                                                  .bold()
                                                  .width(240)
                                                  .fit(TextFit::Ellipsis)
                                                  .bind(&Item::title),
                                              Button("_ui_ceo_infohouse_info_button")
                                                  .name("Info")
                                                  .size(36, 36)
                                                  .bind(&Item::tooltipButton)})
                                  .spacing(8)
                                  .align(Align::Center),
                              Row("Figures",
                                  {Label("_ui_ceo_infohouse_level").font(16).color(palette::muted),
                                   Value("Level", 18).bold().bind(&Item::currentLevelText),
                                   Label("_ui_ceo_infohouse_bonus").font(16).color(palette::muted),
                                   Value("Bonus", 18).bold().bind(&Item::totalBonusText)})
                                  .spacing(6),
                              Meter("Steps").size(240, 10).bind(&Item::upgradeSlider),
                              StartsHidden(Label("_ui_ceo_infohouse_max_level")
                                               .name("Maximum")
                                               .font(18)
                                               .color(palette::muted)
                                               .bind(&Item::upgradedMaxGO)),
                              std::move(improve), std::move(evolve), std::move(broken)})
                          .spacing(6)
                          .width(320)})
        .spacing(12)
        .padding(12, 10)
        .color(palette::bar)
        .with<Item>()
        .bind(field);
}

// A structure's information popup; closing it is a step of the story.
Node structurePopup() {
    // popupInfoLayout gives a plain node; wrapping it in a Part that names UICEOCommonPopupInfo
    // lets bind match it to the panel's uiPopupInfo field.
    Node popup = Part<engine::GameObject, engine::ui::RectTransform, ui::UICEOCommonPopupInfo>(
                     popupInfoLayout())
                     .bind(&UpgradesPanel::uiPopupInfo);
    // The button is found by its node name "Close" inside the shared popup layout, so renaming it
    // there would cut this link to the story. The report is attached here and not in the shared
    // layout, because only the popup of this page counts for the mission.
    ReportObjectiveAt(popup, "Close", DB::CEOMissionObjective::EVENT_BUTTON_CLOSE_STRUCTURE_POPUP);
    return popup;
}

// A stack, so that the popup lies over the cards instead of taking a place in the grid. The six
// cards fill two rows of three: 3 x 440 + 2 x 12 = 1344 wide and 2 x 250 + 12 = 512 high.
Node upgradesPage() {
    return Stack("Upgrades",
                 {Grid("Items", {upgradeItem("Relax", &UpgradesPanel::relaxItem),
                                 upgradeItem("Training", &UpgradesPanel::trainingItem),
                                 upgradeItem("Initiative", &UpgradesPanel::initiativeItem),
                                 upgradeItem("Hype", &UpgradesPanel::hypeItem),
                                 upgradeItem("Scouting", &UpgradesPanel::scoutingItem),
                                 upgradeItem("Beds", &UpgradesPanel::bedsItem)})
                      .cells(440, 250, 3)
                      .spacing(12),
                  StartsHidden(structurePopup())})
        .flex(1, 1)
        .with<UpgradesPanel>()
        .bind(&Screen::upgradesPanel);
}

// A card for a house the club could move to. The id is used only for the node's name and is not
// stored in NextItem, so the order in which the cards are built matters to whoever matches cards
// to houses.
Node nextHouseItem(int houseId) {
    auto stars = [](const char* key, engine::Ref<Stars> NextItem::*field) {
        return labelledStars(key, field);
    };
    // The tinted frame comes first in the stack so that it lies behind the content, and its 0.35
    // alpha keeps the background visible. It is outside the CanvasGroup, which holds only the
    // content, so changing the group's alpha leaves the frame as it is. The frame and the text
    // that mark the current house are bound separately and both start hidden. Every card is bound
    // to the same houseItems field, which gathers them.
    return Stack(
               "House " + std::to_string(houseId),
               {StartsHidden(Stack("Frame", {})
                                 .color(engine::Color{0.77f, 0.23f, 0.19f, 0.35f})
                                 .bind(&NextItem::currentHouseFrameGO)),
                Column(
                    "Content",
                    {Value("Name", 22)
                         .bold()
                         .width(300)
                         .fit(TextFit::Ellipsis)
                         .bind(&NextItem::houseNameText),
                     Image("Picture").size(240, 120).bind(&NextItem::houseImage),
                     StartsHidden(Label("_ui_ceo_infohouse_current_house")
                                      .name("Current")
                                      .font(18)
                                      .color(palette::accent)
                                      .bind(&NextItem::currentHouseTextGO)),
                     figure("_ui_ceo_infohouse_rent", Value("Rent", 18).bind(&NextItem::rentText)),
                     figure("_ui_ceo_infohouse_max_followers",
                            Value("Followers", 18).bind(&NextItem::maxFollowersText)),
                     Row("Moving Cost",
                         {Label("_ui_ceo_infohouse_moving_cost").font(18).color(palette::muted),
                          Value("Cost", 18).bold().bind(&NextItem::movingCostText)})
                         .spacing(8)
                         .bind(&NextItem::movingCostGO),
                     StartsHidden(
                         Row("Requirement",
                             {Label("_ui_ceo_infohouse_ceo_level_required")
                                  .font(18)
                                  .color(palette::accent),
                              Value("Level", 18).bold().bind(&NextItem::ceoLevelRequiredText)})
                             .spacing(8)
                             .bind(&NextItem::ceoLevelRequiredGO)),
                     stars("_ui_ceo_infohouse_coach", &NextItem::coachLevel),
                     stars("_ui_ceo_infohouse_psychologist", &NextItem::pyscLevel),
                     stars("_ui_ceo_infohouse_marketing", &NextItem::publicRelLevel),
                     stars("_ui_ceo_infohouse_structures", &NextItem::structLevel),
                     stars("_ui_ceo_infohouse_sponsors", &NextItem::sponsorLevel)})
                    .spacing(6)
                    .padding(10)
                    .with<engine::ui::CanvasGroup>()
                    .bind(&NextItem::generalCanvasGroup)})
        .color(palette::bar)
        .with<engine::ui::Selectable>()
        .with<NextItem>()
        .bind(&NextPanel::houseItems);
}

// Houses 2 to 5 make four cards, so the first entry is house 2 and not house 1: a card at position
// 0 stands for id 2, at position 3 for id 5. Only house 2 carries the tag, which lets the tutorial
// point at that one card.
Node nextHousePage() {
    std::vector<Node> items;
    for (int id = 2; id <= 5; ++id)
        items.push_back(id == 2 ? tagged(nextHouseItem(id), "TUTORIAL_HOUSE_2")
                                : nextHouseItem(id));
    return Row("Next Houses", std::move(items))
        .spacing(12)
        .flex(1, 1)
        .with<NextPanel>()
        .bind(&Screen::nextHousePanel);
}

// Gives the tabs one size and binds each to its own toggle field of the screen. It returns a plain
// Node, so the caller can still wrap it, as the next house tab is wrapped to report an objective.
Node tabToggle(const char* key, engine::Ref<engine::ui::Toggle> Screen::*field) {
    return Toggle(key).height(44).width(260).bind(field);
}

}  // namespace

// The pages lie in one stack and take the same space, so no more than one should be visible at a
// time. All three start hidden, which leaves the screen to show the page of the chosen tab; until
// then only the tab row is seen. The row carries ConsolePadNavTop for moving between tabs with a
// gamepad.
Node infoHouseLayout() {
    return Column("Structures",
                  {Row("Tabs",
                       {tabToggle("_ui_ceo_infohouse_tab_info", &Screen::infoHouseToggle),
                        tabToggle("_ui_ceo_infohouse_tab_upgrades", &Screen::upgradesToggle),
                        ReportsObjective(
                            tabToggle("_ui_ceo_infohouse_tab_next_house", &Screen::nextHouseToggle),
                            DB::CEOMissionObjective::EVENT_BUTTON_TAB_INFO_HOUSES_SELECTED)})
                       .spacing(8)
                       .with<ui::ConsolePadNavTop>(),
                   Stack("Pages", {StartsHidden(infoPage()), StartsHidden(upgradesPage()),
                                   StartsHidden(nextHousePage())})
                       .flex(1, 1)})
        .spacing(12)
        .padding(24, 16);
}

namespace {

// The two sliders have the same type, so passing them the wrong way round compiles and puts the
// limit on top of the current value. Unlike starRow there is no Stars component: both meters are
// bound straight to fields of MoveBox. The limit is built first to lie underneath.
Node moveSlider(const char* key, engine::Ref<engine::ui::Slider> MoveBox::*limit,
                engine::Ref<engine::ui::Slider> MoveBox::*current) {
    return Row(key, {Label(key).font(18).width(200).fit(TextFit::Ellipsis),
                     Stack("Stars", {Meter("Limit").size(160, 10).bind(limit),
                                     Meter("Current").size(160, 10).bind(current)})})
        .spacing(10)
        .align(Align::Center);
}

// Both sides of the comparison come from this builder, so the current and the next house show the
// same rows in the same order and can be read across. Only the title and the field of the Move
// screen differ. A slider row takes 200 + 10 + 160 = 370, which stays within the 380 given to the
// house name.
Node moveBox(const char* name, const char* titleKey, engine::Ref<MoveBox> Move::*field) {
    return Column(name,
                  {Label(titleKey).font(18).color(palette::muted),
                   Value("Name", 26)
                       .bold()
                       .width(380)
                       .fit(TextFit::Ellipsis)
                       .bind(&MoveBox::houseName),
                   Image("Picture").size(320, 160).bind(&MoveBox::houseImage),
                   figure("_ui_ceo_infohouse_rent", Value("Rent", 18).bind(&MoveBox::rentText)),
                   figure("_ui_ceo_infohouse_max_followers",
                          Value("Followers", 18).bind(&MoveBox::maxfollowers)),
                   moveSlider("_ui_ceo_infohouse_coach", &MoveBox::coachSlider,
                              &MoveBox::currentCoachSlider),
                   moveSlider("_ui_ceo_infohouse_marketing", &MoveBox::relationsSlider,
                              &MoveBox::currentRelationsSlider),
                   moveSlider("_ui_ceo_infohouse_psychologist", &MoveBox::psychologistSlider,
                              &MoveBox::currentPsychologistSlider),
                   moveSlider("_ui_ceo_infohouse_structures", &MoveBox::structuresSlider,
                              &MoveBox::currentStructuresSlider),
                   moveSlider("_ui_ceo_infohouse_sponsors", &MoveBox::sponsorsSlider,
                              &MoveBox::currentSponsorsSlider)})
        .spacing(8)
        .padding(16)
        .color(palette::bar)
        .with<MoveBox>()
        .bind(field);
}

}  // namespace

// Two houses side by side, then the money, the requirement and the buttons. The required level's
// title, its value and the current level are three separate hidden nodes, so the screen has to
// show each of them when the level is what stands in the way. The note about missing money is
// hidden too, while both buttons start visible.
Node moveHouseLayout() {
    return Column(
               "Move House",
               {Row("Houses",
                    {moveBox("Current House", "_ui_movehouse_current_house", &Move::currentHouse),
                     moveBox("Next House", "_ui_movehouse_next_house", &Move::nextHouse)})
                    .spacing(32),
                Row("Figures",
                    {figure("_ui_movehouse_money",
                            Value("Money", 20).bold().bind(&Move::currentMoney)),
                     figure("_ui_movehouse_price", Value("Price", 20).bold().bind(&Move::price))})
                    .spacing(32),
                Row("Requirement",
                    {StartsHidden(Label("_ui_movehouse_required_level")
                                      .name("Required Title")
                                      .font(18)
                                      .color(palette::accent)
                                      .bind(&Move::requiredLevelTitle)),
                     StartsHidden(Value("Required", 18).bold().bind(&Move::requiredLevel)),
                     StartsHidden(Value("Current", 18).bind(&Move::currentLevel))})
                    .spacing(8),
                StartsHidden(Label("_ui_movehouse_no_money")
                                 .name("No Money")
                                 .font(18)
                                 .color(palette::accent)
                                 .bind(&Move::noMoneyText)),
                Row("Buttons", {Button("_ui_movehouse_button_move")
                                    .name("Move")
                                    .height(52)
                                    .width(260)
                                    .bind(&Move::moveHouseButton),
                                Button("_ui_movehouse_button_continue")
                                    .name("Continue")
                                    .height(52)
                                    .width(260)
                                    .bind(&Move::continueButton)})
                    .spacing(16)})
        .spacing(14)
        .padding(24, 16)
        .align(Align::Center);
}

// The widths are matched to the 540 of the description: the heading takes 72 + 12 + 440 = 524 and
// the buttons 220 + 16 + 300 = 536. The title is cut with an ellipsis to stay on its line, while
// the description wraps, since its length depends on the event and the language.
Node structureBreakLayout() {
    return Column("Structure Break",
                  {Row("Heading", {Image("Icon").size(72, 72).bind(&Break::structureIcon),
                                   Value("Title", 28)
                                       .bold()
                                       .width(440)
                                       .fit(TextFit::Ellipsis)
                                       .bind(&Break::eventTitleText)})
                       .spacing(12)
                       .align(Align::Center),
                   Value("Description", 20)
                       .width(540)
                       .fit(TextFit::Wrap)
                       .bind(&Break::eventDescriptionText),
                   Row("Buttons", {Button("_ui_ceo_break_structure_ok")
                                       .name("OK")
                                       .height(52)
                                       .width(220)
                                       .bind(&Break::okButton),
                                   Button("_ui_ceo_break_structure_open")
                                       .name("Open Structures")
                                       .height(52)
                                       .width(300)
                                       .bind(&Break::openStructureButton)})
                       .spacing(16)})
        .spacing(16)
        .padding(24);
}

namespace {

// A figure of a house's box: five boxes stand side by side, so the caption is narrower than on
// the information page and the value takes what is left of the box.
Node boxFigure(const char* key, Node value) {
    // Both settings have to be made before the value is moved into the row. The flexible width
    // takes what the caption leaves: in a box 280 wide that is 280 - 130 - 8 = 142. Right
    // alignment then makes the values of one box end on the same edge. The caption wraps instead
    // of being cut, because 130 is too narrow for many translations.
    value.flexWidth = 1;
    value.textAlign = engine::ui::HorizontalAlign::Right;
    return Row(key, {Label(key).font(18).color(palette::muted).width(130).fit(TextFit::Wrap),
                     std::move(value)})
        .spacing(8)
        .align(Align::Center);
}

// The level counts from 0 and the node name from 1, so level 0 builds "House 1". Here too the
// number ends up only in the name, and the box is not bound to a screen field, so its place in the
// row is what tells it apart.
Node changeBox(int level) {
    // The CanvasGroup spans the whole content, including the move button, so a change to
    // casaAntiguaAlpha affects everything in the box except its background. The button starts
    // hidden while the status text below the figures is visible from the start. The internet value
    // is the one figure cut with an ellipsis, which keeps a long text from growing over its
    // neighbours.
    return Stack(
               "House " + std::to_string(level + 1),
               {Column(
                    "Content",
                    {Value("Name", 22)
                         .bold()
                         .width(280)
                         .fit(TextFit::Ellipsis)
                         .bind(&ChangeBox::houseName),
                     Image("Photo").size(240, 120).bind(&ChangeBox::casaPhoto),
                     StartsHidden(Label("_ui_movehouse_current_mark")
                                      .name("Current")
                                      .font(16)
                                      .color(palette::accent)
                                      .bind(&ChangeBox::casaActualGo)),
                     boxFigure("_ui_changehouse_rent",
                               Value("Rent", 18).bind(&ChangeBox::alquilerText)),
                     boxFigure("_ui_changehouse_internet", Value("Internet", 18)
                                                               .fit(TextFit::Ellipsis)
                                                               .bind(&ChangeBox::internetText)),
                     boxFigure("_ui_changehouse_pc_level",
                               Value("PC", 18).bind(&ChangeBox::levelComponentsText)),
                     boxFigure("_ui_changehouse_initiative",
                               Value("Initiative", 18).bind(&ChangeBox::initiativeIncreaseText)),
                     boxFigure("_ui_changehouse_followers",
                               Value("Followers", 18).bind(&ChangeBox::maxfollowersText)),
                     boxFigure("_ui_changehouse_moving_cost",
                               Value("Moving", 18).bind(&ChangeBox::costeMudanzaText)),
                     Value("Status", 18).width(280).fit(TextFit::Wrap).bind(&ChangeBox::statusText),
                     StartsHidden(Button("_ui_changehouse_button_move")
                                      .name("Move")
                                      .height(48)
                                      .width(240)
                                      .bind(&ChangeBox::upgradeButton))})
                    .spacing(6)
                    .padding(10)
                    .with<engine::ui::CanvasGroup>()
                    .bind(&ChangeBox::casaAntiguaAlpha)})
        .color(palette::bar)
        .with<ChangeBox>();
}

}  // namespace

// Unlike the next house page, which starts at house 2, this row shows all five levels from the
// first. With content 280 wide and padding 10 on each side a box takes 300, so the row needs 5 x
// 300 + 4 x 10 = 1540, and 1572 with its own padding. Wider boxes or a sixth one have to fit the
// screen's width.
Node changeHouseLayout() {
    std::vector<Node> boxes;
    for (int level = 0; level < 5; ++level)
        boxes.push_back(changeBox(level));
    return Row("Houses", std::move(boxes)).spacing(10).padding(16);
}

}  // namespace layout
