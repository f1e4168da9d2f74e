/*
 * Builds the widget trees of the competition venue and the start alert from toolkit nodes. Binding
 * a node to a member pointer ties the widget to the field that the screen class later reads, so a
 * field left unbound here is one the screen code has to find null. Small helpers make the bar, a
 * tab and the panels, and competitionLayout puts them together. What starts hidden here is the
 * state before the venue's Init picks a tab and fills the bar.
 */
#include "ui/club/competition/competition_layouts.h"

#include <string>
#include <vector>

#include "ui/club/web/web_layouts.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/league/league_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Alert = ui::UICEOAlertStartCompetition;
using Venue = ui::UICEOCompetition;
using Overview = ui::UICEOCompetitionOverview;
using Groups = ui::UICEOCompetitionGroups;
using Finish = ui::UICEOCompetitionFinish;

namespace {

// Number of logo images laid out in the overview. UICEOCompetitionOverview::Init fills only the
// images it finds, so with 20 teams the last 4 get no logo.
constexpr int kLogos = 16;
// Number of prize rows. Raising it to 5 also needs a text for the key "_ui_competition_prize_5",
// since the keys are built from the row number.
constexpr int kPrizes = 4;

// Holds both states of the bar: the next match with Play, and Finish, which starts hidden until
// filltopBar finds the stage over. The Finish button needs a column of its own, because finishRoot
// shows and hides the button's parent; placed straight in the row, it would take the whole bar
// with it.
Node topBar() {
    return Row("Top Bar",
               {Row("Next Match",
                    {Label("_ui_competition_next_match").bold(),
                     Image("Rival").size(48, 48).bind(&Venue::rivalTeamImage),
                     Value("Rival Name", 22)
                         .width(240)
                         .fit(TextFit::Ellipsis)
                         .bind(&Venue::rivalnameText),
                     Label("_ui_competition_level"),
                     Value("Rival Level", 22).width(50).bind(&Venue::rivalLevelText),
                     Value("Date", 20).width(260).fit(TextFit::Ellipsis).bind(&Venue::dateText)})
                    .spacing(10)
                    .align(Align::Center)
                    .bind(&Venue::nextMatchGO),
                Space().flex(1, 0),
                Button("_ui_competition_play")
                    .name("Play")
                    .width(200)
                    .height(52)
                    .bind(&Venue::playButton),
                StartsHidden(Column("Finish", {Button("_ui_competition_finish")
                                                   .name("Finish")
                                                   .width(200)
                                                   .height(52)
                                                   .bind(&Venue::finishButton),
                                               StartsHidden(Image("Selected")
                                                                .size(200, 4)
                                                                .color(palette::accent)
                                                                .bind(&Venue::finishSelected))}))})
        .spacing(12)
        .padding(12, 8)
        .align(Align::Center)
        .color(palette::bar);
}

// One tab is a button with a thin marker below it. The caller passes the two Venue fields to bind,
// so the same code serves each tab of the row. The marker starts hidden because selectTab shows
// the one that belongs to the open panel.
Node tab(const char* key, const char* name, engine::Ref<engine::ui::Button> Venue::*button,
         engine::Ref<engine::ui::Image> Venue::*marker) {
    return Column(
               name,
               {Button(key).name(name).width(200).bind(button),
                StartsHidden(Image("Selected").size(200, 4).color(palette::accent).bind(marker))})
        .spacing(2);
}

// Returns auto so that the type given by with<Overview>() is kept for competitionLayout, which
// still has to bind the panel to its Venue field.
auto overviewPanel() {
    std::vector<Node> logos;
    // The images get no binding of their own: the overview collects them as children of the grid
    // bound to imageParent, so they must stay directly under it.
    for (int i = 0; i < kLogos; ++i)
        logos.push_back(Image("Team " + std::to_string(i + 1)).size(56, 56));
    std::vector<Node> prizes;
    prizes.push_back(Label("_ui_competition_prizes").font(22).bold());
    // Rows are made in prize order because the overview pairs texts and rewards by position: i = 0
    // makes "Prize 1" with the key ending in 1, and its amount comes from rewards[0].
    for (int i = 0; i < kPrizes; ++i)
        prizes.push_back(Row("Prize " + std::to_string(i + 1),
                             {Label("_ui_competition_prize_" + std::to_string(i + 1)).width(140),
                              Value("Amount", 20).width(160).bind(&Overview::rewardTexts)})
                             .spacing(8));
    return Row("Overview",
               {Column(
                    "Teams",
                    {Label("_ui_competition_teams").font(22).bold(),
                     Grid("Logos", std::move(logos)).cells(64, 64, 8).bind(&Overview::imageParent)})
                    .spacing(8),
                Column("Prizes", std::move(prizes)).spacing(6)})
        .spacing(32)
        .with<Overview>();
}

// The Rows columns start empty, as the number of teams is known only when FillGroup copies
// rowTemplate under them. The title of group B starts hidden until Groups::Init finds a second
// league.
auto groupsPanel() {
    return Row("Groups",
               {Column("Group A", {Label("_ui_competition_group_a").font(20).bold(),
                                   Column("Rows", {}).bind(&Groups::parentGroup1)})
                    .spacing(6),
                Column("Group B", {StartsHidden(Label("_ui_competition_group_b")
                                                    .font(20)
                                                    .bold()
                                                    .bind(&Groups::groupBTitle)),
                                   StartsHidden(Column("Rows", {}).bind(&Groups::parentGroup2))})
                    .spacing(6)
                    .bind(&Groups::groupBListV)})
        .spacing(24)
        .with<Groups>()
        .copies(&Groups::rowTemplate, webStandingRowLayout());
}

// The Go Home button gets its click listener in Finish::Init, which runs when onSelectFinish opens
// this panel.
auto finishPanel() {
    return Column("Finish", {Label("_ui_competition_finish_text").width(600).fit(TextFit::Wrap),
                             // Home from the first tournament, the league invitation waits.
                             StartsMission(Button("_ui_competition_go_home")
                                               .name("Go Home")
                                               .width(240)
                                               .height(52)
                                               .bind(&Finish::goHomeButton),
                                           DB::CEOMissions::GO_TO_TOURNAMENT)})
        .spacing(16)
        .with<Finish>();
}

}  // namespace

