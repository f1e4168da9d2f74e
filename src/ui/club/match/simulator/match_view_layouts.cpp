/*
 * Describes the match view's widgets as trees of nodes and builds them. The layout functions
 * return parts whose bindings say which component field receives which widget; the build functions
 * expand such a part under a parent. finishMatchWidgets must run after the expansion, as it works
 * through the bound fields: it hides effects, adds animator states and sets sorting orders.
 * Callers then get the widget's component, or the root object for the whole round view.
 */
#include "ui/club/match/simulator/match_view_layouts.h"

#include "engine/ui/canvas.h"
#include "engine/world/animator.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Panel = ui::UICEOMatchSimulatorExtendedSetTeam;
using Hero = ui::UICEOMatchSimulatorExtendedSetTeamHero;
using Gamer = ui::UICEOMatchSimulatorExtendedSetTeamGamer;
using Tower = ui::UICEOMatchSimulatorExtendedTower;
using Core = ui::UICEOMatchSimulatorExtendedSetTeamCore;
using Strip = ui::UICEOMatchSimulatorExtendedSetTactic;
using Line = ui::UICEOMatchSimulatorExtendedSetTacticItem;
using Board = ui::UICEOMatchSimulatorGameButtons;
using Rival = ui::UICEOMatchSimulatorRivalCommands;
using Log = ui::UICEOMatchSimulatorGameLog;
using Dragon = ui::UICEOMatchSimulatorExtendedDragon;
using Chance = ui::UICEOMatchSimulatorExtendedLaneChance;
using Controller = ui::UICEOMatchSimulatorInfoPanelController;
using Analysis = ui::UICEOMatchSimulatorInfoPanelAnalysis;
using AnalysisLane = ui::UICEOMatchSimulatorInfoPanelAnalysisLane;
using Logs = ui::UICEOMatchSimulatorInfoPanelLogs;
using Mission = ui::UICEOMatchSimulatorSponsorMissionBox;
using Avatar = ui::UICEOCommonGamerAvatarBox;

