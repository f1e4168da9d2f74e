/*
 * Builds the draft screen as a tree of nodes returned by value, and ties widgets to component
 * fields through member pointers. banHeroesLayout joins the parts: headers, side columns, hero
 * grid, map strip and bottom bar. Functions with a club flag build both sides from one body and
 * choose the names and target fields by it, and where needed the colours and order. A vector field
 * is bound once per widget, so build order decides the indexes that screen code works with. A
 * binding names the class it belongs to, so the widget has to sit under a node carrying that
 * component.
 */
#include "ui/club/match/bans/ban_heroes_layouts.h"

#include "ui/club/match/draft_gamer_card_layout.h"
#include "ui/club/match/info_match_tactic_layouts.h"
#include "ui/club/match/match_tactics_layouts.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOBanHeroes;
using Item = ui::UICEOBanHeroesHero;
using BanPanel = ui::UICEOBanHeroesBanPanel;
using BanSlot = ui::UICEOBanHeroesBanPanelHero;
using Preview = ui::UICEOBanHeroesHeroPreview;
using Map = ui::UICEOBanHeroesMapPanel;

namespace {

using namespace layout::match_colors;
constexpr engine::Color kLane{0.15f, 0.17f, 0.24f, 0.9f};
// The bars above and below the grid keep one height whatever they show, so that the grid
// between them stays where it is through the phases and the hovers.
constexpr float kTopBarHeight = 84;
// Has to hold the taller of the hero previews and the 52-high buttons, together with the bar's
// vertical padding of 6 on both edges.
constexpr float kBottomBarHeight = 152;
// A hero's cell in its lane's grid.
constexpr float kHeroCellWidth = 220;
// Also sets the portrait, which is 12 smaller: 62 gives a 50 by 50 image, inside the 54 left by
// the row's padding of 4 above and below. Two rows with a gap of 6 make a lane 130 high before its
// own padding.
constexpr float kHeroCellHeight = 62;

// The order here is the order of the lanes on screen and of the entries in parentHeroesTrans and
// laneHoverImages. Reordering the keys therefore moves the captions but not the indexes, and code
// that finds a lane by index would fill the wrong one.
const char* const kLaneKeys[] = {"_ui_common_position_moba_01", "_ui_common_position_moba_02",
                                 "_ui_common_position_moba_03", "_ui_common_position_moba_04",
                                 "_ui_common_position_moba_05"};

// One ban square, carrying its own BanSlot. The inner images bind to that slot, while the square
// itself binds to heroesBox of the BanPanel around it, so it only works inside banPanel.
Node banSlot() {
    // The turn bar lies on the bottom edge and the filled bar on the top edge, each 6 high in a
    // 64-high square, so both can show at once without covering each other. All three images start
    // hidden, which leaves an empty slot as a plain dark square.
    return Stack("Ban",
                 {
                     StartsHidden(Image("Portrait").bind(&BanSlot::heroImage)),
                     StartsHidden(Image("Turn")
                                      .color(kGold)
                                      .anchor(Edge::Bottom)
                                      .height(6)
                                      .bind(&BanSlot::turnEffectGo)),
                     StartsHidden(Image("Filled").color(kBanMark).anchor(Edge::Top).height(6).bind(
                         &BanSlot::filledEffectGo)),
                 })
        .size(64, 64)
        .color(palette::track)
        .with<BanSlot>()
        .bind(&BanPanel::heroesBox);
}

// The member pointer picks which of the screen's two ban panels this one becomes, so a single body
// serves both sides and the compiler rejects a field of another type.
Node banPanel(engine::Ref<BanPanel> Screen::*field) {
    // Three slots match the three bans a side gets in BAN_TURNS. They are bound from left to
    // right, so heroesBox[0] is the leftmost.
    return Column("Bans",
                  {
                      Label("_ui_draft_bans").name("Caption").font(18).color(palette::muted),
                      Row("Slots", {banSlot(), banSlot(), banSlot()}).spacing(8),
                  })
        .spacing(4)
        .with<BanPanel>()
        .bind(field);
}

// Builds one side's column of bans, five gamers and tactic. Each pass of the loop binds one card
// and one pick image, which keeps the two vectors parallel.
Node teamColumn(bool club) {
    std::vector<Node> gamers;
    // Five rows match the five picks a side has in PICK_TURNS; with fewer rows, a pick would have
    // no image to appear in.
    for (int i = 0; i < 5; ++i) {
        Node card = draftGamerCard();
        // Appended to the card's binding list, so whatever bindings draftGamerCard put there stay
        // in place.
        card.bindings.push_back(
            bindingTo(club ? &Screen::playerGamerAvatarBoxes : &Screen::rivalGamerAvatarBoxes));
        // Hidden until there is a hero to show.
        Node pick = StartsHidden(Image("Pick").size(72, 72).bind(
            club ? &Screen::playerGamerHeroImages : &Screen::rivalGamerHeroImages));
        std::vector<Node> row;
        // The rows are mirrored so that the pick image is on the inner side, next to the grid, in
        // both columns. Only the placing changes: the bindings were made above and do not depend
        // on the order within the row.
        if (club) {
            row = {std::move(card), std::move(pick)};
        } else {
            row = {std::move(pick), std::move(card)};
        }
        gamers.push_back(Row("Gamer", std::move(row)).spacing(6));
    }
    Node tactic = draftTacticLayout(club);
    // Done before the node is moved into the column below, because a binding added to the
    // moved-from variable would not reach the tree.
    tactic.bindings.push_back(bindingTo(club ? &Screen::playerTactic : &Screen::rivalTactic));
    // The width is fixed because the centre takes what the two side columns leave. Both together
    // use 620 of the body, and the body's spacing and padding another 44.
    return Column(club ? "Club Side" : "Rival Side",
                  {
                      banPanel(club ? &Screen::playerBanPanel : &Screen::rivalBanPanel),
                      Column("Gamers", std::move(gamers)).spacing(6),
                      std::move(tactic),
                  })
        .spacing(10)
        .padding(8)
        .width(310)
        .color(club ? kBlue : kRed);
}

// Builds the team's emblem, name and turn signs. The gold bar, the turn text and the glow under it
// are bound to separate fields, so the screen has to switch all three when the turn passes.
Node teamHeader(bool club) {
    // The text column takes the width left over: 520 less 20 of padding, 48 for the emblem, 14 for
    // the turn mark and two gaps of 10 leaves 418, and a longer name is cut with an ellipsis. The
    // turn stack keeps a height of 28 even with its text hidden, so the name does not shift when
    // the turn changes.
    return Row(club ? "Club Header" : "Rival Header",
               {
                   Image("Emblem").size(48, 48).bind(club ? &Screen::playerTeamIconImage
                                                          : &Screen::rivalTeamIconImage),
                   Column(
                       "Texts",
                       {
                           Value("Name", 24)
                               .bold()
                               .fit(TextFit::Ellipsis)
                               .bind(club ? &Screen::playerTeamNameText
                                          : &Screen::rivalTeamNameText),
                           Stack("Turn",
                                 {
                                     StartsHidden(Image("Turn Text Glow")
                                                      .color(kGold)
                                                      .anchor(Edge::Bottom)
                                                      .height(3)
                                                      .bind(club ? &Screen::playerTurnTextEffect
                                                                 : &Screen::rivalTurnTextEffect)),
                                     // Shown for the side whose turn it is.
                                     StartsHidden(Value("Turn Text", 20)
                                                      .color(club ? kBlueText : kRedText)
                                                      .fit(TextFit::Ellipsis)
                                                      .bind(club ? &Screen::playerTurnText
                                                                 : &Screen::rivalTurnText)),
                                 })
                               .height(28),
                       })
                       .spacing(2)
                       .flex(1, 0),
                   StartsHidden(
                       Image("Turn Mark")
                           .size(14, 48)
                           .color(kGold)
                           .bind(club ? &Screen::playerTurnEffect : &Screen::rivalTurnEffect)),
               })
        .spacing(10)
        .padding(10, 6)
        .width(520)
        .color(club ? kBlue : kRed);
}

// Builds five lanes with empty hero grids. The cells are not part of this tree: they are copied at
// run time from the heroBox template attached at the end.
Node heroGrid() {
    std::vector<Node> lanes;
    // The same key names the lane's node and supplies its caption text.
    for (const char* key : kLaneKeys) {
        // The highlight comes first in the stack, so it lies behind the caption and the heroes. In
        // width a lane needs 5 * 220 + 4 * 6 = 1124 for the cells, 110 for the caption, 8 between
        // them and 12 of padding, 1254 in all. With the 664 used beside the centre the body comes
        // to 1918, so a cell wider by 1 adds 5 to the whole screen.
        lanes.push_back(
            Stack(key,
                  {
                      // Spread over the lane; it asks for no room of its own,
                      // so showing it never makes its lane taller.
                      StartsHidden(Image("Lane Highlight")
                                       .size(0, 0)
                                       .flex(1, 1)
                                       .color({0.98f, 0.78f, 0.24f, 0.25f})
                                       .bind(&Screen::laneHoverImages)),
                      Row("Lane",
                          {
                              Label(key).name("Caption").font(18).fit(TextFit::Wrap).width(110),
                              // Two rows of five: a cell wide enough for a name's longest
                              // word, and the name on two lines.
                              Grid("Heroes", {})
                                  .cells(kHeroCellWidth, kHeroCellHeight, 5)
                                  .spacing(6)
                                  .flex(1, 0)
                                  .bind(&Screen::parentHeroesTrans),
                          })
                          .spacing(8)
                          .padding(6, 4),
                  })
                .color(kLane)
                .flex(0, 1));
    }
    // Two rows of cells make a lane 138 high with its padding, so five lanes and their gaps of 6
    // take 714. The flex values let the grid grow into any height that is left.
    return Column("Hero Grid", std::move(lanes))
        .spacing(6)
        .flex(1, 1)
        .copies(&Screen::heroBox, banHeroesHeroLayout());
}

// Builds one side's five picks for the map strip. The fields belong to Map, so the row must stay
// inside the node that mapPanel gives that component.
Node mapSide(bool club) {
    std::vector<Node> slots;
    // Portrait and highlight are bound in the same pass, so an index means the same slot in both
    // vectors. The highlight comes second and is drawn over the portrait's lowest 4 units.
    for (int i = 0; i < 5; ++i)
        slots.push_back(Stack("Slot",
                              {
                                  StartsHidden(Image("Portrait")
                                                   .bind(club ? &Map::playerGamerHeroImages
                                                              : &Map::rivalGamerHeroImages)),
                                  StartsHidden(Image("Highlight")
                                                   .color(kGold)
                                                   .anchor(Edge::Bottom)
                                                   .height(4)
                                                   .bind(club ? &Map::playerSelectedHeroGO
                                                              : &Map::rivalSelectedHeroGO)),
                              })
                            .size(52, 52)
                            .color(palette::track));
    // Unlike the gamer rows, the slots are not mirrored: index 0 is the leftmost on both sides.
    return Row(club ? "Club Picks" : "Rival Picks", std::move(slots)).spacing(6);
}

// The strip under the grid, with the club's picks on the left and the rival's on the right.
Node mapPanel() {
    // Equal flexible spaces on both sides of the caption keep it in the middle. That holds because
    // the two pick rows are equally wide, 5 * 52 + 4 * 6 = 284 each.
    return Row("Map Panel",
               {
                   mapSide(true),
                   Space().flex(1, 0),
                   Label("_ui_draft_map").name("Caption").font(18).color(palette::muted),
                   Space().flex(1, 0),
                   mapSide(false),
               })
        .spacing(10)
        .padding(10, 6)
        .align(Align::Center)
        .color(kBox)
        .with<Map>()
        .bind(&Screen::mapPanel);
}

// Builds the preview of one hero. The flag only chooses the node name and the screen field; the
// contents and their Preview bindings are the same for both sides.
Node heroPreview(bool club) {
    // The order of the children matters. The background covers the border image except for a rim
    // of 3 on every edge, and the body comes after both so that they do not hide it. The padding
    // of 6 keeps the body clear of that rim. The node named Visible is an empty space 1 high that
    // gives visibleGO an object to refer to.
    return Stack(club ? "Club Preview" : "Rival Preview",
                 {
                     Image("Border").bind(&Preview::borderImage),
                     Image("Background")
                         .anchor(Edge::Fill, {3, 3, 3, 3})
                         .bind(&Preview::BackgroundImage),
                     Column("Body",
                            {
                                heroBoxCompactLayout(true).bind(&Preview::heroBox),
                                Space("Visible").height(1).bind(&Preview::visibleGO),
                                Image("Stars").height(4).color(kGold).bind(&Preview::starsGO),
                            })
                         .padding(6),
                     // Over the box, so an unscouted rival's preview is no taller.
                     StartsHidden(Label("_ui_draft_hero_hidden")
                                      .name("Hidden")
                                      .font(18)
                                      .color(palette::muted)
                                      .anchor(Edge::Center)
                                      .bind(&Preview::hiddenGO)),
                 })
        .width(380)
        .with<Preview>()
        .bind(club ? &Screen::myHeroPreviewBox : &Screen::rivalHeroPreviewBox);
}

// Places the two previews on the left and the three buttons on the right, pushed apart by a
// flexible space.
Node bottomBar() {
    // Both previews hang under the one object bound to heroesPreview, so they can be switched
    // together as well as singly. Each is 380 wide, 772 as a pair with the gap, and the buttons
    // take 170 + 230 + 200 + 24 = 624. The minimum height repeats the fixed height so that a
    // crowded column cannot squeeze the bar. Of the three buttons only Skip reports a mission
    // objective.
    return Row("Bottom Bar",
               {
                   Stack(
                       "Previews",
                       {
                           Row("Preview Pair", {heroPreview(true), heroPreview(false)}).spacing(12),
                       })
                       .bind(&Screen::heroesPreview),
                   Space().flex(1, 0),
                   // A stack keeps the buttons at their own height in the taller bar.
                   Stack("Buttons",
                         {
                             Row("Row",
                                 {
                                     Button("_ui_draft_back")
                                         .name("Back")
                                         .font(22)
                                         .size(170, 52)
                                         .bind(&Screen::backButton),
                                     Button("_ui_draft_change_tactic")
                                         .name("Change Tactic")
                                         .font(22)
                                         .size(230, 52)
                                         .bind(&Screen::changeTacticButton),
                                     // In the pick phase the skip picks what is left and starts the
                                     // match.
                                     ReportsObjective(
                                         Button("_ui_draft_skip")
                                             .name("Skip")
                                             .font(22)
                                             .size(200, 52)
                                             .bind(&Screen::automaticButton),
                                         DB::CEOMissionObjective::EVENT_PRESSET_CONTINUE_ROUNDS),
                                 })
                                 .spacing(12),
                         })
                       .align(Align::Center),
               })
        .spacing(12)
        .padding(12, 6)
        .align(Align::Center)
        .height(kBottomBarHeight)
        .min(-1, kBottomBarHeight)
        .color(kBox);
}

}  // namespace

