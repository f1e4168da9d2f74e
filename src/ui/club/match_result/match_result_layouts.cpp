/*
 * Describes the screen that follows a match as five steps lying over one another in a single
 * stack: statistics, experience, payment, round results and league table. Small builders return
 * nodes whose bind calls name the component fields that are to refer to them, so the widgets are
 * wired to the screen and to each step's own component without lookups by name. A step puts its
 * component and an animator on one object, and the screen holds that object as well as the button
 * that leads on. Once the tree is built, finishMatchResult adds what the nodes don't carry and
 * hides the steps. The bonus text prefab is registered separately.
 */
#include "ui/club/match_result/match_result_layouts.h"

#include <string>

#include "assets/ts_resources_catalog.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "ui/club/match_result/result_gamer_rows.h"
#include "ui/club/match_result/result_league_panels.h"
#include "ui/club/match_result/result_payment_panel.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOMatchResult;
using Statistics = ui::UICEOMatchResultStatisticsEffects;
using Sponsor = ui::UICEOMatchResultSponsor;
using GamerRow = ui::UICEOMatchResultGamer;
using Exp = ui::UICEOMatchResultGamerExp;
using LevelUp = ui::UICEOMatchResultLevelUp;
using Payment = ui::UICEOMatchResultPaymentEffects;
using Results = ui::UICEOMatchResultLeagueResults;
using ResultItem = ui::UICEOMatchResultLeagueResultsItem;
using Table = ui::UICEOMatchResultLeagueTableEffects;
using TableRow = ui::UICEOMatchResultLeagueTableItem;
using LeagueInfo = ui::UICEOMatchResultLeagueInfo;
using Text = engine::ui::Text;

