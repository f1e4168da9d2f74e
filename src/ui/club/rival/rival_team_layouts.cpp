/*
 * Assembles the rival team screen from one function per section and ties the widgets to fields of
 * ui::UICEORivalTeam, or of the small component that each card and box carries. The tree is built
 * with a fixed number of cards and boxes; the screen class later writes the values, hides the
 * cards it has no data for and decides which buttons can be pressed. Fixed texts come from the
 * keys given here.
 */
#include "ui/club/rival/rival_team_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Screen = ui::UICEORivalTeam;
using LeagueBox = ui::UICEORivalTeamLeagueBox;
using Card = ui::UICEOCommonGamerAvatarBox;

namespace {

// The names column takes the width left between the 96 wide logo and the 140 wide level column.
// Team and country names can be long, so both are cut with an ellipsis instead of pushing the
// level aside.
Node header() {
    return Row("Header",
               {Image("Logo").size(96, 96).bind(&Screen::teamIcon),
                Column("Names",
                       {Value("Name", 34).bold().fit(TextFit::Ellipsis).bind(&Screen::teamName),
                        Row("Country", {Image("Flag").size(36, 24).bind(&Screen::countryIcon),
                                        Value("Country Name", 20)
                                            .color(palette::muted)
                                            .fit(TextFit::Ellipsis)
                                            .bind(&Screen::countryText)})
                            .spacing(8)
                            .align(Align::Center)})
                    .spacing(6)
                    .flex(1, 0),
                Column("Level", {Label("_ui_rival_team_level").font(18).color(palette::muted),
                                 Value("Level Value", 34).bold().bind(&Screen::teamLevel)})
                    .spacing(2)
                    .width(140)})
        .spacing(18)
        .align(Align::Center);
}

// The row itself is bound as relationBoxGO, so InitTeamInfo can hide label, bar and name in one
// step when the shown team is the player's own club. The bar gets its maximum of 100 there too,
// not here.
Node relationBox() {
    return Row("Relation", {Label("_ui_rival_team_relation").font(20).color(palette::muted),
                            Meter("Relation Bar").size(320, 16).bind(&Screen::relationSlider),
                            Value("Relation Name", 22)
                                .bold()
                                .width(180)
                                .fit(TextFit::Ellipsis)
                                .bind(&Screen::relationText)})
        .spacing(14)
        .padding(14, 8)
        .align(Align::Center)
        .color(palette::bar)
        .bind(&Screen::relationBoxGO);
}

// Both buttons are built for whatever team is shown; InitTeamInfo decides afterwards whether they
// can be pressed, and shows the meeting button only while a season is active.
Node actions() {
    return Row("Actions",
               {Button("_ui_rival_team_friendly_match")
                    .name("Friendly Match")
                    .height(52)
                    .width(280)
                    .bind(&Screen::friendlyMatchButton),
                ReportsObjective(Button("_ui_rival_team_meeting")
                                     .name("Meeting")
                                     .height(52)
                                     .width(280)
                                     .bind(&Screen::meetingButton),
                                 DB::CEOMissionObjective::EVENT_BUTTON_TEAM_MEETING_SELECTED)})
        .spacing(16);
}

// The screen's gamers vector holds Card references, so the row must carry a Card component; the
// binds inside the row fill that card's own fields. Avatar 56, gap 8 and nick 170 make 234 before
// padding, which fits the 280 wide cell used in rivalTeamLayout. A wider nick needs a wider cell.
Node gamerCard(int index) {
    return Row("Gamer " + std::to_string(index + 1),
               {Image("Avatar").size(56, 56).bind(&Card::avatarImage),
                Column("Texts", {Value("Nick", 20)
                                     .bold()
                                     .width(170)
                                     .fit(TextFit::Ellipsis)
                                     .bind(&Card::nameText),
                                 Value("Rating", 18).color(palette::muted).bind(&Card::ratingText)})
                    .spacing(2)})
        .spacing(8)
        .padding(8, 6)
        .color(palette::bar)
        .align(Align::Center)
        .with<Card>()
        .bind(&Screen::gamers);
}

// Works like gamerCard, with a LeagueBox on the row and leagueBoxes as the shared vector. The
// field leagueObjective sits under the points label because LeagueBox::Init writes the team's
// score into it. The score column keeps 100, and the name and position share what the icon leaves.
Node leagueBox(int index) {
    return Row("Competition " + std::to_string(index + 1),
               {Image("League Icon").size(48, 48).bind(&LeagueBox::leagueIcon),
                Column("Texts", {Value("League Name", 22)
                                     .bold()
                                     .fit(TextFit::Ellipsis)
                                     .bind(&LeagueBox::leagueName),
                                 Value("Position", 18)
                                     .color(palette::muted)
                                     .fit(TextFit::Ellipsis)
                                     .bind(&LeagueBox::leaguePosition)})
                    .spacing(2)
                    .flex(1, 0),
                Column("Score", {Label("_ui_rival_team_points").font(16).color(palette::muted),
                                 Value("Points", 24).bold().bind(&LeagueBox::leagueObjective)})
                    .width(100)})
        .spacing(12)
        .padding(12, 8)
        .color(palette::bar)
        .align(Align::Center)
        .with<LeagueBox>()
        .bind(&Screen::leagueBoxes);
}

// The outer column, with its backdrop colour, is what meetingPanel refers to, so hiding that
// object removes the backdrop together with the inner panel. The two answers need 240 + 16 + 240 =
// 496, inside the 584 that a width of 640 leaves after a padding of 28 on both sides.
Node meetingPanel() {
    return Column(
               "Meeting Panel",
               {Column("Panel",
                       {Label("_ui_relation_team_npc_meeting_title").font(26).bold(),
                        Value("Description", 20).fit(TextFit::Wrap).bind(&Screen::meetingDescText),
                        Row("Answers", {Button("_ui_relation_team_npc_meeting_accept")
                                            .name("Accept")
                                            .height(52)
                                            .width(240)
                                            .bind(&Screen::acceptMeetingButton),
                                        Button("_ui_relation_team_npc_meeting_cancel")
                                            .name("Cancel")
                                            .height(52)
                                            .width(240)
                                            .bind(&Screen::cancelMeetingButton)})
                            .spacing(16)})
                    .spacing(16)
                    .padding(28)
                    .width(640)
                    .color(palette::panel)})
        .align(Align::Center)
        .color(palette::backdrop)
        .flex(1, 1)
        .bind(&Screen::meetingPanel);
}

}  // namespace

