/*
 * Builds the node trees of three pre-match views: the screen with both sides, the button bar along
 * its foot and the auto-resolve screen. Small helpers make the repeated parts, and pointers to
 * members tell them which field a node fills, so that one helper serves both the club and the
 * rival. Nested components bind their own inner nodes, and the parent binds the component as a
 * whole. Values that may be unknown get a second node as a marker, and the bound components decide
 * at run time which of the two is seen.
 */
#include "ui/club/prematch/prematch_layouts.h"

#include <string>
#include <vector>

#include "ui/club/prematch/prematch_scouting_info.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/club/prematch/ui_ceo_prematch_buttons.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOPrematch;
using Bar = ui::UICEOPrematchButtons;
using Auto = ui::UICEOPrematchAutoresolve;
using TeamItem = ui::UICEOPrematchAutoresolveTeamItem;
using Text = engine::ui::Text;

namespace {

using namespace layout::match_colors;
// Both sides get this many card boxes, so leftGamers and rightGamers are each bound to five nodes.
constexpr int kCardsPerSide = 5;
// What the prematch keeps free at its foot for the bar drawn over it.
constexpr float kBarRoom = 40;

// The screen fields that one side of the match fills. prematchLayout lists them by position, so
// the order here matters: name and level have the same type, and swapping them would still compile
// but put the team's name where its level belongs.
struct SideFields {
    engine::Ref<engine::ui::Image> Screen::*crest;
    engine::Ref<Text> Screen::*name;
    engine::Ref<Text> Screen::*level;
    std::vector<engine::Ref<ui::UICEOCommonGamerAvatarBox>> Screen::*cards;
    engine::Ref<ui::UICEOPrematchScoutingInfo> Screen::*scouting;
};

using Scouting = ui::UICEOPrematchScoutingInfo;

// Bound as a GameObject and not as a text: the owner can switch the marker on and off, but its
// wording stays with the layout.
Node hiddenMarker(engine::Ref<engine::GameObject> Scouting::*field) {
    return Label("_ui_ceo_prematch_hidden").font(20).color(palette::muted).bind(field);
}

// Puts a caption in front of the values. Unlike teamLine and term it gives the caption no fixed
// width, because the items stand side by side in one row and have no column to line up with.
Node item(const char* name, const char* key, std::vector<Node> values) {
    std::vector<Node> parts{Label(key).font(14).color(palette::muted)};
    // The parameter is the function's own copy, so its nodes can be moved out; the non-const
    // reference is what makes the move possible.
    for (Node& value : values)
        parts.push_back(std::move(value));
    return Row(name, std::move(parts)).spacing(6).align(Align::Center);
}

// One line with what is known of a side. Training and initiative each have a "Known" row beside a
// hidden marker, and binding the row lets the component switch everything in it at once: the
// initiative arrow goes away together with its number. The bonus text stands in the Level item,
// outside the training row, so switching trainingKnownGO does not touch it. The tactic has no such
// row; its text is bound directly.
Node scoutingPanel(engine::Ref<Scouting> Screen::*field) {
    return Row("Scouting",
               {
                   // The level with the side's training bonus, named apart from the bare team
                   // level that the header, the HUD and the match information show.
                   item("Level", "_ui_ceo_prematch_team_level_trained",
                        {Value("Value", 20).bold().bind(&Scouting::teamLevelText),
                         Value("Bonus", 16).color(kGold).bind(&Scouting::TrainingBonusText)}),
                   item(
                       "Training", "_ui_ceo_prematch_training",
                       {Row("Known", {Value("Value", 20).bold().bind(&Scouting::TrainingLevelText)})
                            .bind(&Scouting::trainingKnownGO),
                        hiddenMarker(&Scouting::trainingBonusHiddenGO)}),
                   item("Initiative", "_ui_ceo_prematch_initiative",
                        {Row("Known",
                             {Value("Value", 20).bold().bind(&Scouting::IniciativeLevelText),
                              Image("Arrow").size(24, 24).bind(&Scouting::initiativeArrow)})
                             .spacing(4)
                             .bind(&Scouting::iniciativeKnownGO),
                         hiddenMarker(&Scouting::initiativeHiddenGO)}),
                   item("Tactic", "_ui_ceo_prematch_tactic",
                        {Value("Value", 18).fit(TextFit::Ellipsis).bind(&Scouting::tacticNameText),
                         hiddenMarker(&Scouting::tacticNameHiddenGO)}),
               })
        .spacing(18)
        .padding(6)
        .color(kBox)
        .with<Scouting>()
        .bind(field);
}

// Builds one half of the screen: team line, starters, scouting line. The flex of 1 on both halves
// shares the width evenly. Within the team line the emblem takes 72 and the level column 170, and
// the name gets what remains, cut with an ellipsis so that a long name cannot push the level out.
Node side(const char* name, const SideFields& fields, engine::Color color) {
    std::vector<Node> cards;
    // The cards share the row evenly but keep a width of at least 96. With gaps of 2, the row
    // needs 5 * 96 + 4 * 2 = 488. All five bind to the same vector, so their order in the row is
    // the order in which they are bound.
    for (int i = 0; i < kCardsPerSide; ++i)
        cards.push_back(matchDayGamerAvatarBoxLayout().flex(1, 1).min(96, -1).bind(fields.cards));
    return Column(name,
                  {
                      Row("Team",
                          {
                              Image("Emblem").size(72, 72).bind(fields.crest),
                              Value("Name", 28)
                                  .bold()
                                  .fit(TextFit::Ellipsis)
                                  .flex(1, 0)
                                  .bind(fields.name),
                              Column("Level",
                                     {
                                         Label("_ui_ceo_prematch_team_level")
                                             .font(14)
                                             .color(palette::muted),
                                         Value("Value", 32)
                                             .bold()
                                             .color(kGold)
                                             .textAlign(HorizontalAlign::Center)
                                             .bind(fields.level),
                                     })
                                  .width(170),
                          })
                          .spacing(12)
                          .align(Align::Center),
                      Row("Starters", std::move(cards)).spacing(2),
                      scoutingPanel(fields.scouting),
                  })
        .spacing(10)
        .padding(4)
        .color(color)
        .flex(1, 1);
}

// The competition row holds two name values, an ordinary one and one for friendlies. Neither
// starts hidden here, so the choice between them rests with the screen that fills the two fields.
Node header() {
    return Column(
               "Header",
               {
                   Row("Competition",
                       {
                           Image("League Icon").size(48, 48).bind(&Screen::leagueIcon),
                           Value("Name", 30).bold().bind(&Screen::infoCompetitionText),
                           Value("Friendly", 30).bold().bind(&Screen::infoCompetitionTextAmistoso),
                       })
                       .spacing(12)
                       .align(Align::Center),
                   Value("Round", 20)
                       .color(palette::muted)
                       .textAlign(HorizontalAlign::Center)
                       .bind(&Screen::infoRoundText),
               })
        .spacing(4)
        .align(Align::Center);
}

// One line of a team box: its name, then what shows it.
Node teamLine(const char* name, const char* key, std::vector<Node> values) {
    // The caption's fixed width of 150 makes the values of a team box start at the same place on
    // each line.
    std::vector<Node> parts{Label(key).font(16).color(palette::muted).width(150)};
    for (Node& value : values)
        parts.push_back(std::move(value));
    return Row(name, std::move(parts)).spacing(8).align(Align::Center);
}

// One team box of the auto-resolve screen, with its own TeamItem component that the inner nodes
// bind to. The width is fixed at 360, so both boxes have the same size whatever the names. Padding
// leaves 360 - 2 * 12 = 336 inside; after the caption's 150 and a gap of 8, a line has 178 left
// for its values. A longer caption or a larger font has to fit into that.
Node teamItem(engine::Ref<TeamItem> Auto::*field, engine::Color color) {
    // Same role as hiddenMarker, but for TeamItem fields and in size 22, like the known training
    // and initiative values it stands in for.
    auto unknown = [](engine::Ref<engine::GameObject> TeamItem::*marker) {
        return Label("_ui_ceo_prematch_hidden").font(22).color(palette::muted).bind(marker);
    };
    return Column(
               "Team",
               {
                   Row("Crest", {Image("Emblem").size(96, 96).bind(&TeamItem::teamIcon)})
                       .align(Align::Center),
                   Value("Name", 26)
                       .bold()
                       .fit(TextFit::Ellipsis)
                       .textAlign(HorizontalAlign::Center)
                       .bind(&TeamItem::teamName),
                   teamLine(
                       "Level", "_ui_ceo_prematch_team_level_trained",
                       {Value("Value", 24).bold().color(kGold).bind(&TeamItem::teamAverageText)}),
                   teamLine(
                       "Training", "_ui_ceo_prematch_training",
                       {Row("Known", {Value("Value", 22).bold().bind(&TeamItem::trainingLevelText)})
                            .bind(&TeamItem::trainingKnownPanel),
                        unknown(&TeamItem::unknownTrainingGO)}),
                   teamLine("Initiative", "_ui_ceo_prematch_initiative",
                            {Row("Known",
                                 {Value("Value", 22).bold().bind(&TeamItem::iniciativeLevelText)})
                                 .bind(&TeamItem::iniciativeKnownPanel),
                             unknown(&TeamItem::unknownInitiativeGO)}),
               })
        .spacing(8)
        .padding(12)
        .color(color)
        .width(360)
        .with<TeamItem>()
        .bind(field);
}

// One term of the win chance: its name, then what shows it.
Node term(const char* name, const char* key, std::vector<Node> values) {
    // As teamLine, but with a caption of 220 and a gap of 12, so what follows the caption starts
    // at 232 in these lines.
    std::vector<Node> parts{Label(key).font(18).color(palette::muted).width(220)};
    for (Node& value : values)
        parts.push_back(std::move(value));
    return Row(name, std::move(parts)).spacing(12).align(Align::Center);
}

// The fixed width keeps a line from shifting when its number gets longer or shorter.
Node chanceValue(engine::Ref<Text> Auto::*field) {
    return Value("Value", 24).bold().width(90).bind(field);
}

// The terms of the win chance, one under another, with the total last. Only the level has a meter:
// its number therefore starts at 232 + 240 + 12 = 484, while the other numbers start at 232.
Node chances() {
    // The marker is bound first and then wrapped, so the screen can still reach it to switch it
    // on. Only training and initiative use this helper; the markers of the tactic and the total do
    // not start hidden, and their state is up to the screen.
    auto hidden = [](engine::Ref<engine::GameObject> Auto::*marker) {
        return StartsHidden(
            Label("_ui_ceo_prematch_hidden").font(24).color(palette::muted).bind(marker));
    };
    // The tactic is switched on two levels. tacticPanelGO is an extra row around the whole term,
    // so turning it off removes the caption too. Inside it, tacticScoutedGO holds the number with
    // its note, and tacticWinchanceNotScoutedGO is the text for the other case. Without the outer
    // row a caption with nothing behind it would remain.
    return Column("Chances",
                  {
                      Label("_ui_ceo_autoresolve_win_chance").font(22).bold(),
                      term("Level", "_ui_ceo_autoresolve_level",
                           {Meter("Average").size(240, 20).bind(&Auto::averageSlider),
                            chanceValue(&Auto::averageWinchanceText)}),
                      term("Training", "_ui_ceo_prematch_training",
                           {chanceValue(&Auto::trainingWinchanceText),
                            hidden(&Auto::trainingWinchanceHiddenGO)}),
                      term("Initiative", "_ui_ceo_prematch_initiative",
                           {chanceValue(&Auto::initiativeWinchanceText),
                            hidden(&Auto::initiativeWinchanceHiddenGO)}),
                      Row("Tactic",
                          {
                              term("Term", "_ui_ceo_prematch_tactic",
                                   {Row("Scouted",
                                        {chanceValue(&Auto::tacticWinchanceScoutedBonusText),
                                         Label("_ui_ceo_autoresolve_tactic_scouted")
                                             .font(16)
                                             .color(palette::muted)
                                             .bind(&Auto::tacticWinchanceScoutedText)})
                                        .spacing(8)
                                        .align(Align::Center)
                                        .bind(&Auto::tacticScoutedGO),
                                    Label("_ui_ceo_autoresolve_tactic_not_scouted")
                                        .font(16)
                                        .color(palette::muted)
                                        .bind(&Auto::tacticWinchanceNotScoutedGO)}),
                          })
                          .bind(&Auto::tacticPanelGO),
                      term("Total", "_ui_ceo_autoresolve_total",
                           {Value("Verdict", 26).bold().bind(&Auto::totalWinchanceText),
                            Label("_ui_ceo_prematch_hidden")
                                .font(26)
                                .color(palette::muted)
                                .bind(&Auto::totalWinchanceHiddenGO)}),
                  })
        .spacing(12)
        .padding(16)
        .color(kBox);
}

}  // namespace