namespace {

using namespace layout::match_colors;
constexpr engine::Color kTrack{0.06f, 0.07f, 0.1f, 1};
constexpr const char* kPictures = "Match/ui_match_";

// An image that shows one of the view's own pictures.
template <class... Widgets>
Node picture(toolkit::Part<Widgets...> image, const std::string& name) {
    // The part becomes a plain Node here, so bindings to typed fields have to be added before the
    // image is handed to this function.
    Node node = std::move(image);
    // The path is built now and kept by value in the binding, because the binding runs when the
    // tree is expanded and the name argument is gone by then. The name "hit" gives
    // "Match/ui_match_hit".
    node.bindings.push_back([path = kPictures + name](engine::GameObject& object) {
        auto* shown = object.getComponent<engine::ui::Image>();
        if (!shown) return false;
        shown->sprite = ui::namedSprite(path);
        return true;
    });
    return node;
}

// A slider of whole steps from -2 to +2 that the keyboard and pads move.
Node stepSlider(Node slider) {
    slider.bindings.push_back([](engine::GameObject& object) {
        auto* bar = object.getComponent<engine::ui::Slider>();
        if (!bar) return false;
        bar->wholeNumbers = true;
        bar->setRange(Board::kMinStep, Board::kMaxStep);
        // The middle step is set without notice, so building the view doesn't look like a choice
        // made by the player.
        bar->setValueWithoutNotify(0);
        return true;
    });
    return slider;
}

// --- Team panel parts ---

Node effect(const std::string& name, const std::string& pictureName,
            engine::Ref<engine::GameObject> Hero::*field, Edge corner) {
    // Each of a hero's four effects gets a corner of its own. Two may then show at once, such as
    // the block and the death, without covering each other.
    return picture(Image(name).size(30, 30).anchor(corner, {4, 4, 4, 4}).bind(field), pictureName);
}

// Wide enough for the longest word of a hero's name in either language.
constexpr float kHeroBoxWidth = 215;

// Builds one hero box and files it in the panel. Fields of Hero are bound by the node's content
// and by the canvas and animator next to it, while the last binding adds the finished box to
// Panel::heroesBox. As that is a list, the order in which boxes are made decides their index.
Node heroBox() {
    return Stack("Hero Box",
                 {
                     Column("Content",
                            {
                                Image("Portrait").size(60, 60).bind(&Hero::heroImage),
                                // A long name takes a second line.
                                Value("Name", 18).bold().fit(TextFit::Wrap).bind(&Hero::nameText),
                                // The four values in two pairs, one a line.
                                Value("Values", 13)
                                    .color(palette::muted)
                                    .fit(TextFit::Wrap)
                                    .bind(&Hero::skillsText),
                            })
                         .padding(4)
                         .spacing(2),
                     effect("Pre Attack", "attacking", &Hero::preAttackParticle, Edge::TopLeft),
                     effect("Attack", "hit", &Hero::attackParticle, Edge::TopRight),
                     effect("Block", "block", &Hero::blockParticle, Edge::BottomRight),
                     effect("Die", "die", &Hero::dieParticle, Edge::BottomLeft),
                     Value("Skill", 16)
                         .color(kGold)
                         .bold()
                         .anchor(Edge::Bottom)
                         .textAlign(HorizontalAlign::Center)
                         .bind(&Hero::heroSkillText),
                 })
        .width(kHeroBoxWidth)
        .color(kBox)
        .with<engine::ui::Canvas>()
        .with<engine::Animator>()
        .with<ui::UICEOMatchSimulatorHeroSounds>()
        .bind(&Hero::canvas)
        .bind(&Hero::anim)
        .with<Hero>()
        .bind(&Panel::heroesBox);
}

// The shared gamer card, reduced to the position and the rating.
Node compactGamerCard() {
    return Column("Gamer Card",
                  {
                      Image("Position").size(28, 28).bind(&Avatar::rolImage),
                      Value("Rating", 20).bold().bind(&Avatar::ratingText),
                  })
        .spacing(2)
        .with<Avatar>()
        .bind(&Gamer::commonGamer);
}

// The key serves as both the column's name and the caption's text key. The member pointer chooses
// which of the gamer's counters the value fills, and the fixed width keeps the three counters in
// line from row to row.
Node score(const std::string& key, engine::Ref<engine::ui::Text> Gamer::*field) {
    return Column(key,
                  {
                      Label(key).name("Caption").font(12).color(palette::muted),
                      Value("Value", 18).bold().bind(field),
                  })
        .width(36);
}

// Takes the width that the hero box leaves. The panel's 620 less 20 of padding, 110 for the
// buildings and 6 between them leaves 484 for the lineup. Less the hero box's 215 and a gap of 6,
// that is 263. A wider hero box or building column therefore comes out of the nick, which is cut
// with an ellipsis.
Node gamerBox() {
    return Row("Gamer Box",
               {
                   Image("Portrait").size(56, 56).bind(&Gamer::gamerImage),
                   compactGamerCard(),
                   Column(
                       "Texts",
                       {
                           Row("Name Line",
                               {
                                   Value("Nick", 20)
                                       .bold()
                                       .fit(TextFit::Ellipsis)
                                       .flex(1, 0)
                                       .bind(&Gamer::nameText),
                                   picture(
                                       Image("Attacking").size(24, 24).bind(&Gamer::attackingImage),
                                       "attacking"),
                               })
                               .spacing(4),
                           Row("Scores",
                               {
                                   score("_ui_match_kills_short", &Gamer::killsText),
                                   score("_ui_match_deaths_short", &Gamer::deathsText),
                                   score("_ui_match_assists_short", &Gamer::assistsText),
                               })
                               .spacing(4),
                       })
                       .flex(1, 0)
                       .spacing(2),
               })
        .padding(4)
        .spacing(6)
        .flex(1, 0)
        .color(kBox)
        .with<engine::ui::Canvas>()
        .bind(&Gamer::canvas)
        .with<Gamer>()
        .bind(&Panel::gamersBox);
}

// One layout serves the three lanes; the member pointer says which tower field of the panel
// receives the component. The standing and the destroyed picture lie on each other in one stack,
// so the tower has to show one of them at a time.
Node towerView(const std::string& name, const std::string& laneKey,
               engine::Ref<Tower> Panel::*field) {
    return Stack(name,
                 {
                     Column(
                         "Content",
                         {
                             Label(laneKey).name("Lane").font(14).color(palette::muted),
                             Stack("Picture",
                                   {
                                       picture(Image("Standing").bind(&Tower::towerImage), "tower"),
                                       picture(Image("Destroyed").bind(&Tower::deadImage),
                                               "tower_dead"),
                                   })
                                 .size(44, 44),
                             displayBar(Meter("Life").height(8).bind(&Tower::towerSlider), 0, 1),
                             Value("Life Text", 16).bold().bind(&Tower::currentHPText),
                         })
                         .padding(4)
                         .spacing(2),
                     Stack("Hit",
                           {
                               picture(Image("Hit Picture"), "hit"),
                               Value("Damage", 20)
                                   .bold()
                                   .color(kGold)
                                   .textAlign(HorizontalAlign::Center)
                                   .bind(&Tower::damageText),
                           })
                         .size(40, 40)
                         .anchor(Edge::TopRight)
                         .bind(&Tower::towerDmgEffect),
                 })
        .width(110)
        .color(kBox)
        .with<engine::ui::Canvas>()
        .bind(&Tower::canvas)
        .with<Tower>()
        .bind(field);
}

// The nexus is shared by two components. Its life bar, life text and hit group are bound to Panel,
// which is told the life totals. Its canvas, animator and hit picture are bound to Core. Moving a
// widget out of this node can therefore cut it off from either owner.
Node nexusView() {
    return Stack(
               "Nexus",
               {
                   Column(
                       "Content",
                       {
                           Label("_ui_match_nexus").name("Caption").font(14).color(palette::muted),
                           picture(Image("Picture").size(56, 56), "nexus"),
                           displayBar(Meter("Life").height(10).bind(&Panel::nexusHPSlider), 0, 1),
                           Value("Life Text", 20).bold().bind(&Panel::nexusHPText),
                       })
                       .padding(4)
                       .spacing(2),
                   Stack(
                       "Hit",
                       {
                           picture(Image("Hit Picture").with<engine::ui::Canvas>().bind(&Core::pss),
                                   "hit"),
                           Value("Damage", 22)
                               .bold()
                               .color(kGold)
                               .textAlign(HorizontalAlign::Center)
                               .bind(&Panel::coreDamageText),
                       })
                       .size(44, 44)
                       .anchor(Edge::TopRight)
                       .bind(&Panel::coreDamageEffect),
               })
        .width(110)
        .color(kBox)
        .with<engine::ui::Canvas>()
        .with<engine::Animator>()
        .with<Core>()
        .bind(&Core::canvases)
        .bind(&Core::anim)
        .bind(&Panel::core);
}

// The turn's dice: a kill chance and a nexus damage gauge with their effects.
Node dice() {
    // The kill gauges run from 0 to 100 and the damage gauges from 0 to 1, so a value can't be
    // moved from one pair to the other unscaled: 45 is a little under half on the first and past
    // the end on the second. The two effect pictures sit in opposite corners, the kill on the left
    // and the miss on the right.
    return Stack("Dice",
                 {
                     Column("Gauges",
                            {
                                displayBar(
                                    Meter("Kill Chance").height(6).bind(&Panel::killChanceSlider),
                                    0, 100),
                                displayBar(Meter("Kill Chance Effect")
                                               .height(6)
                                               .bind(&Panel::killChanceEffectSlider),
                                           0, 100),
                                displayBar(
                                    Meter("Nexus Damage").height(6).bind(&Panel::nexusDamageSlider),
                                    0, 1),
                                displayBar(Meter("Nexus Damage Effect")
                                               .height(6)
                                               .bind(&Panel::nexusDamageEffectSlider),
                                           0, 1),
                                Value("Chance", 14).bind(&Panel::chanceText),
                            })
                         .spacing(2),
                     Stack("Damage Effect", {Value("Damage", 18).bind(&Panel::damageText)})
                         .bind(&Panel::damageEffect),
                     picture(
                         Image("Kill").size(24, 24).anchor(Edge::TopLeft).bind(&Panel::killEffect),
                         "die"),
                     picture(Image("Miss")
                                 .size(24, 24)
                                 .anchor(Edge::TopRight)
                                 .bind(&Panel::killEffectMiss),
                             "block"),
                 })
        .height(48)
        .bind(&Panel::dice);
}

// The index counts from 0 and the name from 1, so index 0 gives "Lane Row 1".
Node panelRow(int index) {
    return Row("Lane Row " + std::to_string(index + 1),
               {
                   Node(heroBox()),
                   Node(gamerBox()),
               })
        .spacing(6);
}

}  // namespace

