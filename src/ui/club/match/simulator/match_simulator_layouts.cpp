/*
 * Builds the widget tree of the live match screen and connects it to the screen's components. The
 * layout functions describe nodes and bind them to fields of three components: the screen, its
 * round view and its tactic-choice panel. matchSimulatorLayout joins the pieces, with the score,
 * banner and tactic panels hidden over the main column. finishMatchSimulator works on the built
 * objects, so it has to run after the tree exists; it looks up components inside the round view
 * and stores references to them that the bindings do not set.
 */
#include "ui/club/match/simulator/match_simulator_layouts.h"

#include "ui/club/match/match_tactics_layouts.h"

#include "engine/ui/canvas.h"
#include "engine/world/animator.h"
#include "ui/club/match/simulator/match_info_panels.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_score_layouts.h"
#include "ui/club/match/simulator/match_score_panel.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/match/simulator/match_view_layouts.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOMatchSimulator;
using View = ui::UICEOMatchSimulatorExtendedSet;
using Choice = ui::UICEOMatchSimulatorChooseTacticPanel;

namespace {

using namespace layout::match_colors;
// Near-black at 0.82 opacity, laid behind the tactic window. About 18 percent of the match still
// shows through it.
constexpr engine::Color kShade{0.02f, 0.03f, 0.06f, 0.82f};

// Value takes a node name and gets its text at run time, whereas Label takes a text key. A key
// passed here would therefore only name the node.
LabelPart centred(const std::string& name, float font) {
    return Value(name, font).textAlign(HorizontalAlign::Center);
}

// Serves both teams. The three member pointers decide which of the screen's fields receive the
// emblem, the name and the initiative, so the caller must pass fields of the same side together.
// Swapping a left and a right pointer still compiles, because both sides use the same types.
Node teamSide(const char* name, engine::Color color, engine::Ref<engine::ui::Image> Screen::*emblem,
              engine::Ref<engine::ui::Text> Screen::*teamName,
              engine::Ref<engine::ui::Text> Screen::*initiative) {
    // The text column has a fixed width of 260, and a longer team name ends in an ellipsis. This
    // keeps both sides equally wide whatever the names are, so the chance bar between them does
    // not shift.
    return Row(name,
               {
                   Image("Emblem").size(48, 48).bind(emblem),
                   Column("Texts",
                          {
                              Value("Name", 22).bold().fit(TextFit::Ellipsis).bind(teamName),
                              Row("Initiative",
                                  {
                                      Label("_ui_match_initiative").font(18).color(palette::muted),
                                      Value("Value", 20).bold().color(kGold).bind(initiative),
                                  })
                                  .spacing(8),
                          })
                       .spacing(2)
                       .width(260),
               })
        .spacing(10)
        .padding(8, 4)
        .color(color);
}

// One bar serves both teams: it runs from 0 to 100 and carries the club's attack chance, so a
// chance of 60 fills it to 60 and the remaining 40 reads as the rival's part. The marker is a
// second meter with the same range laid over the first, which makes equal values line up. It is
// bound twice, as a slider to set its value and as an object to show or hide it, and it starts
// hidden.
Node chanceBar() {
    return Column(
               "Chances",
               {
                   Row("Chance Texts",
                       {
                           Value("Club Chance", 20)
                               .bold()
                               .color(kBlueText)
                               .bind(&Screen::attackChanceText),
                           Space().flex(1, 0),
                           Value("Rival Chance", 20)
                               .bold()
                               .color(kRedText)
                               .textAlign(HorizontalAlign::Right)
                               .bind(&Screen::rivalAttackChanceText),
                       }),
                   Stack("Chance Bar",
                         {
                             displayBar(Meter("Win Power").bind(&Screen::winpowerSlider), 0, 100),
                             StartsHidden(displayBar(Meter("Initiative Marker")
                                                         .bind(&Screen::targetSlider)
                                                         .bind(&Screen::targetGo),
                                                     0, 100)),
                         })
                       .height(18),
               })
        .spacing(4)
        .flex(1, 0);
}

// The team sides, the score and the two buttons have fixed widths, and the chance column is the
// only flexible child, so it takes up the difference between screen widths. Anything widened here
// is paid for by that column. The Next button belongs to the screen; the round view has a
// nextButton field of its own, bound to another button.
Node topBar() {
    return Row("Top Bar",
               {
                   teamSide("Club", kBlue, &Screen::leftTeamImage, &Screen::leftTeamText,
                            &Screen::leftWinpowerText),
                   chanceBar(),
                   teamSide("Rival", kRed, &Screen::rightTeamImage, &Screen::rightTeamText,
                            &Screen::rightWinpowerText),
                   centred("Score", 40).bold().width(120).bind(&Screen::resultText),
                   Button("_ui_match_skip")
                       .name("Skip Button")
                       .font(22)
                       .size(150, 48)
                       .bind(&Screen::skipButton),
                   Button("_ui_next")
                       .name("Next Button")
                       .font(22)
                       .size(150, 48)
                       .bind(&Screen::nextButton),
               })
        .spacing(12)
        .padding(12, 4)
        .height(64)
        .align(Align::Center)
        .color(kBox);
}

// A play button with the mark that shows it is the chosen one.
Node playButton(const char* name, const char* key, engine::Ref<engine::ui::Button> View::*field) {
    // Each call binds its mark to the same speedImagesSelected field, so the marks collect there
    // in the order the buttons are laid out: pause, play, fast. Reordering the calls changes which
    // index belongs to which button. The mark is a strip 4 high along the bottom edge of the 110
    // by 36 button.
    return Stack(name,
                 {
                     Image("Selected")
                         .color(kGold)
                         .anchor(Edge::Bottom)
                         .height(4)
                         .bind(&View::speedImagesSelected),
                     Button(key).font(20).bind(field),
                 })
        .size(110, 36);
}

// The three speed buttons share the speedButtons field and are told apart by position: index 0 is
// x1, 1 is x3 and 2 is x6. finishMatchSimulator relies on x6 being last, so a new speed has to be
// inserted in ascending order. Pause, play and fast have fields of their own.
Node speedPanel() {
    return Row("Speed Panel",
               {
                   Button("_ui_match_speed_x1")
                       .name("x1")
                       .font(20)
                       .size(70, 44)
                       .bind(&View::speedButtons),
                   Button("_ui_match_speed_x3")
                       .name("x3")
                       .font(20)
                       .size(70, 44)
                       .bind(&View::speedButtons),
                   Button("_ui_match_speed_x6")
                       .name("x6")
                       .font(20)
                       .size(70, 44)
                       .bind(&View::speedButtons),
                   playButton("Pause", "_ui_match_pause", &View::pauseButton),
                   playButton("Play", "_ui_match_play", &View::playButton),
                   playButton("Fast", "_ui_match_fast", &View::fastButton),
               })
        .spacing(8)
        .bind(&View::speedPanel);
}

// The text is fixed by its key, so the field holds the whole object rather than a text component:
// the mark is only ever shown or hidden.
Node turnMark(const char* name, const char* key, engine::Color color,
              engine::Ref<engine::GameObject> View::*field) {
    // Starts hidden, so neither side appears to have the turn before the round view says so.
    return StartsHidden(Label(key)
                            .name(name)
                            .font(24)
                            .bold()
                            .color(color)
                            .textAlign(HorizontalAlign::Center)
                            .width(220)
                            .bind(field));
}

// The round's end, told in the controls' row beside the turn marks: over the round's widgets it
// would lie on the lane commands.
Node roundWon(const char* name, const char* key, engine::Color color,
              engine::Ref<engine::GameObject> View::*field) {
    // Larger than a turn mark and allowed to shrink from 32 down to 20, which gives longer
    // translations room within the fixed width of 320.
    return StartsHidden(Label(key)
                            .name(name)
                            .font(32)
                            .minFont(20)
                            .bold()
                            .color(color)
                            .textAlign(HorizontalAlign::Center)
                            .width(320)
                            .bind(field));
}

// The node carries the round view component through with<View>(), and the fields named &View:: in
// the helpers above belong to that component, so those helpers only make sense inside this column.
// The final bind gives the screen its reference to the view. In the controls' row, the flexible
// spaces on both sides keep the turn and result marks between the speed panel and the buttons at
// the far end.
Node roundView() {
    return Column("Round View",
                  {
                      Row("Round Controls",
                          {
                              speedPanel(),
                              Space().flex(1, 0),
                              turnMark("My Turn", "_ui_match_my_turn", kBlueText, &View::myTurnGO),
                              turnMark("Rival Turn", "_ui_match_rival_turn", kRedText,
                                       &View::rivalTurnGO),
                              roundWon("Club Round Won", "_ui_match_round_won", kBlueText,
                                       &View::myRoundWonGO),
                              roundWon("Rival Round Won", "_ui_match_round_lost", kRedText,
                                       &View::rivalRoundWonGO),
                              Space().flex(1, 0),
                              StartsHidden(Button("_ui_match_autoresolve")
                                               .name("Autoresolve")
                                               .font(20)
                                               .size(170, 44)
                                               .bind(&View::autoresolveButton)),
                              StartsHidden(Button("_ui_common_next_round")
                                               .name("Round Next")
                                               .font(20)
                                               .size(200, 44)
                                               .bind(&View::nextButton)),
                          })
                          .spacing(10)
                          .padding(12, 4)
                          .align(Align::Center),
                      Stack("Round", {matchRoundWidgetsLayout()}).flex(1, 1),
                  })
        .flex(1, 1)
        .with<View>()
        .bind(&Screen::extendedRoundPanel);
}

}  // namespace

