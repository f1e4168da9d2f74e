/*
 * Builds the widget trees of three season-end screens and the factories of two of them. Small
 * functions make the repeated pieces and take pointers to members, so one shape can be bound to
 * different fields. In two screens the binds are split between the screen class and a reveal
 * component; their factories therefore add both to the root and link them through effects.
 * Repeated boxes carry a component of their own and are bound to one shared member of the screen.
 * Whatever starts hidden is also bound, so that it can be shown later.
 */
#include "ui/club/season_end/season_end_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "ui/club/season_end/ui_ceo_end_league.h"
#include "ui/club/season_end/ui_ceo_end_season.h"
#include "ui/club/season_end/ui_ceo_sponsor_results.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using EndLeague = ui::UICEOEndLeague;
using Reveal = ui::UICEOEndLeagueAnimTest;
using SponsorResults = ui::UICEOSponsorResults;
using ResultsBox = ui::UICEOSponsorResultsBox;
using ResultsReveal = ui::UICEOSponsorResultsEffects;
using EndSeason = ui::UICEOEndSeason;
using CompetitionBox = ui::UICEOEndSeasonCompetition;
using SeasonSponsorBox = ui::UICEOEndSeasonSponsor;
using GameObjectField = engine::Ref<engine::GameObject> ResultsBox::*;
using TextField = engine::Ref<engine::ui::Text> ResultsBox::*;