WidgetPart<Strip> matchTacticStripLayout() {
    // A pattern for one effect line, not a part of the tree. It is given to the strip as
    // itemTemplate below, and copies of it go under the "Lines" column, which starts empty.
    Node line =
        Row("Skill Line",
            {
                Value("Effect", 16).fit(TextFit::Ellipsis).flex(1, 0).bind(&Line::effectText),
            })
            .with<Line>();
    // Both icons bind their image and their animator in the same order, so skillImages and
    // skillAnimators share their indexes. An icon added to one list alone would make the animation
    // play on the wrong picture. The dragon tag takes the rest of the icon row.
    return Column(
               "Tactic Skills",
               {
                   Row("Icons",
                       {
                           Image("Skill Icon 1")
                               .size(36, 36)
                               .with<engine::Animator>()
                               .bind(&Strip::skillImages)
                               .bind(&Strip::skillAnimators),
                           Image("Skill Icon 2")
                               .size(36, 36)
                               .with<engine::Animator>()
                               .bind(&Strip::skillImages)
                               .bind(&Strip::skillAnimators),
                           Row("Dragon Tag",
                               {
                                   picture(
                                       Image("Dragon Bonus").size(30, 30).bind(&Strip::dragonImage),
                                       "dragon_buff"),
                                   Value("Dragon Text", 16)
                                       .bold()
                                       .color(kGold)
                                       .flex(1, 0)
                                       .bind(&Strip::dragonText),
                               })
                               .spacing(4)
                               .flex(1, 0),
                       })
                       .spacing(6),
                   Column("Lines", {})
                       .spacing(2)
                       .copies(&Strip::itemTemplate, line)
                       .bind(&Strip::itemsParent),
               })
        .spacing(4)
        .with<Strip>();
}