// The meeting panel shares a Stack with the content and comes second, so it lies over the whole
// screen when shown. It starts hidden, and FillData hides it again each time the screen is filled.
Node rivalTeamLayout() {
    std::vector<Node> cards;
    // The index runs from 0 to 7 and gamerCard adds one for the node name, giving "Gamer 1" to
    // "Gamer 8". InitGamers pairs card i with gamer i of the sorted roster, so the order of the
    // cards is the order of the gamers.
    for (int i = 0; i < kRivalGamerCards; ++i)
        cards.push_back(gamerCard(i));
    std::vector<Node> boxes;
    // With three boxes, a fourth current league of the team has no place on the screen;
    // InitLeagues stops at the last box.
    for (int i = 0; i < kRivalLeagueBoxes; ++i)
        boxes.push_back(leagueBox(i));
    return Stack(
        "Rival Team",
        {Column(
             "Content",
             {header(), relationBox(), actions(),
              Row("Body",
                  {Column("Gamers", {Label("_ui_rival_team_gamers").font(22).bold(),
                                     Grid("Cards", std::move(cards)).cells(280, 72, 2).spacing(8)})
                       .spacing(8),
                   Column("Competitions", {Label("_ui_rival_team_competitions").font(22).bold(),
                                           Column("Boxes", std::move(boxes)).spacing(8)})
                       .spacing(8)
                       .flex(1, 0)})
                  .spacing(24)
                  .flex(1, 1)})
             .spacing(16)
             .flex(1, 1),
         StartsHidden(meetingPanel())});
}

}  // namespace layout
