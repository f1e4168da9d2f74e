/*
 * Describes the gamer card, the sell panel and the progression alert as trees of nodes, without
 * reading any gamer data. Each bind names the member of a screen class that receives the built
 * widget, and that class later fills, shows or hides it through the member. A label carries its
 * localization key here, while a value stays without text until the screen sets it. Small helpers
 * build the repeated pieces, and the public functions put them together. Moving a bind to another
 * node therefore changes what the screen code acts on, even if the picture looks the same.
 */
#include "ui/club/gamer_card/gamer_card_layouts.h"

#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "input/pad_buttons.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/club/hud/hud_pad_glyphs.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Popup = ui::UICEOProgressionAlertPopup;
using Sell = ui::UICEOPlayerInfo_PanelSell;
using TeamRow = ui::UICEOCalendarTeamRelation;
using Card = ui::UICEOPlayerInfo;

// Icon, title, description and level are bound to the popup, which has to fill them before it is
// shown. The icon of 96, the gap of 16 and the texts of 420 make the middle row 532 wide. A long
// title is cut with an ellipsis at that width, while the description wraps onto further lines.
Node progressionAlertLayout() {
    return Column("Progression Alert",
                  {Label("_ui_ceo_progression_alert_title").font(26).bold().fit(TextFit::Ellipsis),
                   Row("Progression", {Image("Icon").size(96, 96).bind(&Popup::progressionIcon),
                                       Column("Texts", {Value("Title", 24)
                                                            .bold()
                                                            .width(420)
                                                            .fit(TextFit::Ellipsis)
                                                            .bind(&Popup::progressionTitle),
                                                        Value("Description", 18)
                                                            .width(420)
                                                            .fit(TextFit::Wrap)
                                                            .bind(&Popup::progressionDesc)})
                                           .spacing(8)})
                       .spacing(16)
                       .align(Align::Center),
                   Row("Level", {Label("_ui_ceo_progression_alert_level")
                                     .font(20)
                                     .color(palette::muted)
                                     .width(320)
                                     .fit(TextFit::Ellipsis),
                                 Value("Level", 28).bold().bind(&Popup::levelText)})
                       .spacing(12)
                       .align(Align::Center),
                   Button("_ui_ceo_progression_alert_continue")
                       .name("Continue")
                       .height(52)
                       .width(260)
                       .bind(&Popup::continueButton)})
        .spacing(16)
        .padding(24)
        .align(Align::Center);
}

namespace {

// A coloured square of 16 by 16 without an image. The field is a parameter because the three marks
// of a team row differ only in name, colour and the member they fill. That member is the game
// object itself, so a whole mark can be switched on or off.
Node interestMark(const char* name, engine::Color color,
                  engine::Ref<engine::GameObject> TeamRow::*field) {
    return Node(Space(name).size(16, 16).color(color).bind(field));
}

// One team of the sell list. The row carries its own TeamRow component, so every bind below
// belongs to that row and not to the panel around it. The fixed widths keep the columns of
// different teams aligned: the ten items add up to 870 and their nine gaps of 12 to 108, so the
// content takes 978 before padding.
Node sellTeamRow() {
    // The selection colour comes first in the stack so that it lies behind the content and does
    // not cover it.
    return Stack("Team",
                 {Space("Selected").color(palette::accent).bind(&TeamRow::selectedGO),
                  Row("Content",
                      {Image("Logo").size(32, 32).bind(&TeamRow::teamIcon),
                       Image("Flag").size(30, 20).bind(&TeamRow::countryIcon),
                       Value("Name", 20).width(260).fit(TextFit::Ellipsis).bind(&TeamRow::teamName),
                       Value("Level", 20).width(60).bind(&TeamRow::levelText),
                       Meter("Relation").size(160, 10).bind(&TeamRow::relationSlider),
                       Value("Relation Value", 18)
                           .width(120)
                           .fit(TextFit::Ellipsis)
                           .bind(&TeamRow::relationText),
                       interestMark("High Interest", engine::Color{0.3f, 0.75f, 0.35f, 1},
                                    &TeamRow::highInterestImage),
                       interestMark("Mid Interest", engine::Color{0.9f, 0.7f, 0.2f, 1},
                                    &TeamRow::midInterestImage),
                       interestMark("Low Interest", engine::Color{0.8f, 0.25f, 0.2f, 1},
                                    &TeamRow::lowInterestImage),
                       Button("_ceo_player_info_sell_select")
                           .name("Select")
                           .height(40)
                           .width(160)
                           .bind(&TeamRow::selectButton)})
                      .spacing(12)
                      .padding(8, 4)
                      .align(Align::Center)})
        .with<TeamRow>();
}

}  // namespace

