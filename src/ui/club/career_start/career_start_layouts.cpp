/*
 * Builds the widget trees of the two career-start pages. Small functions make the repeated pieces,
 * and the two public functions put them together with titles and buttons. Each bind call links a
 * node to a field of the class that fills it later, so the fields named here and the code that
 * fills them must change together. Objective rows and competition boxes carry their own class
 * through with, and are themselves bound to a field of the page that holds them.
 */
#include "ui/club/career_start/career_start_layouts.h"

#include <string>
#include <vector>

#include "ui/club/career_start/ui_ceo_start_season_competitions.h"
#include "ui/club/career_start/ui_ceo_start_season_objectives.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Objectives = ui::UICEOStartSeasonObjectives;
using ObjectiveRow = ui::UICEOEndSeasonCompetition;
using Competitions = ui::UICEOStartSeasonCompetitions;
using CompetitionBox = ui::UICEOStartSeasonCompetitionsBox;
using InfoBox = ui::UICEOStartSeasonCompetitionsInfoBox;
using TeamRow = ui::UICEOStartSeasonCompetitionsTeamBox;

namespace {

// Number of objective rows built in advance, named Competition 1 to Competition 3.
constexpr int kObjectiveRows = 3;
// FillData of the competitions page pairs its boxes by position with the pro league, the cup and
// the championship, so three boxes cover all three.
constexpr int kCompetitionBoxes = 3;
// Prize labels per list. Rewards beyond the third have no label and are left out.
constexpr int kPrizes = 3;
// Tint of the marker in the row of the player's own club.
constexpr engine::Color kMyTeam{0.77f, 0.23f, 0.19f, 1};

// Builds one objective line. The name takes the spare width and is cut with an ellipsis, while the
// position keeps a fixed width of 60, so the numbers line up from row to row.
Node objectiveRow(int index) {
    return Row("Competition " + std::to_string(index),
               {Image("Logo").size(48, 48).bind(&ObjectiveRow::logoImage),
                Value("Name", 20).fit(TextFit::Ellipsis).flex(1, 0).bind(&ObjectiveRow::nameText),
                Label("_ui_ceo_objectives_place").font(18).color(palette::muted),
                Value("Position", 26)
                    .bold()
                    .textAlign(HorizontalAlign::Right)
                    .width(60)
                    .bind(&ObjectiveRow::positionText)})
        .spacing(8)
        .padding(6)
        .color(palette::panel)
        .with<ObjectiveRow>()
        .bind(&Objectives::competitionsBox);
}

// The owner class is a template parameter because the competition box and the details panel each
// have their own list of prize labels. The labels bind in place order, so index 0 in the list is
// place 1.
template <class Owner>
Node prizes(std::vector<engine::Ref<engine::ui::Text>> Owner::*field) {
    std::vector<Node> lines;
    // Counting from 1 makes the keys end in place_1, place_2 and place_3, each needing its own
    // literal.
    for (int place = 1; place <= kPrizes; ++place)
        lines.push_back(
            Row("Prize " + std::to_string(place),
                {Label("_ui_ceo_start_competitions_place_" + std::to_string(place))
                     .font(18)
                     .flex(1, 0),
                 Value("Amount", 18).textAlign(HorizontalAlign::Right).width(130).bind(field)})
                .spacing(6));
    return Column("Prizes", std::move(lines)).spacing(4);
}

// Builds one competition's box. Its icon starts hidden because showCompetition shows it only for
// types that have a league icon. With equal flex and the same minimum of 300, the boxes divide the
// row evenly.
Node competitionBox(int index) {
    return Column("Competition " + std::to_string(index),
                  {Row("Header", {StartsHidden(Image("Icon").size(56, 56).bind(
                                      &CompetitionBox::competitionImage)),
                                  Value("Name", 22)
                                      .bold()
                                      .fit(TextFit::Ellipsis)
                                      .flex(1, 0)
                                      .bind(&CompetitionBox::competitionNameText)})
                       .spacing(8),
                   prizes(&CompetitionBox::competitionsRewardsText),
                   Button("_ui_ceo_start_competitions_details")
                       .name("Details")
                       .bind(&CompetitionBox::detailsButton)})
        .spacing(8)
        .padding(10)
        .min(300, 0)
        .flex(1, 0)
        .color(palette::bar)
        .with<CompetitionBox>()
        .bind(&Competitions::competitionsBox);
}

// Template for one team line in the details panel. It is not bound to a page field: the panel
// copies it as often as its team list needs. The own-club marker starts hidden until Init decides
// it.
Node teamRow() {
    return Row("Team",
               {Image("Shield").size(32, 32).bind(&TeamRow::teamImage),
                Value("Name", 18).fit(TextFit::Ellipsis).flex(1, 0).bind(&TeamRow::teamNameText),
                StartsHidden(
                    Image("My Team").size(16, 16).color(kMyTeam).bind(&TeamRow::myTeamImage)),
                Value("Level", 18)
                    .textAlign(HorizontalAlign::Right)
                    .width(60)
                    .bind(&TeamRow::teamLevelText)})
        .spacing(8)
        .padding(2)
        .with<TeamRow>();
}

// Builds the panel with a competition's teams on one side, prizes and format text on the other.
// The Teams column starts empty: the panel's Init instantiates teamBox under parentTrans until
// there are enough rows. Without the copies call teamBox would have nothing to copy.
Node detailsPanel() {
    return Column(
               "Details",
               {Row("Header", {Image("Icon").size(56, 56).bind(&InfoBox::competitionImage),
                               Value("Name", 24)
                                   .bold()
                                   .fit(TextFit::Ellipsis)
                                   .flex(1, 0)
                                   .bind(&InfoBox::competitionNameText),
                               Button("_ui_ceo_start_competitions_close")
                                   .name("Close")
                                   .bind(&InfoBox::closePanelButton)})
                    .spacing(8),
                Row("Body", {Column("Teams", {}).spacing(2).flex(1, 0).bind(&InfoBox::parentTrans),
                             Column("Format", {prizes(&InfoBox::competitionsRewardsText),
                                               Value("Description", 18)
                                                   .fit(TextFit::Wrap)
                                                   .flex(1, 1)
                                                   .bind(&InfoBox::descriptionText)})
                                 .spacing(8)
                                 .min(320, 0)
                                 .flex(1, 0)})
                    .spacing(16)
                    .flex(0, 1)})
        .spacing(8)
        .padding(10)
        .flex(0, 1)
        .color(palette::bar)
        .with<InfoBox>()
        .copies(&InfoBox::teamBox, teamRow())
        .bind(&Competitions::infoCompetitionsPanel);
}

}  // namespace