namespace {

// One line of the end league statistics. The label takes the spare width and the value keeps 180
// with its text to the right, so the numbers of the four lines end at the same edge. The field is
// a member of Reveal, so the number is reached through the reveal component and not through the
// screen.
Node figure(const std::string& key, const std::string& name,
            engine::Ref<engine::ui::Text> Reveal::*field) {
    return Row(name, {Label(key).font(22).fit(TextFit::Ellipsis).flex(1, 0),
                      Value(name + " Value", 26)
                          .bold()
                          .textAlign(HorizontalAlign::Right)
                          .width(180)
                          .bind(field)})
        .spacing(8)
        .padding(8)
        .color(palette::bar);
}

// Gives promotion and relegation the same shape; each caller passes its own three members of
// Reveal. Binding panel to the outer column lets title, icon and league name be switched on or off
// as one object.
Node divisionChange(const std::string& name, const std::string& titleKey,
                    engine::Ref<engine::ui::Image> Reveal::*icon,
                    engine::Ref<engine::ui::Text> Reveal::*leagueName,
                    engine::Ref<engine::GameObject> Reveal::*panel) {
    return Column(name, {Label(titleKey).font(26).bold().textAlign(HorizontalAlign::Center),
                         Row(name + " League",
                             {Image("Icon").size(64, 64).bind(icon),
                              Value("League Name", 28).bold().flex(1, 0).bind(leagueName)})
                             .spacing(12)})
        .spacing(8)
        .padding(12)
        .align(Align::Center)
        .color(palette::bar)
        .bind(panel);
}

// The alpha of 0.35 keeps the highlight translucent, while the two result colours below are
// opaque.
constexpr engine::Color kHighlight{0.77f, 0.23f, 0.19f, 0.35f};
constexpr engine::Color kDone{0.3f, 0.75f, 0.4f, 1};
constexpr engine::Color kFailed{0.85f, 0.3f, 0.3f, 1};

// Holds the six ResultsBox members that one goal line binds, so goal() can serve more than one
// set. The sets are filled by position and the first four members share a type: swapping done and
// failed would still compile, and the wrong mark would appear.
struct GoalFields {
    GameObjectField box, highlight, done, failed;
    TextField objective, result;
};

// A goal of a sponsor: its name, its result and the met or failed mark over a highlight.
Node goal(const std::string& name, const std::string& key, const GoalFields& f) {
    // The highlight is the first child, so it lies behind the line. It starts hidden together with
    // both marks, because the tree is built before a result is known; the bound fields are the way
    // to show them.
    return Stack(name,
                 {StartsHidden(Image("Highlight").color(kHighlight).bind(f.highlight)),
                  Row(name + " Line",
                      {Label(key).font(18).fit(TextFit::Ellipsis).flex(1, 0).bind(f.objective),
                       Label("_ui_ceo_sponsor_results_result").font(18).bind(f.result),
                       StartsHidden(Label("_ui_ceo_sponsor_results_done")
                                        .font(18)
                                        .bold()
                                        .color(kDone)
                                        .bind(f.done)),
                       StartsHidden(Label("_ui_ceo_sponsor_results_failed")
                                        .font(18)
                                        .bold()
                                        .color(kFailed)
                                        .bind(f.failed))})
                      .spacing(8)
                      .padding(6)})
        .bind(f.box);
}

// A bonus of a sponsor, counted up over its highlight.
Node bonus(const std::string& name, GameObjectField box, GameObjectField highlight,
           TextField amount) {
    // box and highlight have the same type, so exchanged arguments would compile. Hiding the
    // highlight would then hide the whole bonus, amount included.
    return Stack(name,
                 {StartsHidden(Image("Highlight").color(kHighlight).bind(highlight)),
                  Row(name + " Line", {Label("_ui_ceo_sponsor_results_bonus").font(18).flex(1, 0),
                                       Value("Amount", 22)
                                           .bold()
                                           .textAlign(HorizontalAlign::Right)
                                           .width(130)
                                           .bind(amount)})
                      .spacing(8)
                      .padding(4)})
        .bind(box);
}

// The fields numbered 1 have two uses: in the main sponsor's box they hold the objective, in a
// secondary box the win rate. Code that fills a ResultsBox has to know which kind it has before it
// writes to them.
const GoalFields kGoal1{&ResultsBox::objectiveBox1,  &ResultsBox::activeObjectiveBox1,
                        &ResultsBox::doneBox1,       &ResultsBox::faileedBox1,
                        &ResultsBox::objectiveText1, &ResultsBox::resultText1};
// Only the main box uses this set, for its win rate. The secondary layout binds no widget to these
// fields, so code that treats all boxes alike must test them first.
const GoalFields kGoal2{&ResultsBox::objectiveBox2,  &ResultsBox::activeObjectiveBox2,
                        &ResultsBox::doneBox2,       &ResultsBox::faileedBox2,
                        &ResultsBox::objectiveText2, &ResultsBox::resultText2};

// The shell shared by the three sponsor boxes: the sponsor card, then the parts given by the
// caller. Each box is bound twice, to sponsorBoxes, which all three share, and to a slot of its
// own in ResultsReveal. The screen thus reaches the boxes together and the reveal reaches them one
// by one. Field is deduced from the slot passed in.
template <class Field>
Node resultsBox(const std::string& name, std::vector<Node> parts, Field ResultsReveal::*slot) {
    // The card goes in before the parts because the order of the children is their order in the
    // column.
    std::vector<Node> children{Node(sponsorCardLayout().bind(&ResultsBox::sponsorCommon))};
    // parts was taken by value, so its nodes can be moved on instead of copied.
    for (Node& part : parts)
        children.push_back(std::move(part));
    // The ResultsBox component belongs on this node, since the binds of the card and the parts
    // name its fields. Three boxes at the minimum of 380, with two gaps of 12, need 1164 before
    // the outer padding; a larger minimum widens the whole screen three times over.
    return Column(name, std::move(children))
        .spacing(1)
        .padding(6)
        .min(380, 0)
        .flex(1, 0)
        .color(palette::bar)
        .with<engine::ui::Animator>()
        .with<engine::ui::CanvasGroup>()
        .with<ResultsBox>()
        .bind(&SponsorResults::sponsorBoxes)
        .bind(slot);
}

// The main sponsor: its objective and win rate, each with its bonus.
Node mainResultsBox() {
    // The win rate bonus uses the plain reward fields, the same ones as in a secondary box, while
    // the objective's bonus has fields of its own. So the win rate bonus has one name in all three
    // boxes, although its goal does not: kGoal2 here, kGoal1 there.
    return resultsBox(
        "Main Sponsor",
        {goal("Objective", "_ui_ceo_sponsor_results_objective", kGoal1),
         bonus("Objective Bonus", &ResultsBox::rewardMainObjectiveBox,
               &ResultsBox::activeRewardMainObjectiveBox, &ResultsBox::rewardMainObjectiveText),
         goal("Win Rate", "_ui_ceo_sponsor_results_winrate", kGoal2),
         bonus("Win Rate Bonus", &ResultsBox::rewardBox, &ResultsBox::activeRewardBox,
               &ResultsBox::rewardText)},
        &ResultsReveal::sponsorBox1);
}

// A secondary sponsor's win rate, or the free slot.
Node secondaryResultsBox(const std::string& name, engine::Ref<ResultsBox> ResultsReveal::*slot) {
    // "Filled" and the empty label are alternatives: the first starts visible and the second
    // hidden, so showing a free slot means switching both. The sponsor card comes from resultsBox
    // and lies outside "Filled", so hiding filledBox does not hide it.
    return resultsBox(
        name,
        {Column("Filled", {goal("Win Rate", "_ui_ceo_sponsor_results_winrate", kGoal1),
                           bonus("Win Rate Bonus", &ResultsBox::rewardBox,
                                 &ResultsBox::activeRewardBox, &ResultsBox::rewardText)})
             .spacing(6)
             .bind(&ResultsBox::filledBox),
         StartsHidden(Label("_ui_ceo_sponsor_results_empty")
                          .font(20)
                          .textAlign(HorizontalAlign::Center)
                          .bind(&ResultsBox::emptyBox))},
        slot);
}

// The number of boxes is settled when the tree is built. A competition beyond the fifth would have
// no box, so this count is the limit for whatever fills competitionsBox.
constexpr int kSummaryCompetitions = 5;
// The boxes stand side by side: 3 x 340 plus two gaps of 12 need at least 1044, and a fourth would
// add 352.
constexpr int kSummarySponsors = 3;

// All boxes bind the same member, competitionsBox, and each carries its own CompetitionBox for the
// logo, name and position. The index serves only to give the node a distinct name.
Node competitionBox(int index) {
    // Logo 48, position 60 and two gaps of 8 take 124, so in the grid's 340 wide cell the name
    // gets the rest after padding and is cut with an ellipsis when longer.
    return Row("Competition " + std::to_string(index),
               {Image("Logo").size(48, 48).bind(&CompetitionBox::logoImage),
                Value("Name", 20).fit(TextFit::Ellipsis).flex(1, 0).bind(&CompetitionBox::nameText),
                Value("Position", 26)
                    .bold()
                    .textAlign(HorizontalAlign::Right)
                    .width(60)
                    .bind(&CompetitionBox::positionText)})
        .spacing(8)
        .padding(6)
        .min(300, 0)
        .color(palette::bar)
        .with<CompetitionBox>()
        .bind(&EndSeason::competitionsBox);
}

// Keeps the figures of a sponsor box aligned by giving every value a width of 160, whatever the
// length of its label. The value node's name is derived from the line's, so "Events" gives "Events
// Value".
Node sponsorLine(const std::string& key, const std::string& name,
                 engine::Ref<engine::ui::Text> SeasonSponsorBox::*field) {
    return Row(name, {Label(key).font(18).fit(TextFit::Ellipsis).flex(1, 0),
                      Value(name + " Value", 20)
                          .textAlign(HorizontalAlign::Right)
                          .width(160)
                          .bind(field)})
        .spacing(6);
}

// "Content" and "Empty" share a Stack and so take the same place; the empty one starts hidden, and
// both are bound so that they can be swapped. Unlike in a sponsor results box, the logo and name
// are part of the content here and disappear with contentGO.
Node seasonSponsorBox(int index) {
    return Stack("Sponsor " + std::to_string(index),
                 {Column(
                      "Content",
                      {Row("Header", {Image("Logo").size(48, 48).bind(&SeasonSponsorBox::logoImage),
                                      Value("Name", 22)
                                          .bold()
                                          .fit(TextFit::Ellipsis)
                                          .flex(1, 0)
                                          .bind(&SeasonSponsorBox::nameText)})
                           .spacing(8),
                       sponsorLine("_ui_ceo_end_season_win_rate", "Win Rate",
                                   &SeasonSponsorBox::victoryPercentageText),
                       sponsorLine("_ui_ceo_end_season_events", "Events",
                                   &SeasonSponsorBox::eventsAssistText),
                       sponsorLine("_ui_ceo_end_season_bonus", "Bonus",
                                   &SeasonSponsorBox::incomeBonusText),
                       Value("Contract Status", 16).bind(&SeasonSponsorBox::statusContractText),
                       Row("Relation", {Label("_ui_ceo_end_season_relation").font(18).width(120),
                                        Meter("Relation Slider")
                                            .height(12)
                                            .flex(1, 0)
                                            .bind(&SeasonSponsorBox::relationSlider)})
                           .spacing(6)})
                      .spacing(6)
                      .padding(8)
                      .bind(&SeasonSponsorBox::contentGO),
                  StartsHidden(Column("Empty", {Label("_ui_ceo_end_season_empty")
                                                    .font(20)
                                                    .textAlign(HorizontalAlign::Center)})
                                   .align(Align::Center)
                                   .color(palette::bar)
                                   .bind(&SeasonSponsorBox::emptyGO))})
        .min(340, 0)
        .flex(1, 0)
        .color(palette::bar)
        .with<SeasonSponsorBox>()
        .bind(&EndSeason::sponsorsBox);
}

}  // namespace