// Both sides come from the same helper and differ only in fields and colour. The spacer has to
// stay the last child, since it keeps the foot free: its 40 and the column's gap of 16 leave 56
// below the sides.
Node prematchLayout() {
    return Column("Prematch",
                  {
                      header(),
                      Row("Sides",
                          {
                              side("Club",
                                   {&Screen::leftTeamImage, &Screen::leftTeamText,
                                    &Screen::leftTeamAverage, &Screen::leftGamers,
                                    &Screen::leftScoutingInfo},
                                   kBlue),
                              side("Rival",
                                   {&Screen::rightTeamImage, &Screen::rightTeamText,
                                    &Screen::rightTeamAverage, &Screen::rightGamers,
                                    &Screen::rightScoutingInfo},
                                   kRed),
                          })
                          .spacing(6)
                          .align(Align::Center),
                      // The bar of the mission and the play buttons comes over the window's foot.
                      Space("Under The Bar").height(kBarRoom),
                  })
        .spacing(16);
}

// The bar along the screen's foot, one line high: the mission beside the two ways to play.
Node prematchButtonsLayout() {
    // The mission box and the gap both have a flex of 1: while the box is hidden the gap takes the
    // free width alone, and once it is shown they share it. The empty "My Gamers" column gives
    // myGamersPanel an object to refer to. Each button is bound before it is wrapped, so the
    // fields point at the buttons themselves. Auto-resolve reports EVENT_PRESSET_START_MATCH and
    // play reports EVENT_PRESSET_CONTINUE_MATCH. Pad navigation sits on the inner row, the one
    // prematchButtons refers to, and so covers just these two buttons.
    return Row("Prematch Buttons",
               {
                   // No match has a mission to show yet: the box waits hidden for one.
                   StartsHidden(
                       Column(
                           "Mission",
                           {
                               Label("_ui_ceo_prematch_mission").font(18),
                               Row("Challenge",
                                   {
                                       Image("Icon").size(40, 40).bind(&Bar::challengeIcon),
                                       Column(
                                           "Texts",
                                           {
                                               Value("Title", 18).bold().bind(&Bar::challengeTitle),
                                               Value("Description", 14)
                                                   .color(palette::muted)
                                                   .bind(&Bar::challengeDescription),
                                           })
                                           .flex(1, 0),
                                       Value("Reward", 18).color(kGold).bind(&Bar::challengeReward),
                                   })
                                   .spacing(8),
                           })
                           .padding(8)
                           .color(kBox)
                           .flex(1, 0)
                           .bind(&Bar::prematchMission)),
                   // The play buttons keep to the right while the mission box is hidden.
                   Space("Gap").flex(1, 0),
                   // The club's starters are on the screen beneath.
                   Column("My Gamers", {}).bind(&Bar::myGamersPanel),
                   Row("Buttons",
                       {
                           withLockedReason(ReportsObjective(
                               Button("_ui_ceo_prematch_autoresolve")
                                   .name("Auto Resolve")
                                   .font(22)
                                   .size(320, 52)
                                   .bind(&Bar::autoResolveButton),
                               DB::CEOMissionObjective::EVENT_PRESSET_START_MATCH)),
                           withLockedReason(ReportsObjective(
                               Button("_ui_ceo_prematch_play")
                                   .name("Play")
                                   .font(22)
                                   .size(220, 52)
                                   .bind(&Bar::playGameButton),
                               DB::CEOMissionObjective::EVENT_PRESSET_CONTINUE_MATCH)),
                       })
                       .spacing(16)
                       .align(Align::Center)
                       .with<ui::ConsolePadNavigation>()
                       .bind(&Bar::prematchButtons),
               })
        .spacing(16)
        .padding(16, 12)
        .anchor(Edge::Bottom)
        .color(kBox);
}

// The club's box stands to the left and the rival's to the right, in the same colours as on the
// pre-match screen. The chances come below, and the only button continues and reports its own
// objective, EVENT_PRESSET_MATCH_RESOLVE. Unlike the buttons of the bar, it carries no locked
// reason.
Node prematchAutoresolveLayout() {
    return Column("Prematch Autoresolve",
                  {
                      Row("Teams",
                          {
                              teamItem(&Auto::myTeamItem, kBlue),
                              Label("_ui_ceo_autoresolve_vs").font(36).bold(),
                              teamItem(&Auto::rivalTeamItem, kRed),
                          })
                          .spacing(24)
                          .align(Align::Center),
                      chances(),
                      ReportsObjective(Button("_ui_ceo_autoresolve_continue")
                                           .name("Continue")
                                           .font(22)
                                           .size(260, 52)
                                           .bind(&Auto::continueButton),
                                       DB::CEOMissionObjective::EVENT_PRESSET_MATCH_RESOLVE),
                  })
        .spacing(16)
        .align(Align::Center);
}

}  // namespace layout