// The least height of a team panel's scrolled tactic view.
constexpr float kLeastTacticView = 96;

// Both sides have the same structure; clubSide changes the name, the caption and the colour. Code
// that finds its way through the bound fields works on either panel unchanged.
WidgetPart<Panel> matchTeamPanelLayout(bool clubSide) {
    std::vector<Node> rows;
    // The rows are made in ascending order, and that order becomes the index in gamersBox and
    // heroesBox.
    for (int i = 0; i < 5; ++i)
        rows.push_back(panelRow(i));
    return Column(clubSide ? "Club Panel" : "Rival Panel",
                  {
                      Label(clubSide ? "_ui_match_side_club" : "_ui_match_side_rival")
                          .name("Side")
                          .font(22)
                          .bold(),
                      Row("Field",
                          {
                              Column("Lineup", std::move(rows)).spacing(4).flex(1, 0),
                              Column("Buildings",
                                     {
                                         towerView("Top Tower", "_ui_common_lane_top_short",
                                                   &Panel::topTower),
                                         towerView("Mid Tower", "_ui_common_lane_mid_short",
                                                   &Panel::midTower),
                                         towerView("Bot Tower", "_ui_common_lane_bot_short",
                                                   &Panel::botTower),
                                         nexusView(),
                                     })
                                  .spacing(4),
                          })
                          .spacing(6),
                      Scroll("Tactic View",
                             Column("Tactic Column",
                                    {
                                        dice(),
                                        Row("Tactic",
                                            {
                                                Node(matchTacticStripLayout().flex(1, 0).bind(
                                                    &Panel::extendedSetTactic)),
                                            }),
                                        Node(tacticBoxLayout().bind(&Panel::tacticBox)),
                                    })
                                 .spacing(6))
                          // It gives up its room first to the lineup, whose names and values
                          // may take a second line.
                          .min(-1, kLeastTacticView)
                          .flex(1, 1),
                  })
        .padding(10)
        .spacing(6)
        .width(620)
        .color(clubSide ? kBlue : kRed)
        .with<Panel>();
}