Node endSeasonLayout() {
    std::vector<Node> competitions;
    // Counts from 1 because competitionBox puts the index into the node name unchanged:
    // "Competition 1" to "Competition 5".
    for (int i = 1; i <= kSummaryCompetitions; ++i)
        competitions.push_back(competitionBox(i));
    std::vector<Node> sponsors;
    for (int i = 1; i <= kSummarySponsors; ++i)
        sponsors.push_back(seasonSponsorBox(i));
    // The message column is built without children; it is there to carry the UICEOEndSeasonMessage
    // component that messageBox refers to. In the last row the space takes the spare width and so
    // pushes the button to the right end.
    return Column("End Season",
                  {Label("_ui_ceo_end_season_competitions").font(26).bold(),
                   Grid("Competitions", std::move(competitions)).cells(340, 60, 3).spacing(8),
                   Label("_ui_ceo_end_season_sponsors").font(26).bold(),
                   Row("Sponsors", std::move(sponsors)).spacing(12),
                   Column("Message", {})
                       .with<ui::UICEOEndSeasonMessage>()
                       .bind(&EndSeason::messageBox),
                   Row("Continue Area", {Space().flex(1, 0), Button("_ui_ceo_end_season_continue")
                                                                 .name("Continue")
                                                                 .bind(&EndSeason::continueButton)})
                       .height(64)})
        .spacing(14)
        .padding(24)
        .color(palette::panel);
}