// The Sell component sits on the outer column, while panelGO is the inner one, so hiding the inner
// column leaves the component's own object active. The list starts empty: sellTeamRow is handed
// over as the template in teamBox, and the rows made from it belong under listContent.
Node sellPanelLayout() {
    return Column(
               "Sell Panel",
               {Column("Panel",
                       {Label("_ceo_player_info_sell_title").font(26).bold().fit(TextFit::Ellipsis),
                        Label("_ceo_player_info_sell_desc")
                            .font(18)
                            .color(palette::muted)
                            .fit(TextFit::Wrap),
                        Column("List", {}).spacing(6).bind(&Sell::listContent),
                        Row("Buttons", {Button("_ceo_player_info_sell_send")
                                            .name("Send Proposal")
                                            .height(52)
                                            .width(260)
                                            .bind(&Sell::sendProposalButton),
                                        Button("_ceo_player_info_sell_close")
                                            .name("Close")
                                            .height(52)
                                            .width(200)
                                            .bind(&Sell::closeButton)})
                            .spacing(16)})
                    .spacing(14)
                    .bind(&Sell::panelGO)})
        .padding(24)
        .color(palette::panel)
        .with<Sell>()
        .copies(&Sell::teamBox, sellTeamRow());
}

namespace {

// A tab only works inside a row that carries a ToggleGroup, as it joins the group of its parent.
// The group is what lets the other tabs go when one is switched on; without it several could stay
// on together.
Node cardTab(const char* key, const char* name, engine::Ref<engine::ui::Toggle> Card::*field) {
    Node toggle = Toggle(key).name(name).height(48).width(220).font(20).bind(field);
    // The toggle is already a plain node here, so the group binding is appended to its list, next
    // to the one for the field.
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

// Returns the button part and not a finished node, so that a caller can still add to it, as the
// hire button does with its pad glyph.
ButtonPart actionButton(const char* key, const char* name,
                        engine::Ref<engine::ui::Button> Card::*field) {
    return Button(key).name(name).height(52).width(200).font(20).bind(field);
}

// Under gamepad control the glyph shows and its pad button clicks the button holding it.
Node padGlyph(const char* name, input::ButtonsShortcuts which) {
    return hudPadGlyph(Image(name).size(24, 24).anchor(Edge::TopRight), which);
}

// The gamer's team (its emblem opens the team, also by pad) and country.
Node teamAndCountry() {
    // The emblem is an image with a button on the same object. The card looks for that button on
    // the object of teamLogo, so moving it to a child or a parent would leave the emblem without
    // its click. The glyph is built directly and not through padGlyph because it needs a bind of
    // its own: the card hides it for a gamer without a team.
    Node logo =
        Image("Team Logo")
            .size(56, 56)
            .with<engine::ui::Button>()
            .contains({hudPadGlyph(
                Image("Team Pad").size(24, 24).anchor(Edge::TopRight).bind(&Card::teamPadShortcut),
                input::ButtonsShortcuts::Gui_Action_01)})
            .bind(&Card::teamLogo);
    // Both names take the width their row has left and end in an ellipsis, so a long name cannot
    // push the emblem or the flag aside.
    return Column("Team And Country",
                  {Row("Team", {std::move(logo), Value("Team Name", 22)
                                                     .bold()
                                                     .flex(1, 0)
                                                     .fit(TextFit::Ellipsis)
                                                     .bind(&Card::teamName)})
                       .spacing(10)
                       .align(Align::Center),
                   Row("Country", {Image("Flag").size(36, 24).bind(&Card::countryLogo),
                                   Value("Country Name", 20)
                                       .flex(1, 0)
                                       .fit(TextFit::Ellipsis)
                                       .bind(&Card::countryName)})
                       .spacing(10)
                       .align(Align::Center)})
        .spacing(8);
}

// Two rows share one place, and InitProgressionInfo shows one of them: the price with the discover
// button while the progression is hidden, the final average once it is known. The minimum height
// of 64 belongs to the stack around them, so the box keeps at least that height whichever row
// shows.
Node progressionBox() {
    // The button is wrapped so that using it is also reported as a mission objective. The glyph
    // lies inside the button because its pad press clicks the button that holds it.
    Node unknown =
        Row("Unknown Progression",
            {Column("Texts", {Label("_ui_player_info_unknown_progression")
                                  .font(18)
                                  .color(palette::muted)
                                  .fit(TextFit::Wrap),
                              Value("Price", 22).bold().bind(&Card::discoverProgressionPriceText)})
                 .spacing(2)
                 .flex(1, 0),
             ReportsObjective(
                 Button("_ui_player_info_discover")
                     .name("Discover")
                     .height(48)
                     .width(180)
                     .font(20)
                     .contains({padGlyph("Discover Pad", input::ButtonsShortcuts::Gui_Action_02)})
                     .bind(&Card::discoverProgressionButton),
                 DB::CEOMissionObjective::EVENT_BUTTON_PROGRESSION_SELECTED)})
            .spacing(10)
            .align(Align::Center)
            .bind(&Card::unknownProgressionGO);
    // The caption takes the free width, which puts the average of 60 at the right edge of the row.
    Node discovered =
        Row("Discovered Progression",
            {Label("_ui_player_info_final_average")
                 .font(18)
                 .color(palette::muted)
                 .flex(1, 0)
                 .fit(TextFit::Ellipsis),
             Value("Final Average", 28).bold().width(60).bind(&Card::finalAverageText)})
            .spacing(10)
            .align(Align::Center)
            .bind(&Card::discoveredProgressionGO);
    return Stack("Progression", {std::move(unknown), std::move(discovered)})
        .min(-1, 64)
        .padding(12, 6)
        .color(palette::bar);
}

// Exactly one shows: the own gamer's, the other gamer's, or the fame the club still lacks.
Node actionPanels() {
    // Three buttons of 200 and two gaps of 12 make this row 624 wide. ReturnFocus tests the sell
    // button to find out whether the row is visible, so that button has to stay inside it.
    Node own =
        Row("My Player", {actionButton("_ui_player_info_sell", "Sell", &Card::sellButton),
                          actionButton("_ui_player_info_fire", "Fire", &Card::fireButton),
                          actionButton("_ui_player_info_renew", "Renew", &Card::renewButton)})
            .spacing(12)
            .bind(&Card::myPlayerPanel);
    // The glyph is a child of the hire button, so the pad's continue button ends up in the same
    // click handler as the mouse.
    Node external =
        Row("External Player",
            {ReportsObjective(
                actionButton("_ui_player_info_hire", "Hire", &Card::hireButton)
                    .contains({padGlyph("Hire Pad", input::ButtonsShortcuts::Gui_Continue)}),
                DB::CEOMissionObjective::EVENT_HIRE_PLAYER)})
            .bind(&Card::externalPlayerPanel);
    Node fame = Row("Not Enough Fame", {Value("Fame", 20)
                                            .flex(1, 0)
                                            .fit(TextFit::Wrap)
                                            .color(palette::muted)
                                            .bind(&Card::notEnoughFameText)})
                    .bind(&Card::notEnoughFamePanel);
    // The fixed height of 56 leaves room for the buttons of 52 and keeps the pages above from
    // changing size when another row is shown.
    return Stack("Actions", {std::move(own), std::move(external), std::move(fame)}).height(56);
}

// Panel is deduced from the field, so the component added to the page always has the type that the
// card's member expects. The page starts hidden, and the card opens it through that component.
template <class Panel>
Node cardPanel(const char* name, std::vector<Node> boxes, engine::Ref<Panel> Card::*field) {
    return StartsHidden(
        Column(name, std::move(boxes)).spacing(12).flex(1, 1).with<Panel>().bind(field));
}

// All pages share one place, and the card closes them before it opens one.
Node cardPages() {
    // This page has no panel component and does not start hidden. The card therefore shows and
    // hides it as a plain object through contractPanel, while the other pages are opened and
    // closed by their panels.
    Node contract = Column("Contract", {Node(gamerContractBoxLayout().bind(&Card::contractBox))})
                        .flex(1, 1)
                        .bind(&Card::contractPanel);
    return Stack("Pages",
                 {std::move(contract),
                  cardPanel("Skills", {Node(gamerGeneralBoxLayout()), Node(gamerDataBoxLayout())},
                            &Card::skills),
                  cardPanel("Stats", {Node(gamerStatsBoxLayout())}, &Card::stats),
                  cardPanel("Heroes", {Node(gamerHeroesBoxLayout(4, 2))}, &Card::heroes),
                  cardPanel("History",
                            {Label("_ui_player_info_history").font(20).color(palette::muted)},
                            &Card::history)})
        .flex(1, 1);
}

}  // namespace

// The left column is fixed at 560 and the details take the remaining width. Inside the details,
// only the pages stretch in height; the tabs above and the actions below keep theirs.
Node gamerCardLayout() {
    Node gamer = Column("Gamer", {Node(gamerAvatarBoxLayout().bind(&Card::avatarBox)),
                                  teamAndCountry(), progressionBox()})
                     .spacing(12)
                     .width(560)
                     .tag("TUTORIAL_PLAYER_INFO");
    // The contract tab fills heroesButton, and the card binds that toggle to the contract page.
    // The names differ, so a change to either side has to follow the binding and not the name.
    Node details =
        Column("Details",
               {Row("Tabs",
                    {cardTab("_ui_player_info_tab_skills", "Skills Tab", &Card::skillsButton),
                     cardTab("_ui_player_info_tab_contract", "Contract Tab", &Card::heroesButton),
                     cardTab("_ui_player_info_tab_stats", "Stats Tab", &Card::statsButton)})
                    .spacing(8)
                    .with<engine::ui::ToggleGroup>()
                    .bind(&Card::tabsParent),
                cardPages(), actionPanels()})
            .spacing(14)
            .flex(1, 1);
    // Hidden until a sale begins. The binding to the card is appended, which keeps the bindings
    // the panel's own layout has already set for its component.
    Node sell = StartsHidden(sellPanelLayout());
    sell.bindings.push_back(bindingTo(&Card::sellPanel));
    // The sell panel is last in the stack so that it covers the body. The pad navigation sits on
    // the root, where it spans both, and the card switches it on and off through padNavigation.
    return Stack("Gamer Card",
                 {Row("Body", {std::move(gamer), std::move(details)}).padding(24).spacing(24),
                  std::move(sell)})
        .with<ui::ConsolePadNavigation>()
        .bind(&Card::padNavigation);
}

}  // namespace layout