// The panels lie in one stack and take the same space, so one at a time is meant to be visible,
// starting with the overview. There are five panels for three tabs: the standings tab opens either
// the groups or the playoff panel, depending on the competition type, and the finish panel is
// opened from the top bar.
Node competitionLayout() {
    return Column("Competition",
                  {topBar(),
                   Row("Tabs", {tab("_ui_competition_tab_overview", "Overview",
                                    &Venue::overviewButton, &Venue::overviewSelected),
                                tab("_ui_competition_tab_standings", "Standings",
                                    &Venue::tournamentButton, &Venue::tournamentSelected),
                                tab("_ui_competition_tab_results", "Results", &Venue::resultsButton,
                                    &Venue::resultsSelected)})
                       .spacing(8),
                   Stack("Panels", {Node(overviewPanel().bind(&Venue::overviewPanel)),
                                    StartsHidden(groupsPanel().bind(&Venue::groupsPanel)),
                                    StartsHidden(playoffLayout().bind(&Venue::playoffPanel)),
                                    StartsHidden(resultsPanelLayout().bind(&Venue::resultsPanel)),
                                    StartsHidden(finishPanel().bind(&Venue::finishPanel))})
                       .flex(1, 1)})
        .spacing(12)
        .padding(16);
}

// The alert class binds closeButton without declaring it, so the field comes from UIScreenBase,
// and ShowData wires only the view button. The description wraps because one of three texts is put
// there, while a long name is cut with an ellipsis at 400.
Node alertStartCompetitionLayout() {
    return Column("Start Competition",
                  {Row("Heading", {Image("Logo").size(72, 72).bind(&Alert::logoImage),
                                   Value("Name", 30)
                                       .bold()
                                       .width(400)
                                       .fit(TextFit::Ellipsis)
                                       .bind(&Alert::nameText),
                                   Image("Trophy").size(72, 72).bind(&Alert::trophyImage)})
                       .spacing(12)
                       .align(Align::Center),
                   Value("Description", 20)
                       .width(560)
                       .fit(TextFit::Wrap)
                       .textAlign(HorizontalAlign::Center)
                       .bind(&Alert::descriptionText),
                   Row("Buttons", {Button("_ui_alert_start_competition_view")
                                       .name("View")
                                       .height(52)
                                       .width(260)
                                       .bind(&Alert::viewButton),
                                   Button("_ui_alert_start_competition_close")
                                       .name("Close")
                                       .height(52)
                                       .width(200)
                                       .bind(&Alert::closeButton)})
                       .spacing(16)})
        .spacing(16)
        .padding(24)
        .align(Align::Center);
}

}  // namespace layout