namespace {

// The lane commands' columns and the room between them.
constexpr float kChanceColumn = 56;
// Shared by the command rows and their header, so that the captions stay above their columns when
// a width changes.
constexpr float kFocusColumn = 96;
constexpr float kCommandSpacing = 6;

// Indexed by the lane slot, with the jungle last. The command rows use the first Board::kLanes
// entries and the rival's rows the first Board::kFocusLanes, so neither count may grow past this
// table. A new order here would also put the captions on other slots' controls.
constexpr const char* kLaneKeys[] = {"_ui_common_lane_top_short", "_ui_common_lane_mid_short",
                                     "_ui_common_lane_bot_short", "_ui_common_lane_jungle_short"};

Node commandRow(int slot) {
    // Builds the controls of one lane slot. The Board fields are lists and each row adds its
    // widgets to them, so the rows have to be made in slot order for laneSliders[slot] and the
    // texts beside it to belong to this lane. The texts that can fade carry a CanvasGroup, bound
    // to a list of its own next to that of the text.
    const std::string laneKey = kLaneKeys[slot];
    std::vector<Node> cells{
        Label(laneKey).name("Lane").font(18).bold().width(70),
        stepSlider(
            Slider(laneKey + " Aggressivity").height(22).flex(1, 0).bind(&Board::laneSliders)),
        Column("Aggressivity",
               {
                   Value("Label", 16).fit(TextFit::Ellipsis).bind(&Board::laneAgresiveTexts),
               })
            .width(110)
            .with<engine::ui::CanvasGroup>()
            .bind(&Board::laneAgresiveTextsAlpha),
        Value("Kill Chance", 18)
            .bold()
            .width(kChanceColumn)
            .with<engine::ui::CanvasGroup>()
            .bind(&Board::laneAttackTexts)
            .bind(&Board::laneAttackTextsAlpha),
        Value("Survival Chance", 18)
            .bold()
            .width(kChanceColumn)
            .with<engine::ui::CanvasGroup>()
            .bind(&Board::laneDefenseTexts)
            .bind(&Board::laneDefenseTextsAlpha),
    };
    // Slots from kFocusLanes on get no button, so the focus lists are shorter than the slider list
    // and must not be indexed with such a slot. The two marks share one place on the button, which
    // calls for showing one and hiding the other.
    if (slot < Board::kFocusLanes)
        cells.push_back(Button("_ui_match_focus")
                            .name(laneKey + " Focus")
                            .width(kFocusColumn)
                            .contains({
                                picture(Image("Focused")
                                            .size(20, 20)
                                            .anchor(Edge::Left, {4, 0, 0, 0})
                                            .bind(&Board::laneFocusSelectedGOs),
                                        "focus_on"),
                                picture(Image("Not Focused")
                                            .size(20, 20)
                                            .anchor(Edge::Left, {4, 0, 0, 0})
                                            .bind(&Board::laneFocusUnselectedGOs),
                                        "focus_off"),
                            })
                            .bind(&Board::laneFocusButtons));
    else
        cells.push_back(Space("No Focus").width(kFocusColumn));
    return Row("Command " + laneKey, std::move(cells)).spacing(kCommandSpacing).height(34);
}

Node rivalRow(int slot) {
    // A read-only mirror of a command row. It uses a meter instead of a slider, but with the same
    // limits as the club's sliders, so the same step stands at the same place on both.
    const std::string laneKey = kLaneKeys[slot];
    return Row("Rival " + laneKey,
               {
                   Label(laneKey).name("Lane").font(16).bold().width(70),
                   displayBar(Meter("Aggressivity").height(14).flex(1, 0).bind(&Rival::laneSliders),
                              Board::kMinStep, Board::kMaxStep),
                   Stack(
                       "Focus",
                       {
                           picture(Image("Focused").bind(&Rival::laneFocusSelectedGOs), "focus_on"),
                           picture(Image("Not Focused").bind(&Rival::laneFocusUnselectedGOs),
                                   "focus_off"),
                       })
                       .size(20, 20),
               })
        .spacing(6)
        .height(24);
}

Node analysisBar(const std::string& key, engine::Ref<engine::ui::Slider> AnalysisLane::*bar) {
    // The bar expects percentages: half of the attacks is 50, not 0.5.
    return Row(key,
               {
                   Label(key).name("Caption").font(13).color(palette::muted).width(110),
                   displayBar(Meter("Bar").height(8).flex(1, 0).bind(bar), 0, 100),
               })
        .spacing(4);
}

Node analysisLane(const std::string& laneKey, engine::Ref<AnalysisLane> Analysis::*field) {
    // The three bars bind to the AnalysisLane on this column, and the column binds to the field of
    // Analysis that the caller names. The same layout can so be used for top, middle and bottom
    // without mixing their bars.
    return Column(laneKey,
                  {
                      Label(laneKey).name("Lane").font(14).bold(),
                      analysisBar("_ui_ceo_match_analysis_attacks",
                                  &AnalysisLane::attacksAmountSlider),
                      analysisBar("_ui_ceo_match_analysis_won", &AnalysisLane::wonAttacksSlider),
                      analysisBar("_ui_ceo_match_analysis_nexus", &AnalysisLane::nexusDamageSlider),
                  })
        .spacing(2)
        .with<AnalysisLane>()
        .bind(field);
}

}  // namespace

WidgetPart<Board> matchGameButtonsLayout() {
    // The survival caption gets 56 + 6 + 96 = 158, its own column, the gap and the focus column,
    // so a long word has room. The row's spacing must equal that of the command rows for the sum
    // to fit.
    std::vector<Node> rows{
        Row("Header",
            {
                Label("_ui_match_commands").name("Title").font(20).bold().flex(1, 0),
                Label("_ui_match_kill_chance").name("Kill").font(13).width(kChanceColumn),
                // The focus column has no header: the survival header may reach over it.
                Label("_ui_match_survival_chance")
                    .name("Survive")
                    .font(13)
                    .width(kChanceColumn + kCommandSpacing + kFocusColumn),
            })
            .spacing(kCommandSpacing)};
    for (int slot = 0; slot < Board::kLanes; ++slot)
        rows.push_back(commandRow(slot));
    return Column("Lane Commands", std::move(rows)).padding(8).spacing(4).color(kBox).with<Board>();
}