// The panel's tree, returned with its component type so that it can also be placed by other
// layouts. The tactics grid is empty here: it only holds the card template, and the panel creates
// the cards when it is initialised.
WidgetPart<Choice> matchTacticChoiceLayout() {
    std::vector<Node> priorities;
    // Four boxes, one for each priority of a tactic. Their order matters, because the panel fills
    // box 0 with priority 1 and so on up to box 3 with priority 4.
    for (int i = 0; i < 4; ++i) {
        Node box = tacticPriorityBoxLayout();
        // The box comes as a finished node, so the binding is appended to its list, beside those
        // it already has.
        box.bindings.push_back(bindingTo(&Choice::priorityboxes));
        priorities.push_back(std::move(box));
    }
    // The shade fills the panel and the window sits in its centre. In the details row, the
    // window's 1500 less 24 of padding on each side leaves 1452; the priorities take 360, the
    // rival's tactic 300 and two gaps 32, so the description gets the remaining 760.
    return WidgetPart<Choice>(
        Stack("Tactic Choice",
              {
                  Column(
                      "Window",
                      {
                          Label("_ui_match_choose_tactic").name("Title").font(34).bold(),
                          Grid("Tactics", {})
                              .cells(300, 150, 4)
                              .flex(1, 1)
                              .bind(&Choice::parentTacticsTrans)
                              .copies(&Choice::tacticCard, tacticBoxLayout()),
                          Row("Details",
                              {
                                  Column("Priorities", std::move(priorities)).spacing(4).width(360),
                                  Column("Description",
                                         {
                                             Value("Text", 18)
                                                 .fit(TextFit::Wrap)
                                                 .bind(&Choice::priorityDescriptionText),
                                             tacticStatBars(&Choice::statsBarBoxes),
                                         })
                                      .spacing(8)
                                      .flex(1, 0),
                                  Stack("Rival Tactic",
                                        {
                                            Node(tacticBoxLayout().bind(&Choice::rivalTacticBox)),
                                            StartsHidden(Label("_ui_match_rival_tactic_hidden")
                                                             .name("Locked")
                                                             .font(22)
                                                             .color(palette::muted)
                                                             .textAlign(HorizontalAlign::Center)
                                                             .bind(&Choice::rivalTacticLocked)),
                                        })
                                      .width(300),
                              })
                              .spacing(16),
                          Button("_ui_common_continue")
                              .name("Continue")
                              .font(24)
                              .size(260, 52)
                              .bind(&Choice::continueButton),
                      })
                      .padding(24)
                      .spacing(14)
                      .size(1500, 880)
                      .anchor(Edge::Center)
                      .color(kBox),
              })
            .color(kShade)
            .with<Choice>()
            .node());
}