// The layout binds fields of both SponsorResults and ResultsReveal, so the root needs both
// components. Everything else in the factory stays as screenOf made it; only add is replaced.
ScreenFactory sponsorResultsScreen() {
    ScreenFactory factory = screenOf<SponsorResults>();
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        // The reveal is added first so that it exists when effects is set. The screen is the
        // component to return, as add promises a UIScreenBase.
        auto* reveal = root.addComponent<ResultsReveal>();
        auto* screen = root.addComponent<SponsorResults>();
        screen->effects = engine::Ref(reveal);
        return screen;
    };
    return factory;
}

// The total and the fast button belong to the reveal alone. The next button is bound to both
// components, so they share one object: clearing its listeners through one field also drops those
// added through the other.
Node sponsorResultsLayout() {
    return Column(
               "Sponsor Results",
               {Row("Sponsors",
                    {mainResultsBox(),
                     secondaryResultsBox("Secondary Sponsor 1", &ResultsReveal::sponsorBox2),
                     secondaryResultsBox("Secondary Sponsor 2", &ResultsReveal::sponsorBox3)})
                    .spacing(12)
                    .flex(0, 1),
                Row("Bottom",
                    {Stack("Total", {StartsHidden(Image("Highlight")
                                                      .color(kHighlight)
                                                      .bind(&ResultsReveal::activeTotalRewardBox)),
                                     Row("Total Line",
                                         {Label("_ui_ceo_sponsor_results_total").font(24).bold(),
                                          Value("Total Amount", 28)
                                              .bold()
                                              .textAlign(HorizontalAlign::Right)
                                              .width(180)
                                              .bind(&ResultsReveal::totalRewardText)})
                                         .spacing(12)
                                         .padding(8)})
                         .color(palette::bar)
                         .bind(&ResultsReveal::totalRewardBox),
                     Space().flex(1, 0),
                     Button("_ui_ceo_sponsor_results_fast")
                         .name("Fast")
                         .bind(&ResultsReveal::fastButton),
                     Button("_ui_ceo_sponsor_results_next")
                         .name("Next")
                         .bind(&SponsorResults::nextButton)
                         .bind(&ResultsReveal::nextButton)})
                    .spacing(12)
                    .height(64)})
        .spacing(16)
        .padding(24)
        .color(palette::panel);
}