WidgetPart<Rival> matchRivalCommandsLayout() {
    std::vector<Node> rows{Label("_ui_match_rival_commands").name("Title").font(18).bold()};
    // Stops at the lanes that can have the focus, so the rival's lists hold kFocusLanes entries
    // and not kLanes.
    for (int slot = 0; slot < Board::kFocusLanes; ++slot)
        rows.push_back(rivalRow(slot));
    return Column("Rival Commands", std::move(rows))
        .padding(8)
        .spacing(4)
        .color(kBox)
        .with<Rival>();
}

WidgetPart<Log> matchGameLogLayout() {
    // The height is fixed and the text fits itself to it. A long log line gets smaller letters
    // instead of pushing the widgets below it down in the middle column.
    return Column("Game Log",
                  {
                      Value("Line", 22).bold().fit(TextFit::BestFit).bind(&Log::logText1),
                  })
        .padding(8)
        .height(72)
        .color(kTrack)
        .with<Log>();
}

WidgetPart<Dragon> matchDragonLayout() {
    // The living and the fallen dragon lie on each other like a tower's two pictures, and the hit
    // group holds its number so that both appear and vanish together. The life gauge has the
    // limits 0 and 1; the hit points themselves go into the text.
    return WidgetPart<Dragon>(
        Row("Dragon",
            {
                Stack("Picture",
                      {
                          picture(Image("Living").bind(&Dragon::dragonImage), "dragon"),
                          picture(Image("Fallen").bind(&Dragon::deadImage), "dragon_dead"),
                          Stack("Hit",
                                {
                                    picture(Image("Hit Picture").size(36, 36), "hit"),
                                    Value("Damage", 20)
                                        .bold()
                                        .color(kGold)
                                        .textAlign(HorizontalAlign::Center)
                                        .bind(&Dragon::damageText),
                                })
                              .size(36, 36)
                              .anchor(Edge::TopRight)
                              .bind(&Dragon::dragonDmgEffect),
                      })
                    .size(72, 72),
                Column("Life",
                       {
                           Label("_ui_match_dragon").name("Caption").font(18).bold(),
                           displayBar(Meter("Gauge").height(10).bind(&Dragon::dragonSlider), 0, 1),
                           Value("Life Text", 20).bold().bind(&Dragon::currentHPText),
                       })
                    .flex(1, 0)
                    .spacing(4),
            })
            .padding(8)
            .spacing(8)
            .color(kBox)
            .with<engine::ui::Canvas>()
            .bind(&Dragon::canvas)
            .with<Dragon>()
            .node());
}

WidgetPart<Chance> matchLaneChanceLayout(const std::string& laneKey) {
    // Shows one lane's figures in fixed columns without captions. The widths are the same for each
    // lane, so rows stacked on each other read as a table.
    return Row("Chance " + laneKey,
               {
                   Label(laneKey).name("Lane").font(16).bold().width(70),
                   Value("Hit", 16).width(60).bind(&Chance::chanceText),
                   Value("Dodge", 16).width(60).bind(&Chance::dodgeText),
                   Value("Damage", 16).width(40).bind(&Chance::damageText),
                   Value("Rival Damage", 16).width(40).bind(&Chance::rivalDamageText),
               })
        .spacing(4)
        .height(26)
        .with<Chance>();
}

WidgetPart<Controller> matchInfoPanelLayout() {
    // The analysis button has an empty, unlocalized caption because its text is bound to the
    // controller, separately from the button itself. The logs panel starts as an empty stack, so
    // its content has to be created at run time.
    return Column("Info Panels",
                  {
                      Button("")
                          .name("Analysis Button")
                          .unlocalized()
                          .height(40)
                          .bind(&Controller::buttonAnalysis)
                          .bind(&Controller::buttonAnalysisText),
                      Column("Analysis",
                             {
                                 analysisLane("_ui_common_lane_top_short", &Analysis::topLane),
                                 analysisLane("_ui_common_lane_mid_short", &Analysis::midLane),
                                 analysisLane("_ui_common_lane_bot_short", &Analysis::botLane),
                             })
                          .spacing(4)
                          .with<Analysis>()
                          .bind(&Controller::analysisPanel),
                      Stack("Logs", {}).with<Logs>().bind(&Controller::logsPanel),
                  })
        .padding(8)
        .spacing(6)
        .color(kBox)
        .with<Controller>();
}