Node startSeasonObjectivesLayout() {
    // The rows are made first because they are moved into the card below.
    std::vector<Node> rows;
    for (int i = 1; i <= kObjectiveRows; ++i)
        rows.push_back(objectiveRow(i));
    // The page's few lines stand as one card in the middle, the buttons at the foot.
    Node card = Column("Objectives Card",
                       {Row("Team", {Image("Shield").size(96, 96).bind(&Objectives::teamImage),
                                     Value("Team Name", 40)
                                         .bold()
                                         .fit(TextFit::Ellipsis)
                                         .flex(1, 0)
                                         .bind(&Objectives::nameTeamText)})
                            .spacing(16),
                        Label("_ui_ceo_objectives_expectations")
                            .font(26)
                            .bold()
                            .bind(&Objectives::expectationsTitle),
                        Label("_ui_ceo_objectives_message")
                            .font(18)
                            .fit(TextFit::Wrap)
                            .bind(&Objectives::messageText),
                        Column("Competitions", std::move(rows)).spacing(8),
                        Row("Budget", {Label("_ui_ceo_objectives_budget")
                                           .font(24)
                                           .bold()
                                           .flex(1, 0)
                                           .bind(&Objectives::budgetTitle),
                                       Value("Budget Amount", 26)
                                           .bold()
                                           .textAlign(HorizontalAlign::Right)
                                           .width(200)
                                           .bind(&Objectives::budgetText)})
                            .spacing(12)
                            .padding(8)
                            .color(palette::panel)})
                    .spacing(14)
                    .padding(24)
                    .width(900)
                    .color(palette::bar);
    // Equal flexible spaces above and below the card, and to its left and right, share the
    // leftover room and so centre it. The space between the two buttons pushes them to opposite
    // ends.
    return Column(
               "Season Objectives",
               {Space().flex(0, 1),
                Row("Middle", {Space().flex(1, 0), std::move(card), Space().flex(1, 0)}),
                Space().flex(0, 1),
                Row("Buttons",
                    {Button("_ui_ceo_objectives_back").name("Back").bind(&Objectives::backButton),
                     Space().flex(1, 0),
                     Button("_ui_ceo_objectives_continue")
                         .name("Continue")
                         .bind(&Objectives::continueButton)})
                    .height(64)})
        .spacing(14)
        .padding(24)
        .color(palette::panel);
}

Node startSeasonCompetitionsLayout() {
    std::vector<Node> boxes;
    for (int i = 1; i <= kCompetitionBoxes; ++i)
        boxes.push_back(competitionBox(i));
    // The details panel sits between the boxes and the buttons and has vertical flex, so while
    // shown it takes the spare height and the button row stays at the foot.
    return Column("Start Season Competitions",
                  {Label("_ui_ceo_start_competitions_title").font(28).bold(),
                   Row("Competitions", std::move(boxes)).spacing(12), detailsPanel(),
                   Row("Buttons", {Button("_ui_ceo_start_competitions_back")
                                       .name("Back")
                                       .bind(&Competitions::backButton),
                                   Space().flex(1, 0),
                                   Button("_ui_ceo_start_competitions_next")
                                       .name("Next")
                                       .bind(&Competitions::nextButton)})
                       .height(64)})
        .spacing(14)
        .padding(24)
        .color(palette::panel);
}

}  // namespace layout