// The shared gamer card with its portrait, names, position and rating only: the condition,
// personality, talent and skill rows start hidden, so five cards fit beside the grid.
WidgetPart<Item> banHeroesHeroLayout() {
    // The button lies at the bottom of the stack and everything above it lets presses through, so
    // the whole cell can be clicked; a new overlay needs PassesPresses too, or it would block its
    // part of the cell. The best marks are 14 wide and 4 from the right edge, which is where the
    // row's right padding of 18 comes from. The rival's mark starts at 22, below the club's, which
    // ends at 18, so a hero can show both. The class icon comes after the row and so covers the
    // portrait's corner.
    return Stack("Hero",
                 {
                     ReportsObjective(
                         Button("").name("Hero Button").unlocalized().bind(&Item::thisButton),
                         DB::CEOMissionObjective::EVENT_CHOOSE_BAN_HEROES),
                     StartsHidden(PassesPresses(Image("Map Hover")
                                                    .color({0.98f, 0.78f, 0.24f, 0.5f})
                                                    .bind(&Item::mapHoverGO))),
                     PassesPresses(
                         Row("Content",
                             {
                                 Image("Portrait")
                                     .size(kHeroCellHeight - 12, kHeroCellHeight - 12)
                                     .bind(&Item::heroImage),
                                 Column(
                                     "Text",
                                     {
                                         Space().flex(0, 1),
                                         Value("Name", 15).fit(TextFit::Wrap).bind(&Item::nameText),
                                         StartsHidden(Label("_ui_draft_banned")
                                                          .name("Ban Mark")
                                                          .font(16)
                                                          .bold()
                                                          .color(kBanMark)
                                                          .bind(&Item::blockGo)),
                                         Space().flex(0, 1),
                                     })
                                     .flex(1, 1),
                             })
                             // Clear of the best marks in the top right corner.
                             .padding(4, 4, 18, 4)
                             .spacing(6)
                             .align(Align::Center)),
                     PassesPresses(Image("Class")
                                       .size(22, 22)
                                       .anchor(Edge::TopLeft, {4, 4, 0, 0})
                                       .bind(&Item::iconImage)),
                     StartsHidden(PassesPresses(Image("Club Best")
                                                    .size(14, 14)
                                                    .color(kBlueText)
                                                    .anchor(Edge::TopRight, {0, 4, 4, 0})
                                                    .bind(&Item::playerBestGO))),
                     StartsHidden(PassesPresses(Image("Rival Best")
                                                    .size(14, 14)
                                                    .color(kRedText)
                                                    .anchor(Edge::TopRight, {0, 22, 4, 0})
                                                    .bind(&Item::rivalBestGO))),
                 })
        .size(kHeroCellWidth, kHeroCellHeight)
        .with<Item>();
}