namespace {

using namespace layout::match_colors;
// Sets the gamer rows of each side in the statistics step and also the rows of the experience
// step, so changing it resizes both.
constexpr int kRowsPerSide = 5;
constexpr int kSponsors = 3;
// Twelve teams that each play once make 12 / 2 = 6 matches, which agrees with kTableRows below.
// Nothing in the code links the two numbers, so change them together.
constexpr int kRoundItems = 6;
constexpr int kTableRows = 12;

// Value takes the node's name, not a text: what it shows is put in later through the bound field.
// Centring matters where the caller gives a fixed width, as for scores and ratings, because one
// and two digit figures then share a middle line.
LabelPart centred(const std::string& name, float font) {
    return Value(name, font).textAlign(HorizontalAlign::Center);
}

// Unlike Value, this takes a text key, so it suits wording that stays the same while the screen is
// up.
LabelPart caption(const char* key, float font = 16) {
    return Label(key).font(font).color(palette::muted);
}

// Comes back unbound, since each of the five steps has a fastForwardButton in its own component.
// The auto return keeps the button's part type, so the caller can go on chaining bind before it
// turns into a plain Node.
auto fastForward() {
    return Button("_ui_match_result_fast_forward").name("Fast Forward").font(20).size(170, 44);
}

// A step's way on: next, or finish on the last step.
auto stepButton(const char* key = "_ui_next", const char* name = "Next") {
    // Each step binds the result twice, once to its own nextButton and once to a field of the
    // screen, so both components refer to the same button. A new step needs both binds. Only the
    // league table passes other arguments, for its finish button.
    return Button(key).name(name).font(22).size(170, 48);
}

// A step's button row: fast forward, then the way on.
Node stepButtons(Node fast, Node next) {
    // Both buttons arrive as finished Nodes, so they have to be bound before they are passed in.
    return Row("Buttons", {std::move(fast), std::move(next)}).spacing(12);
}

// A step's box in the middle of the screen, with the animator its show and hide play on.
template <class Column>
auto stepBox(Column&& column) {
    // Inside this template Column is the type parameter and hides the toolkit function of that
    // name. The word template before with is required because the expression's type depends on
    // that parameter. The animator lands on the box itself, which is the object the caller then
    // binds as the step, and finishMatchResult relies on that when it looks for the animator
    // there.
    return std::forward<Column>(column)
        .padding(16)
        .anchor(Edge::Center)
        .color(kBox)
        .template with<engine::Animator>();
}

// A gamer's line: portrait, position, name, level, the figures, the hero and the rating; the
// experience step's rows carry the bars.
auto gamerRow(int index, bool withBars) {
    // These cells are common to both kinds of row. Their fields belong to the GamerRow that is
    // attached to the row at the end. In the level stack the two half transparent tints come
    // before the number, and both are left active here, so picking one is up to the code that
    // fills the row.
    std::vector<Node> cells{
        Image("Portrait").size(40, 40).bind(&GamerRow::gamerImage),
        Image("Position").size(28, 28).bind(&GamerRow::positionImage),
        Value("Name", 20).bold().fit(TextFit::Ellipsis).width(150).bind(&GamerRow::nameText),
        Stack("Level",
              {
                  Image("Good").color({0.2f, 0.6f, 0.3f, 0.5f}).bind(&GamerRow::goodLevelImage),
                  Image("Penalty")
                      .color({0.8f, 0.25f, 0.2f, 0.5f})
                      .bind(&GamerRow::penaltyLevelImage),
                  centred("Value", 20).bold().bind(&GamerRow::levelText),
              })
            .size(44, 32),
        Image("Mood").size(26, 26).bind(&GamerRow::moodImage),
        Image("Progression").size(26, 26).bind(&GamerRow::progressionImage),
    };
    // Two components meet here: the fields inside the column belong to the Exp placed on the
    // column, while the column as a whole is bound to gamerExp of the row around it. A row built
    // without bars binds nothing to gamerExp, so code that handles both kinds must allow for an
    // unset reference.
    if (withBars) {
        cells.push_back(
            Column(
                "Bars",
                {
                    Row("Skill",
                        {
                            caption("_ui_match_result_skill").width(70),
                            Meter("Skill Bar").size(220, 14).bind(&Exp::skillExpSlider),
                            Value("Current", 16).width(80).bind(&Exp::skillCurrentExpText),
                            Value("Gain", 16).color(kGold).width(50).bind(&Exp::gainedSkillExpText),
                            Label("_ui_match_result_level_up")
                                .font(16)
                                .bold()
                                .color(kGold)
                                .bind(&Exp::skillLvlUpGO),
                        })
                        .spacing(6),
                    Row("Points",
                        {
                            caption("_ui_match_result_points").width(70),
                            Value("Value", 16).bind(&Exp::unspentSkillPoints),
                        })
                        .spacing(6),
                    Row("Hero",
                        {
                            caption("_ui_match_result_hero").width(70),
                            Meter("Hero Bar").size(220, 14).bind(&Exp::heroExpSlider),
                            Value("Current", 16).width(80).bind(&Exp::heroCurrentExpText),
                            Value("Gain", 16).color(kGold).width(50).bind(&Exp::gainedHeroExpText),
                            Label("_ui_match_result_level_up")
                                .font(16)
                                .bold()
                                .color(kGold)
                                .bind(&Exp::heroLvlUpGO),
                        })
                        .spacing(6),
                    Row("Domain",
                        {
                            Meter("Before").size(100, 10).bind(&Exp::heroDomainSlider),
                            Meter("After").size(100, 10).bind(&Exp::heroDomainFinalSlider),
                        })
                        .spacing(6),
                })
                .spacing(2)
                .with<Exp>()
                .bind(&GamerRow::gamerExp));
    } else {
        // The pairs can share one braced list because std::pair's deduction turns each literal
        // into const char*. As arrays, "Kills", "Deaths" and "Assists" would have three different
        // types of 6, 7 and 8 characters. The field pointers must also be of one type, so a figure
        // of another type can't join this loop.
        for (auto [name, field] :
             {std::pair{"Kills", &GamerRow::killsText}, std::pair{"Deaths", &GamerRow::deathsText},
              std::pair{"Assists", &GamerRow::assistsText}})
            cells.push_back(centred(name, 20).width(44).bind(field));
        // championImage and championNameText are bound only in this branch. The hidden group
        // further down doesn't cover them, so in an experience row both stay unset.
        cells.push_back(Image("Hero").size(36, 36).bind(&GamerRow::championImage));
        cells.push_back(Value("Hero Name", 16)
                            .fit(TextFit::Ellipsis)
                            .width(110)
                            .bind(&GamerRow::championNameText));
        cells.push_back(
            centred("Rating", 22).bold().color(kGold).width(56).bind(&GamerRow::ratingText));
        // mvpBox refers to the label as an object and not to its text, which is why an experience
        // row can bind an empty stack to the same field.
        cells.push_back(Label("_ui_match_result_mvp")
                            .font(16)
                            .bold()
                            .color(kGold)
                            .width(50)
                            .bind(&GamerRow::mvpBox));
    }
    if (withBars) {
        // The experience rows keep the figures out of sight; the row still fills them.
        Node hidden =
            StartsHidden(Row("Figures", {
                                            Value("Kills", 1).bind(&GamerRow::killsText),
                                            Value("Deaths", 1).bind(&GamerRow::deathsText),
                                            Value("Assists", 1).bind(&GamerRow::assistsText),
                                            Value("Rating", 1).bind(&GamerRow::ratingText),
                                            Stack("MVP", {}).bind(&GamerRow::mvpBox),
                                        }));
        // The group covers kills, deaths, assists, rating and the MVP mark, the fields that the
        // other kind of row binds to visible cells. A figure added to that branch needs an entry
        // here too if the code filling a row writes it without checking.
        cells.push_back(std::move(hidden));
    }
    // Node names count from one, so index 0 gives "Gamer 1". The row attaches its own GamerRow but
    // leaves the outer binding to the caller, because the statistics step collects rows in the
    // screen's lists and the experience step in LevelUp's.
    return Row("Gamer " + std::to_string(index + 1), std::move(cells))
        .spacing(8)
        .padding(8, 4)
        .align(Align::Center)
        .color(kBox)
        .with<GamerRow>();
}

// The member pointers let one builder serve both teams. They have different owners: the rows go to
// a list in the screen, which holds the gamers' data, while the column goes to a box of
// Statistics, which can then treat the whole side as one object.
Node side(const char* name, engine::Color color, std::vector<engine::Ref<GamerRow>> Screen::*rows,
          engine::Ref<engine::GameObject> Statistics::*box) {
    std::vector<Node> list;
    // All five rows bind to the same vector field, so the field gathers the side's rows instead of
    // referring to a single widget.
    for (int i = 0; i < kRowsPerSide; ++i)
        list.push_back(gamerRow(i, false).bind(rows));
    return Column(name, std::move(list)).spacing(4).padding(6).color(color).flex(1, 0).bind(box);
}

// The order is the same for both teams and isn't mirrored: emblem, name and place, score. In the
// result row the club's score therefore stands next to the result word, while the rival's stands
// at the outer end.
Node teamHeader(const char* name, engine::Ref<engine::ui::Image> Screen::*image,
                engine::Ref<Text> Screen::*teamName, engine::Ref<Text> Screen::*place,
                engine::Ref<Text> Screen::*score) {
    return Row(name,
               {
                   Image("Emblem").size(56, 56).bind(image),
                   Column("Texts",
                          {
                              Value("Name", 24)
                                  .bold()
                                  .fit(TextFit::Ellipsis)
                                  .width(260)
                                  .bind(teamName),
                              Row("Place", {caption("_ui_match_result_place"),
                                            Value("Value", 18).bind(place)})
                                  .spacing(6),
                          })
                       .spacing(2),
                   centred("Score", 48).bold().color(kGold).width(70).bind(score),
               })
        .spacing(10)
        .align(Align::Center);
}

// The two states share one stack, so they take up the same 180 by 48 box whichever is shown. The
// box starts in the available state, with the other one hidden. Sponsor sits on the outer stack
// and so is not affected when either child is switched off. All the boxes bind to the one field
// sponsorsBox.
Node sponsorBox(int index) {
    return Stack("Sponsor " + std::to_string(index + 1),
                 {
                     Row("Available",
                         {
                             Image("Logo").size(40, 40).bind(&Sponsor::sponsorImage),
                             Value("Bonus", 20).bold().color(kGold).bind(&Sponsor::sponsorText),
                         })
                         .spacing(6)
                         .bind(&Sponsor::availableBox),
                     StartsHidden(
                         caption("_ui_match_result_unavailable").bind(&Sponsor::unavailableBox)),
                 })
        .size(180, 48)
        .color(kBox)
        .with<Sponsor>()
        .bind(&Screen::sponsorsBox);
}

// The figures belong to the screen but the block belongs to Statistics, so the screen can write
// the values while Statistics shows or hides the block as a unit.
Node mvpBlock() {
    // The text key doubles as the column's node name, so these nodes are called
    // "_ui_match_result_kills" and so on. Changing a key therefore renames the node as well.
    auto figure = [](const char* key, engine::Ref<Text> Screen::*field) {
        return Column(key, {caption(key, 14), centred("Value", 22).bold().bind(field)}).spacing(2);
    };
    return Row("MVP",
               {
                   Image("Portrait").size(72, 72).bind(&Screen::mvpGamerImage),
                   Column("Who",
                          {
                              Label("_ui_match_result_mvp").font(18).bold().color(kGold),
                              Value("Name", 24)
                                  .bold()
                                  .fit(TextFit::Ellipsis)
                                  .width(200)
                                  .bind(&Screen::mvpGamerNameText),
                              Row("Details",
                                  {
                                      Image("Role").size(24, 24).bind(&Screen::mvpRolImage),
                                      Value("Country", 16)
                                          .width(120)
                                          .bind(&Screen::mvpGamerCountryText),
                                      Value("Level", 16).bind(&Screen::mvpGamerLevelText),
                                  })
                                  .spacing(6),
                          })
                       .spacing(2),
                   figure("_ui_match_result_kills", &Screen::mvpGamerKillsText),
                   figure("_ui_match_result_deaths", &Screen::mvpGamerDeathsText),
                   figure("_ui_match_result_assists", &Screen::mvpGamerAssistsText),
                   figure("_ui_match_result_rating", &Screen::mvpGamerRatingText),
               })
        .spacing(16)
        .padding(10)
        .align(Align::Center)
        .color(kBox)
        .bind(&Statistics::mvpBox);
}

// The work is split between two components. The screen owns the contents, such as names, scores,
// gamer rows and sponsors, while Statistics owns the larger boxes around the result, the two sides
// and the MVP. The sponsor row is the exception: its root is bound to the screen.
Node statisticsStep() {
    // The caption is the first child of the row, so sponsor box i is child i + 1. Code that walks
    // the children has to skip it, while code that uses sponsorsBox doesn't.
    std::vector<Node> sponsors{caption("_ui_match_result_sponsors")};
    for (int i = 0; i < kSponsors; ++i)
        sponsors.push_back(sponsorBox(i));
    // Statistics is attached to the box that stepBox returns, so it shares an object with the
    // animator, and step1GO refers to that same object.
    return stepBox(
               Column("Statistics",
                      {
                          Row("Result",
                              {
                                  teamHeader(
                                      "Club", &Screen::leftTeamImage, &Screen::leftTeamNameText,
                                      &Screen::leftTeamPositiontext, &Screen::leftTeamScoreText),
                                  centred("Result", 44).bold().width(140).bind(&Screen::resultText),
                                  teamHeader(
                                      "Rival", &Screen::rightTeamImage, &Screen::rightTeamNameText,
                                      &Screen::rightTeamPositiontext, &Screen::rightTeamScoreText),
                              })
                              .spacing(24)
                              .align(Align::Center)
                              .bind(&Statistics::resultBox),
                          Row("Sides",
                              {
                                  side("Club Gamers", kBlue, &Screen::leftGamersBox,
                                       &Statistics::blueTeamBox),
                                  side("Rival Gamers", kRed, &Screen::rightGamersBox,
                                       &Statistics::redTeamBox),
                              })
                              .spacing(12),
                          mvpBlock(),
                          Row("Sponsors", std::move(sponsors))
                              .spacing(10)
                              .align(Align::Center)
                              .bind(&Screen::sponsorRoot),
                          stepButtons(
                              fastForward().bind(&Statistics::fastForwardButton),
                              stepButton().bind(&Statistics::nextButton).bind(&Screen::nextButton)),
                      })
                   .spacing(10))
        .with<Statistics>()
        .bind(&Screen::step1GO);
}

// Holds one team's worth of rows, five and not ten, gathered in LevelUp's gamerBoxList and
// separate from the two lists of the statistics step. A gamer shown in both steps therefore has
// two rows, and each has to be filled.
Node experienceStep() {
    std::vector<Node> rows{Label("_ui_match_result_experience").font(30).bold()};
    for (int i = 0; i < kRowsPerSide; ++i)
        rows.push_back(gamerRow(i, true).bind(&LevelUp::gamerBoxList));
    // The order of the calls is the order on screen: title, rows, then buttons. Anything pushed
    // after this appears below the buttons.
    rows.push_back(stepButtons(fastForward().bind(&LevelUp::fastForwardButton),
                               stepButton().bind(&LevelUp::nextButton).bind(&Screen::next2Button)));
    // The screen refers to this step in two ways: levelUpPanel for the LevelUp component and
    // step2GO for the object to show and hide. finishMatchResult uses only the second, so a step
    // without that bind gets no Hide trigger and isn't hidden at the start.
    return stepBox(Column("Experience", std::move(rows)).spacing(8))
        .with<LevelUp>()
        .bind(&Screen::levelUpPanel)
        .bind(&Screen::step2GO);
}

// The box is bound to the whole line, so switching it off takes the caption away together with the
// values.
Node line(const char* name, const char* key, std::vector<Node> values,
          engine::Ref<engine::GameObject> Payment::*box) {
    // The fixed caption width makes the values of every line start at the same distance from its
    // left edge, however long the translated caption is. A caption wider than 260 would need this
    // number raised.
    std::vector<Node> cells{Label(key).font(20).width(260)};
    // The vector was passed by value, so its nodes can be moved out without touching anything of
    // the caller's.
    for (auto& value : values)
        cells.push_back(std::move(value));
    return Row(name, std::move(cells))
        .spacing(10)
        .padding(8, 4)
        .align(Align::Center)
        .color(kBox)
        .bind(box);
}

// The screen's fields for this step are stepMatchpaymentPanel and expNextButton. Despite its
// prefix, the latter is the button of this payment step, and the experience step uses next2Button.
Node paymentStep() {
    // Boxes are nested, and an inner one shows only while the outer one is active: sponsorBox
    // holds the win bonus and mission lines, and totalBox holds the reward line and the before and
    // after amounts. Victory and defeat, like mission completed and failed, all start active, so
    // the code holding these fields must switch off the one that doesn't apply. The Bonuses column
    // starts with no children, and its spacing matters only once lines are put under it.
    return stepBox(
               Column(
                   "Payment",
                   {
                       Label("_ui_match_result_payment").font(30).bold(),
                       Column(
                           "Hype",
                           {
                               Row("Level",
                                   {
                                       caption("_ui_match_result_hype", 20).width(260),
                                       Value("Level", 24).bold().bind(&Payment::hypeTaskLevelText),
                                       Value("Multiplier", 24)
                                           .color(kGold)
                                           .bind(&Payment::hypeMultiplier),
                                   })
                                   .spacing(10)
                                   .bind(&Payment::hypeGO),
                               Row("Money",
                                   {
                                       caption("_ui_match_result_hype_money", 20).width(260),
                                       Value("Money", 24).bold().bind(&Payment::hypeMoneyText),
                                       Stack("Max", {}).bind(&Payment::matchMaxMoney),
                                   })
                                   .spacing(10),
                           })
                           .spacing(4)
                           .bind(&Payment::hypeBox),
                       line(
                           "Followers", "_ui_match_result_followers",
                           {Value("Current", 22).bind(&Payment::currentFansText),
                            Value("Reward", 22).bold().color(kGold).bind(&Payment::rewardFansText),
                            Value("Total", 22).bold().bind(&Payment::TotalFansText),
                            Column("Bonuses", {}).spacing(2).bind(&Payment::bonusTextParentAnchor)},
                           &Payment::activeFansBox),
                       line("Donations", "_ui_match_result_donations",
                            {Value("Reward", 22).bind(&Payment::rewardDonationText)},
                            &Payment::activeDonationBox),
                       Column(
                           "Sponsor",
                           {
                               line("Win Bonus", "_ui_match_result_win_bonus",
                                    {Label("_ui_match_result_victory")
                                         .font(20)
                                         .color(kGold)
                                         .bind(&Payment::victoryBox),
                                     Label("_ui_match_result_defeat")
                                         .font(20)
                                         .color(palette::muted)
                                         .bind(&Payment::defeatBox),
                                     Value("Reward", 22).bold().bind(&Payment::rewardSponsorText)},
                                    &Payment::activeSponsorBox),
                               line("Mission", "_ui_match_result_mission",
                                    {Value("Title", 18)
                                         .fit(TextFit::Ellipsis)
                                         .width(200)
                                         .bind(&Payment::missionTitleText),
                                     Value("Description", 16)
                                         .fit(TextFit::Ellipsis)
                                         .width(260)
                                         .bind(&Payment::missionDescriptionText),
                                     Value("Progress", 18).bind(&Payment::missionProgressText),
                                     Label("_ui_match_result_mission_completed")
                                         .font(18)
                                         .color(kGold)
                                         .bind(&Payment::missionCompletedBox),
                                     Label("_ui_match_result_mission_failed")
                                         .font(18)
                                         .color(palette::muted)
                                         .bind(&Payment::missionFailedBox),
                                     Value("Reward", 22).bold().bind(&Payment::rewardMissionText)},
                                    &Payment::activeMissionBox),
                           })
                           .spacing(4)
                           .bind(&Payment::sponsorBox),
                       Column("Total",
                              {
                                  line("Money", "_ui_match_result_money",
                                       {Value("Reward", 24)
                                            .bold()
                                            .color(kGold)
                                            .bind(&Payment::rewardMoneyText)},
                                       &Payment::activeTotalBox),
                                  Row("Money Total",
                                      {
                                          Value("Before", 24).bind(&Payment::currentMoneyText),
                                          Value("After", 26).bold().bind(&Payment::TotalMoneyText),
                                      })
                                      .spacing(16)
                                      .bind(&Payment::MoneyTotalBox),
                              })
                           .spacing(4)
                           .bind(&Payment::totalBox),
                       stepButtons(
                           fastForward().bind(&Payment::fastForwardButton),
                           stepButton().bind(&Payment::nextButton).bind(&Screen::expNextButton)),
                   })
                   .spacing(8))
        .with<Payment>()
        .bind(&Screen::paymentPanel)
        .bind(&Screen::stepMatchpaymentPanel);
}

// Each match carries its own ResultItem, and the six of them bind to the single field
// leagueResultsItem of the enclosing Results.
Node roundItem(int index) {
    // Both teams use the same order, mark, icon, name and score, so the second team isn't
    // mirrored. The fixed widths keep the columns in line from match to match whatever the length
    // of a name, which is cut with an ellipsis beyond 200. Both "you" marks start active, so
    // filling an item includes switching off those that don't apply.
    auto teamSide = [](const char* name, engine::Ref<Text> ResultItem::*teamName,
                       engine::Ref<Text> ResultItem::*score,
                       engine::Ref<engine::ui::Image> ResultItem::*icon,
                       engine::Ref<engine::GameObject> ResultItem::*mine) {
        return Row(name,
                   {
                       Label("_ui_match_result_you").font(14).color(kGold).width(40).bind(mine),
                       Image("Icon").size(32, 32).bind(icon),
                       Value("Name", 20).fit(TextFit::Ellipsis).width(200).bind(teamName),
                       centred("Score", 24).bold().width(36).bind(score),
                   })
            .spacing(6)
            .align(Align::Center);
    };
    return Row("Match " + std::to_string(index + 1),
               {
                   teamSide("Team 1", &ResultItem::leftTeamNameText,
                            &ResultItem::leftTeamResultText, &ResultItem::leftTeamIconImage,
                            &ResultItem::yourBoxGOLeft),
                   caption("_ui_match_result_versus"),
                   teamSide("Team 2", &ResultItem::rightTeamNameText,
                            &ResultItem::rightTeamResultText, &ResultItem::rightTeamIconImage,
                            &ResultItem::yourBoxGORight),
               })
        .spacing(14)
        .padding(8, 4)
        .color(kBox)
        .with<ResultItem>()
        .bind(&Results::leagueResultsItem);
}

// In the screen this step goes by the name schedule: stepSchedulePanel and scheduleNextButton
// belong here, while leagueResultsPanel refers to the Results component.
Node roundResultsStep() {
    std::vector<Node> items{Label("_ui_match_result_round_results").font(30).bold()};
    // The number of items is fixed when the tree is built and doesn't follow the league's size, so
    // a round with fewer matches leaves items that have nothing to show.
    for (int i = 0; i < kRoundItems; ++i)
        items.push_back(roundItem(i));
    items.push_back(
        stepButtons(fastForward().bind(&Results::fastForwardButton),
                    stepButton().bind(&Results::nextButton).bind(&Screen::scheduleNextButton)));
    return stepBox(Column("Round Results", std::move(items)).spacing(6))
        .with<Results>()
        .bind(&Screen::leagueResultsPanel)
        .bind(&Screen::stepSchedulePanel);
}

// The heights fit together: 32 for the row, less a padding of 2 above and below, leaves 28, which
// is the height of the zone strip and the shield. The up and down marks share one 24 by 24 cell,
// so the columns after them don't shift with the mark shown. positionUpImage and positionDownImage
// are bound to text labels here, not pictures. Marks and zone colours all start active and are
// left for the row's code to choose from.
Node tableRow(int index) {
    return Row("Team " + std::to_string(index + 1),
               {
                   Stack("Zone",
                         {
                             Image("Promote")
                                 .color({0.2f, 0.7f, 0.3f, 1})
                                 .bind(&TableRow::positionImagePromote),
                             Image("Demote")
                                 .color({0.8f, 0.2f, 0.2f, 1})
                                 .bind(&TableRow::positionImageDemote),
                         })
                       .size(6, 28),
                   Value("Place", 18).bold().width(40).bind(&TableRow::positionText),
                   Stack("Arrows",
                         {
                             Label("_ui_match_result_up")
                                 .font(16)
                                 .color({0.3f, 0.9f, 0.4f, 1})
                                 .bind(&TableRow::positionUpImage),
                             Label("_ui_match_result_down")
                                 .font(16)
                                 .color({0.95f, 0.35f, 0.3f, 1})
                                 .bind(&TableRow::positionDownImage),
                         })
                       .size(24, 24),
                   Image("Shield").size(28, 28).bind(&TableRow::shieldImage),
                   Image("Flag").size(24, 16).bind(&TableRow::flagImage),
                   Value("Name", 18)
                       .fit(TextFit::Ellipsis)
                       .width(240)
                       .bind(&TableRow::teamNameText),
                   Value("Fame", 16).width(120).bind(&TableRow::fameText),
                   centred("Score", 18).bold().width(50).bind(&TableRow::scoreText),
                   Label("_ui_match_result_you")
                       .font(14)
                       .color(kGold)
                       .width(40)
                       .bind(&TableRow::yourBoxGO),
               })
        .spacing(8)
        .padding(6, 2)
        .height(32)
        .align(Align::Center)
        .color(kBox)
        .with<TableRow>()
        .bind(&Table::teamBox);
}

// Only the promotion box asks for the fame line. With withFame false, requiredFameText stays
// unset, so code shared by both boxes has to check it before writing.
Node leagueInfo(const char* name, const char* key, engine::Ref<LeagueInfo> Table::*field,
                bool withFame) {
    std::vector<Node> cells{caption(key, 18),
                            Image("Logo").size(64, 64).bind(&LeagueInfo::logoLeague),
                            Value("Name", 20).bold().bind(&LeagueInfo::nameLeague)};
    if (withFame) cells.push_back(Value("Fame", 16).width(240).bind(&LeagueInfo::requiredFameText));
    // The column is bound twice: to parent in its own LeagueInfo, which thus refers to the very
    // object it sits on and not to one above it, and to the field of Table that tells promotion
    // from relegation.
    return Column(name, std::move(cells))
        .spacing(6)
        .padding(10)
        .color(kBox)
        .with<LeagueInfo>()
        .bind(&LeagueInfo::parent)
        .bind(field);
}

// Twelve rows stand on the left with the two league boxes beside them. As the last step it labels
// its button as finish, yet binds it to a nextButton and a screen field like the others.
Node leagueTableStep() {
    std::vector<Node> rows;
    for (int i = 0; i < kTableRows; ++i)
        rows.push_back(tableRow(i));
    return stepBox(
               Column("League Table",
                      {
                          Label("_ui_match_result_league_table").font(30).bold(),
                          Row("Table",
                              {
                                  Column("Rows", std::move(rows)).spacing(2),
                                  Column("Leagues",
                                         {
                                             leagueInfo("Promotion", "_ui_match_result_promotion",
                                                        &Table::promoteLeague, true),
                                             leagueInfo("Relegation", "_ui_match_result_relegation",
                                                        &Table::demoteLeague, false),
                                         })
                                      .spacing(12),
                              })
                              .spacing(16),
                          stepButtons(fastForward().bind(&Table::fastForwardButton),
                                      stepButton("_ui_match_result_finish", "Finish")
                                          .bind(&Table::nextButton)
                                          .bind(&Screen::leaguetableNextButton)),
                      })
                   .spacing(8))
        .with<Table>()
        .bind(&Screen::leagueTablePanel)
        .bind(&Screen::stepLeagueTablePanel);
}

}  // namespace

