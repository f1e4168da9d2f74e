/*
 * Describes the calendar screen as trees of layout nodes and binds the nodes to the fields of the
 * screen, day box, tooltip, friendly panel and team row classes. Those classes later write texts,
 * sprites and colours through the bound fields, so a node left unbound stays as it is laid out
 * here. The screen tree holds an empty day grid and an empty team list: the day boxes come from a
 * registered prefab and the team rows from a template handed to the friendly panel, both at run
 * time.
 */
#include "ui/club/calendar/calendar_layouts.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/calendar/ui_ceo_calendar.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Screen = ui::UICEOCalendar;
using Box = ui::UICEOCalendarGridBox;
using Tooltip = ui::UICEOCalendarGridBoxTooltip;
using Panel = ui::UICEOCalendarFriendlyPanel;
using TeamRow = ui::UICEOCalendarTeamRelation;

namespace {

// Shared by the box layout and the grid's cells, so that a box fills its cell exactly. Seven
// columns with gaps of 8 take 7 x 230 + 6 x 8 = 1658 units of width, which is the figure to check
// before making the boxes wider.
constexpr float kBoxWidth = 230;
constexpr float kBoxHeight = 150;

// A point on a side of the box where the tooltip is placed.
Node tooltipAnchor(const char* name, Edge edge, engine::Ref<engine::GameObject> Box::*field) {
    // The node shows nothing; it is a 2 by 2 marker whose position the tooltip copies when it
    // opens. The field is a parameter because the left and right markers differ only in edge and
    // target.
    return Space(name).size(2, 2).anchor(edge).bind(field);
}

// Serves league fixtures and friendlies alike, since both InitMatch and InitFriendlyMatch fill
// these fields. The state line holds a win or loss, a round, or the hour of a coming friendly. The
// whole column is bound as matchPanel, so one call shows or hides it together with its children.
Node matchPanel() {
    return Column("Match",
                  {Row("Competition",
                       {Image("Decal").size(6, 22).bind(&Box::leagueTypeDecal),
                        Image("Competition Icon").size(24, 24).bind(&Box::competitionImage),
                        Value("Competition", 15)
                            .flex(1, 0)
                            .fit(TextFit::Ellipsis)
                            .bind(&Box::competitionNameText)})
                       .spacing(6)
                       .align(Align::Center),
                   Row("Rival", {Image("Rival Logo").size(32, 32).bind(&Box::rightTeamImage),
                                 Value("Rival Name", 16)
                                     .bold()
                                     .flex(1, 0)
                                     .fit(TextFit::Ellipsis)
                                     .bind(&Box::rightTeamName)})
                       .spacing(6)
                       .align(Align::Center),
                   Value("State", 16).bold().fit(TextFit::Ellipsis).bind(&Box::stateText)})
        .spacing(4)
        .bind(&Box::matchPanel);
}

// The sponsor event counterpart of matchPanel, in the same place in the box and switched as a
// whole through eventPanel. The event name may wrap onto more lines, while the description and the
// sponsor are cut with an ellipsis to stay within the fixed box height.
Node eventPanel() {
    return Column(
               "Event",
               {Row("Title",
                    {Image("Event Decal").size(6, 22).color(palette::accent).bind(&Box::eventDecal),
                     Value("Event Name", 15)
                         .flex(1, 0)
                         .fit(TextFit::Wrap)
                         .bind(&Box::eventNameText)})
                    .spacing(6)
                    .align(Align::Center),
                Value("Hour", 15).color(palette::muted).bind(&Box::hourText),
                Value("Description", 14).fit(TextFit::Ellipsis).bind(&Box::descriptionText),
                Value("Sponsor", 16).bold().fit(TextFit::Ellipsis).bind(&Box::assistText)})
        .spacing(4)
        .bind(&Box::eventPanel);
}

// Pointers to members let one function build both teams' columns. The fixed name width keeps long
// club names from pushing the other team out: the tooltip has 420 - 2 x 14 = 392 units inside its
// padding, and two names of 170 with two gaps of 10 leave 32 for the label between them.
Node tooltipSide(const char* name, engine::Ref<engine::ui::Image> Tooltip::*logo,
                 engine::Ref<engine::ui::Text> Tooltip::*team,
                 engine::Ref<engine::ui::Text> Tooltip::*level) {
    return Column(name, {Image("Logo").size(56, 56).bind(logo),
                         Value("Name", 18).bold().width(170).fit(TextFit::Ellipsis).bind(team),
                         Value("Level", 16).color(palette::muted).bind(level)})
        .spacing(4)
        .align(Align::Center);
}

// The Tooltip component is added to the root but bound to no field of the screen, so FillData
// looks it up by type among the screen's children. The top left anchor is just a starting place,
// as Show moves the tooltip to one of the hovered box's markers.
Node tooltip() {
    return Column("Tooltip",
                  {Row("Header",
                       {Image("Competition Icon").size(32, 32).bind(&Tooltip::competitionImage),
                        Value("Competition", 18)
                            .bold()
                            .flex(1, 0)
                            .fit(TextFit::Ellipsis)
                            .bind(&Tooltip::competitionName),
                        Value("Type", 16).color(palette::muted).bind(&Tooltip::typeText)})
                       .spacing(8)
                       .align(Align::Center),
                   Row("Round", {Value("Round Title", 16).bind(&Tooltip::positionTitle),
                                 Value("Round", 16).bold().bind(&Tooltip::positionText)})
                       .spacing(6),
                   Row("Teams", {tooltipSide("Left", &Tooltip::leftTeamImage,
                                             &Tooltip::leftTeamName, &Tooltip::leftLevelText),
                                 Label("_ui_calendar_vs").font(20).bold(),
                                 tooltipSide("Right", &Tooltip::rightTeamImage,
                                             &Tooltip::rightTeamName, &Tooltip::rightLevelText)})
                       .spacing(10)
                       .align(Align::Center),
                   Row("Result",
                       {Image("Glow").size(12, 12).bind(&Tooltip::glowImage),
                        Value("State", 18).bold().fit(TextFit::Ellipsis).bind(&Tooltip::stateText),
                        Value("Time Left", 16).color(palette::muted).bind(&Tooltip::timeLeftText)})
                       .spacing(8)
                       .align(Align::Center)
                       .bind(&Tooltip::resultPanel),
                   Value("Date", 15)
                       .color(palette::muted)
                       .fit(TextFit::Ellipsis)
                       .bind(&Tooltip::dateText)})
        .spacing(8)
        .padding(14)
        .width(420)
        .anchor(Edge::TopLeft)
        .color(palette::panel)
        .with<Tooltip>();
}

// The outer column is the backdrop that covers the screen and the inner one is the visible window.
// The backdrop is what panelGO refers to, so hiding that hides both, while the Panel component
// sits on the parent node and stays active. The list is empty here and gets its rows in fillRows.
Node friendlyPanel() {
    return Column("Friendly Panel",
                  {Column("Panel", {Label("_ui_calendar_friendly_title").font(26).bold(),
                                    Label("_ui_calendar_friendly_desc")
                                        .font(18)
                                        .color(palette::muted)
                                        .fit(TextFit::Wrap),
                                    Column("List", {}).spacing(6).bind(&Panel::listContent),
                                    Row("Buttons", {Button("_ui_calendar_friendly_send")
                                                        .name("Send Proposal")
                                                        .height(52)
                                                        .width(260)
                                                        .bind(&Panel::sendProposalButton),
                                                    Button("_ui_calendar_friendly_close")
                                                        .name("Close")
                                                        .height(52)
                                                        .width(200)
                                                        .bind(&Panel::closeButton)})
                                        .spacing(16)})
                       .spacing(14)
                       .padding(24)
                       .width(980)
                       .color(palette::panel)})
        .align(Align::Center)
        .anchor(Edge::Fill)
        .color(palette::backdrop)
        .bind(&Panel::panelGO);
}

}  // namespace