WidgetPart<Mission> matchMissionBoxLayout() {
    // The animator sits on the whole box, so its Failed and Completed states, added by
    // finishMatchWidgets, belong to the mission as a whole and not to the progress line.
    return WidgetPart<Mission>(
        Column(
            "Sponsor Mission",
            {
                Value("Title", 20).bold().bind(&Mission::missionTitleText),
                Value("Description", 15).fit(TextFit::Wrap).bind(&Mission::missionDescriptionBox),
                Row("Progress",
                    {
                        Value("Progress Text", 18)
                            .bold()
                            .flex(1, 0)
                            .bind(&Mission::missionProgressText),
                        Value("Reward", 18).color(kGold).bind(&Mission::rewardText),
                    }),
            })
            .padding(8)
            .spacing(4)
            .color(kBox)
            .with<engine::Animator>()
            .bind(&Mission::missionAnim)
            .with<Mission>()
            .node());
}

Node matchRoundWidgetsLayout() {
    std::vector<Node> chances;
    // Goes through the whole key table, so the jungle gets a chance row too, although it is the
    // last slot and stands apart from the three tower lanes.
    for (const char* key : kLaneKeys)
        chances.push_back(matchLaneChanceLayout(key));
    // The two panels have a fixed width and the middle column takes what is left. In a parent 1920
    // wide that is 1920 less 24 of padding, 24 of spacing and 2 * 620, which gives 632. A wider
    // team panel costs the middle column twice the difference.
    return Row("Round Widgets",
               {
                   Node(matchTeamPanelLayout(true)),
                   // What does not fit the screen's height scrolls.
                   Scroll("Middle View", Column("Middle",
                                                {
                                                    Node(matchDragonLayout()),
                                                    Node(matchGameLogLayout()),
                                                    Column("Lane Chances", std::move(chances))
                                                        .padding(8)
                                                        .spacing(2)
                                                        .color(kBox),
                                                    Node(matchGameButtonsLayout()),
                                                    Node(matchRivalCommandsLayout()),
                                                    Node(matchMissionBoxLayout()),
                                                    Node(matchInfoPanelLayout()),
                                                })
                                             .spacing(8))
                       .flex(1, 1),
                   Node(matchTeamPanelLayout(false)),
               })
        .padding(12)
        .spacing(12);
}

namespace {

// Gives an animator one state for each trigger, both under the same name, so firing "BlueAttack"
// plays the state BlueAttack. After the given length it returns to Idle by itself and no caller
// has to reset it. An animator that already has Idle is left as it is, so a second call adds no
// duplicate states.
void addTriggerStates(engine::Animator& animator, std::initializer_list<const char*> triggers,
                      float length) {
    if (animator.hasState("Idle")) return;
    animator.addState({"Idle", 0, false, {}});
    for (const char* name : triggers) {
        animator.addParameter({name});
        animator.addState({name, length, false, {}});
        animator.addTransition({"", name, name});
        engine::Animator::Transition back;
        back.from = name;
        back.to = "Idle";
        // The way back depends on the end of the state, not on a trigger, which is why this
        // transition is filled in field by field.
        back.atEnd = true;
        animator.addTransition(back);
    }
}

// Finishes a freshly expanded widget and returns its component. W has to sit on the root object
// itself, as the result is dereferenced without a test; the layouts used here add it to their
// outermost node.
template <class W>
W& built(engine::GameObject& root) {
    finishMatchWidgets(root);
    return *root.getComponent<W>();
}

}  // namespace