// No node here carries the screen component, although many fields bind to it, so whoever builds
// the tree has to supply it. The steps are all built active and overlap in the middle until
// finishMatchResult hides them.
Node matchResultLayout() {
    return Stack("Match Result", {
                                     statisticsStep(),
                                     experienceStep(),
                                     paymentStep(),
                                     roundResultsStep(),
                                     leagueTableStep(),
                                 });
}

// Call this after the tree is built, since it reads the step references that the binds fill in.
// Once per screen is enough: each call adds the Hide parameter to the animators again.
void finishMatchResult(engine::GameObject& root) {
    // The argument true extends the search to inactive objects, so the screen is found even while
    // it is switched off.
    auto* screen = root.getComponentInChildren<Screen>(true);
    // Without a screen there are no step references to follow, so nothing is changed and the steps
    // stay active.
    if (!screen) return;
    // The layout doesn't bind this link from Statistics back to the screen, so it is made by hand
    // here.
    if (auto* statistics = root.getComponentInChildren<Statistics>(true))
        statistics->parent = engine::Ref<Screen>(screen);
    // A step whose reference is unset is skipped, as is one without an animator. A sixth step
    // would have to be added to this list and to the one below: the first gives it the Hide
    // trigger, the second its hidden start.
    for (const auto& step : {screen->step1GO, screen->step2GO, screen->stepMatchpaymentPanel,
                             screen->stepSchedulePanel, screen->stepLeagueTablePanel})
        if (step)
            if (auto* anim = step->getComponent<engine::Animator>())
                anim->addParameter({"Hide", engine::AnimatorParameterType::Trigger});
    // Every step waits hidden for its turn.
    for (const auto& step : {screen->step1GO, screen->step2GO, screen->stepMatchpaymentPanel,
                             screen->stepSchedulePanel, screen->stepLeagueTablePanel})
        if (step) step->setActive(false);
}

// Has to run before anything asks for the bonus text by its catalog name, because the builder
// registered here is what makes it.
void registerMatchResultPrefabs(engine::Runtime& runtime) {
    using Catalog = assets::TSResources::CEOMode::UICEOMatchResult;
    toolkit::registerLayoutPrefab(runtime,
                                  Catalog::GUI_CEO_Match_Result_LevelUp_Bonus_Text().Name(),
                                  [](engine::GameObject& root) {
                                      // The returned transform is not used; the call is made for
                                      // what it does to the root.
                                      engine::ui::rectTransformOf(root);
                                      // Only the font size is set, so the wording must come from
                                      // the code that creates the text. The size equals that of
                                      // the follower figures in the payment step.
                                      root.addComponent<engine::ui::Text>()->fontSize = 22;
                                  });
}

}  // namespace layout