// Each panel gets its binding to the screen before it is moved into the stack; after the move the
// local node no longer holds the tree.
Node matchSimulatorLayout() {
    Node score = matchScoreLayout();
    score.bindings.push_back(bindingTo(&Screen::scorePanel));
    Node banner = matchStartBannerLayout();
    banner.bindings.push_back(bindingTo(&Screen::startMatchPanel));
    Node choice = matchTacticChoiceLayout();
    choice.bindings.push_back(bindingTo(&Screen::tacticPanel));
    // The three panels share a stack with the main column, so showing one covers the match without
    // moving its widgets.
    return Stack("Match Simulator", {
                                        Column("Main", {topBar(), roundView()}).spacing(4),
                                        StartsHidden(std::move(score)),
                                        StartsHidden(std::move(banner)),
                                        StartsHidden(std::move(choice)),
                                    });
}

// Every lookup below may find nothing, in which case the reference is left empty or the step is
// skipped. Only a missing round view ends the function early.
void finishMatchSimulator(engine::GameObject& root) {
    finishMatchWidgets(root);
    if (auto* score = root.getComponentInChildren<ui::UICEOMatchSimulatorScore>(true))
        finishMatchScore(*score);
    // The screen component may sit at or above the given root, or somewhere below it, so both
    // directions are tried.
    auto* screen = root.getComponentInParent<Screen>();
    if (!screen) screen = root.getComponentInChildren<Screen>(true);
    auto* view = root.getComponentInChildren<View>(true);
    if (!view) return;
    // The sides are told apart only by the order in which the search returns them: the first is
    // the club's panel, the second the rival's. The round widgets' layout must therefore keep the
    // club first. With fewer than two panels neither reference is set.
    auto panels =
        view->gameObject().getComponentsInChildren<ui::UICEOMatchSimulatorExtendedSetTeam>(true);
    if (panels.size() >= 2) {
        view->playerPanel = engine::Ref(panels[0]);
        view->rivalPanel = engine::Ref(panels[1]);
    }
    view->gameLog = engine::Ref(
        view->gameObject().getComponentInChildren<ui::UICEOMatchSimulatorGameLog>(true));
    view->commands = engine::Ref(
        view->gameObject().getComponentInChildren<ui::UICEOMatchSimulatorGameButtons>(true));
    view->rivalCommands = engine::Ref(
        view->gameObject().getComponentInChildren<ui::UICEOMatchSimulatorRivalCommands>(true));
    view->dragonBox = engine::Ref(
        view->gameObject().getComponentInChildren<ui::UICEOMatchSimulatorExtendedDragon>(true));
    view->missionBox = engine::Ref(
        view->gameObject().getComponentInChildren<ui::UICEOMatchSimulatorSponsorMissionBox>(true));
    // Cleared first, so that finishing the same view again does not list each lane twice.
    view->laneChances.clear();
    for (auto* chance :
         view->gameObject().getComponentsInChildren<ui::UICEOMatchSimulatorExtendedLaneChance>(
             true))
        view->laneChances.emplace_back(chance);
    auto* info =
        view->gameObject().getComponentInChildren<ui::UICEOMatchSimulatorInfoPanelController>(true);
    // The analysis set-up hides the view's fastest speed, the last of its speed buttons.
    if (info && !view->speedButtons.empty() && view->speedButtons.back())
        info->x15SpeedButtonGO = engine::Ref(&view->speedButtons.back()->gameObject());
    // The info panel lies within the round view, but the screen holds the reference. It is stored
    // even when the panel was not found, so users of the field must check it.
    if (screen) screen->infoPanelController = engine::Ref(info);
}

}  // namespace layout