// Assembles the whole screen. The main column gives its spare height to the body, as the bars
// above and below have fixed heights.
Node banHeroesLayout() {
    Node chooser = matchTacticsLayout();
    // The tactic chooser is bound to the screen here, before it is moved into the tree at the end.
    chooser.bindings.push_back(bindingTo(&Screen::changeTacticPopup));
    // The chooser is the last child, so once shown it covers the draft. Both phase titles share
    // one stack and occupy the same place, so the screen must hide one when it shows the other.
    // The stack's height of 72 is the top bar's 84 less its padding of 6 above and below. The two
    // rival formation labels both start hidden, so neither is claimed until the screen chooses
    // one. Only the club's column carries the tutorial tag.
    return Stack(
        "Ban Heroes",
        {
            Column(
                "Main",
                {
                    Row("Top Bar",
                        {
                            teamHeader(true),
                            Space().flex(1, 0),
                            Stack(
                                "Titles",
                                {
                                    Label("_ui_draft_bans_title")
                                        .name("Bans Title")
                                        .font(34)
                                        .bold()
                                        .textAlign(HorizontalAlign::Center)
                                        .bind(&Screen::bansTitle),
                                    StartsHidden(Label("_ui_draft_picks_title")
                                                     .name("Picks Title")
                                                     .font(34)
                                                     .bold()
                                                     .textAlign(HorizontalAlign::Center)
                                                     .bind(&Screen::picksTitle)),
                                    Row("Rival Formation",
                                        {
                                            StartsHidden(Label("_ui_draft_rival_tactic_known")
                                                             .name("Known")
                                                             .font(16)
                                                             .color(palette::muted)
                                                             .bind(&Screen::rivalFormationOK)),
                                            StartsHidden(Label("_ui_draft_rival_tactic_hidden")
                                                             .name("Hidden")
                                                             .font(16)
                                                             .color(palette::muted)
                                                             .bind(&Screen::rivalFormationHidden)),
                                        })
                                        .anchor(Edge::Bottom),
                                })
                                .width(420)
                                .height(72),
                            Space().flex(1, 0),
                            teamHeader(false),
                        })
                        .padding(12, 6)
                        .align(Align::Center)
                        .height(kTopBarHeight)
                        .min(-1, kTopBarHeight),
                    Row("Body",
                        {
                            tagged(teamColumn(true), "TUTORIAL_BANS_INJURIES"),
                            Column("Centre", {heroGrid(), mapPanel()}).spacing(8).flex(1, 1),
                            teamColumn(false),
                        })
                        .spacing(10)
                        .padding(12, 0)
                        .flex(1, 1),
                    bottomBar(),
                })
                .spacing(6),
            StartsHidden(std::move(chooser)),
        });
}

}  // namespace layout