// Arranged like sponsorResultsScreen: the medal, the figures and the division panels are fields of
// Reveal, and without that component on the root their binds would have no object to belong to.
ScreenFactory endLeagueScreen() {
    ScreenFactory factory = screenOf<EndLeague>();
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        auto* reveal = root.addComponent<Reveal>();
        auto* screen = root.addComponent<EndLeague>();
        // Set before add returns, so the screen already has its reveal when the caller receives
        // it.
        screen->effects = engine::Ref(reveal);
        return screen;
    };
    return factory;
}

// The screen class holds the division's icon and name and the final position, while Reveal holds
// the panels and the four figures. The two mix inside one panel: medalPanel is Reveal's, but the
// positionText within it is the screen's. Promotion and relegation share a Stack, so they take the
// same place and are meant to be shown one at a time; which one is decided through promotionPanels
// and demotePanels. The next button is bound to both components.
Node endLeagueLayout() {
    return Column(
               "End League",
               {Row("Division",
                    {Image("League Icon").size(72, 72).bind(&EndLeague::leagueIconImage),
                     Value("League Name", 40).bold().flex(1, 0).bind(&EndLeague::leagueNameText)})
                    .spacing(16),
                Row("Body",
                    {Column("Medal", {Label("_ui_ceo_end_league_final_place").font(24).bold(),
                                      Value("Position", 48)
                                          .bold()
                                          .textAlign(HorizontalAlign::Center)
                                          .bind(&EndLeague::positionText)})
                         .spacing(12)
                         .padding(16)
                         .align(Align::Center)
                         .min(320, 0)
                         .color(palette::bar)
                         .bind(&Reveal::medalPanel),
                     Column("Statistics",
                            {figure("_ui_ceo_end_league_wins", "Wins", &Reveal::winText),
                             figure("_ui_ceo_end_league_defeats", "Defeats", &Reveal::loseText),
                             figure("_ui_ceo_end_league_points", "Points", &Reveal::pointsText),
                             figure("_ui_ceo_end_league_prize", "Prize", &Reveal::rewardText)})
                         .spacing(6)
                         .min(420, 0)
                         .flex(1, 0)
                         .bind(&Reveal::statisticsPanels),
                     Stack(
                         "Division Change",
                         {divisionChange("Promotion", "_ui_ceo_end_league_promotion",
                                         &Reveal::promoteleagueIconImage,
                                         &Reveal::promoteLeagueNameText, &Reveal::promotionPanels),
                          divisionChange("Relegation", "_ui_ceo_end_league_relegation",
                                         &Reveal::demoteleagueIconImage,
                                         &Reveal::demoteLeagueNameText, &Reveal::demotePanels)})
                         .min(320, 0)})
                    .spacing(24)
                    .flex(0, 1),
                Row("Next Area", {Space().flex(1, 0), Button("_ui_ceo_end_league_next")
                                                          .name("Next")
                                                          .bind(&EndLeague::nextButton)
                                                          .bind(&Reveal::nextButton)})
                    .height(64)})
        .spacing(16)
        .padding(24)
        .color(palette::panel);
}

}  // namespace layout