// Puts built widgets into their starting state. It looks for each component type separately, so it
// works on a single widget as well as on the whole round view: a type that isn't in the tree just
// gives an empty loop.
void finishMatchWidgets(engine::GameObject& root) {
    // Effects and marks start hidden.
    auto hide = [](const engine::Ref<engine::GameObject>& object) {
        // A reference may be unset, for a part that a layout doesn't have, and is then passed
        // over.
        if (object) object->setActive(false);
    };
    for (Panel* panel : root.getComponentsInChildren<Panel>(true)) {
        hide(panel->coreDamageEffect);
        hide(panel->damageEffect);
        hide(panel->killEffect);
        hide(panel->killEffectMiss);
        // The turn routine shows its dice through the chances and the log instead.
        hide(panel->dice);
    }
    for (Gamer* gamer : root.getComponentsInChildren<Gamer>(true)) {
        hide(gamer->attackingImage);
        // The portrait's object is switched off, not just its image, so whoever receives the
        // picture has to activate the object as well as set the sprite.
        if (gamer->gamerImage) gamer->gamerImage->gameObject().setActive(false);
    }
    for (Hero* hero : root.getComponentsInChildren<Hero>(true)) {
        // The list holds addresses, so the loop reads the hero's own references without copying
        // them.
        for (const auto* effect : {&hero->preAttackParticle, &hero->attackParticle,
                                   &hero->blockParticle, &hero->dieParticle})
            hide(*effect);
        if (hero->anim)
            addTriggerStates(*hero->anim, {"BlueAttack", "RedAttack", "BlueDamage", "RedDamage"},
                             0.6f);
        // A sorting order of its own lets the panel lift one lane's boxes above the rest of the
        // view without moving them in the tree. Without overrideSorting the number would have no
        // effect. The comma keeps both assignments under the one test.
        if (hero->canvas) hero->canvas->overrideSorting = true, hero->canvas->sortingOrder = 1;
    }
    for (Gamer* gamer : root.getComponentsInChildren<Gamer>(true))
        if (gamer->canvas) gamer->canvas->overrideSorting = true, gamer->canvas->sortingOrder = 1;
    for (Tower* tower : root.getComponentsInChildren<Tower>(true))
        if (tower->canvas) tower->canvas->overrideSorting = true, tower->canvas->sortingOrder = 1;
    for (Core* core : root.getComponentsInChildren<Core>(true)) {
        // The nexus' own trigger IDLE differs in spelling from the resting state Idle that
        // addTriggerStates adds. Code that fires it has to use the capitals.
        if (core->anim) addTriggerStates(*core->anim, {"IDLE", "DAMAGE", "DEAD"}, 0.5f);
        for (auto& canvas : core->canvases)
            if (canvas) canvas->overrideSorting = true, canvas->sortingOrder = 1;
        // The effects are kept as objects, so the canvas is looked up on each; an unset effect or
        // one without a canvas is skipped. Order 2 draws the hit above the nexus box, which has 1.
        for (auto& effect : core->pss)
            if (auto* canvas = effect ? effect->getComponent<engine::ui::Canvas>() : nullptr)
                canvas->overrideSorting = true, canvas->sortingOrder = 2;
    }
    for (Strip* strip : root.getComponentsInChildren<Strip>(true))
        for (auto& animator : strip->skillAnimators)
            if (animator) addTriggerStates(*animator, {"Play"}, 0.4f);
    // The states last longest here, 0.8 seconds against 0.4 for a skill icon, 0.5 for the nexus
    // and 0.6 for a hero. Code that waits for an animation before hiding its widget depends on
    // these lengths.
    for (Mission* box : root.getComponentsInChildren<Mission>(true))
        if (box->missionAnim) addTriggerStates(*box->missionAnim, {"Failed", "Completed"}, 0.8f);
}

// Expands the layout under the parent and returns a reference to the component in the new tree.
// The caller doesn't own it, and it is good for as long as the built object lives.
Panel& buildMatchTeamPanel(engine::GameObject& parent, bool clubSide) {
    return built<Panel>(expand(matchTeamPanelLayout(clubSide), parent));
}
Board& buildMatchGameButtons(engine::GameObject& parent) {
    return built<Board>(expand(matchGameButtonsLayout(), parent));
}
Rival& buildMatchRivalCommands(engine::GameObject& parent) {
    return built<Rival>(expand(matchRivalCommandsLayout(), parent));
}
Log& buildMatchGameLog(engine::GameObject& parent) {
    return built<Log>(expand(matchGameLogLayout(), parent));
}
Dragon& buildMatchDragon(engine::GameObject& parent) {
    return built<Dragon>(expand(matchDragonLayout(), parent));
}
Chance& buildMatchLaneChance(engine::GameObject& parent) {
    // A row built alone gets the top lane's caption, the first key of the table. The round view
    // passes the key of each lane to the layout instead.
    return built<Chance>(expand(matchLaneChanceLayout(kLaneKeys[0]), parent));
}
Controller& buildMatchInfoPanel(engine::GameObject& parent) {
    return built<Controller>(expand(matchInfoPanelLayout(), parent));
}
Mission& buildMatchMissionBox(engine::GameObject& parent) {
    return built<Mission>(expand(matchMissionBoxLayout(), parent));
}
engine::GameObject& buildMatchRoundWidgets(engine::GameObject& parent) {
    // The round view has many widgets and no single component to return, so it gives back the root
    // object and calls finishMatchWidgets itself. One call covers both panels and the middle
    // column, as the search goes through the whole tree.
    engine::GameObject& root = expand(matchRoundWidgetsLayout(), parent);
    finishMatchWidgets(root);
    return root;
}

}  // namespace layout