// A template, not a visible row: the friendly panel copies it once for each row it needs. The
// Selected node is a coloured layer behind the content, which onTeamSelected switches on for the
// chosen team and off for the others.
Node calendarTeamRelationRowLayout() {
    return Stack("Team",
                 {Space("Selected").color(palette::accent).bind(&TeamRow::selectedGO),
                  Row("Content",
                      {Image("Logo").size(32, 32).bind(&TeamRow::teamIcon),
                       Image("Flag").size(30, 20).bind(&TeamRow::countryIcon),
                       Value("Name", 20).width(300).fit(TextFit::Ellipsis).bind(&TeamRow::teamName),
                       Value("Level", 20).width(60).bind(&TeamRow::levelText),
                       Meter("Relation").size(200, 10).bind(&TeamRow::relationSlider),
                       Value("Relation Name", 18)
                           .width(140)
                           .fit(TextFit::Ellipsis)
                           .bind(&TeamRow::relationText),
                       Button("_ui_calendar_friendly_select")
                           .name("Select")
                           .height(40)
                           .width(140)
                           .bind(&TeamRow::selectButton)})
                      .spacing(12)
                      .padding(8, 4)
                      .align(Align::Center)})
        .with<TeamRow>();
}

// Both panels and the today mark start hidden, and the box's Init decides which to show. The
// components on the root have their uses: the Button makes the day clickable and can be disabled
// for an empty day, and the CanvasGroup lets Init fade the whole box with one alpha value. The two
// markers lie outside the content column, so they sit on the box's corners and not within its
// padding.
Node calendarGridBoxLayout() {
    return Stack("Day Box",
                 {Image("Glow").anchor(Edge::Fill).color(palette::bar).bind(&Box::glowImage),
                  Column("Content",
                         {Row("Day", {Value("Day", 20).bold().flex(1, 0).bind(&Box::dayText),
                                      StartsHidden(Image("Today")
                                                       .size(14, 14)
                                                       .color(palette::accent)
                                                       .bind(&Box::actualDayGo))})
                              .align(Align::Center),
                          StartsHidden(matchPanel()), StartsHidden(eventPanel())})
                      .spacing(4)
                      .padding(10, 8),
                  tooltipAnchor("Tooltip Left", Edge::TopLeft, &Box::tooltipAnchorLeft),
                  tooltipAnchor("Tooltip Right", Edge::TopRight, &Box::tooltipAnchorRight)})
        .size(kBoxWidth, kBoxHeight)
        .color(palette::button)
        .with<engine::ui::Button>()
        .with<engine::ui::CanvasGroup>()
        .with<Box>()
        .bind(&Box::thisButton);
}

// The order of the children matters: the tooltip comes after the days and the friendly panel after
// both, so that each can cover what precedes it. The copies call hands the row layout to the panel
// as teamBox, the template from which fillRows makes its rows.
Node calendarLayout() {
    return Stack(
        "Calendar",
        {Column("Content", {Row("Header", {Button("_ui_calendar_previous_month")
                                               .name("Previous")
                                               .height(48)
                                               .width(200)
                                               .bind(&Screen::prevButton),
                                           Value("Season", 28)
                                               .bold()
                                               .flex(1, 0)
                                               .textAlign(engine::ui::HorizontalAlign::Center)
                                               .bind(&Screen::dateText),
                                           Button("_ui_calendar_next_month")
                                               .name("Next")
                                               .height(48)
                                               .width(200)
                                               .bind(&Screen::nextButton)})
                                .spacing(16)
                                .align(Align::Center),
                            Grid("Days", {})
                                .cells(kBoxWidth, kBoxHeight, 7)
                                .spacing(8)
                                .bind(&Screen::gridParent)})
             .spacing(14)
             .padding(16, 8),
         StartsHidden(tooltip()),
         Stack("Friendly", {friendlyPanel()})
             .anchor(Edge::Fill)
             .with<Panel>()
             .copies(&Panel::teamBox, calendarTeamRelationRowLayout())
             .bind(&Screen::friendlyPanel)});
}

void registerCalendarPrefabs(engine::Runtime& runtime) {
    // The name has to stay the same as the asset that spawnBoxes instantiates. The layout is
    // expanded onto the root of the new object, so the Box component sits on that root.
    toolkit::registerLayoutPrefab(
        runtime, "GUI_CEO_Calendar_GridBox",
        [](engine::GameObject& root) { expandOnto(calendarGridBoxLayout(), root); });
}

}  // namespace layout
