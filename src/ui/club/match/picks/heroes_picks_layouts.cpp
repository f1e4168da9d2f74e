/*
 * Builds the widget tree of the hero draft and binds its nodes to member pointers of the screen
 * and of its small widget classes. heroesPicksLayout is the entry: it takes the tree from
 * heroesPicksParts, which sets a turn header and a gamer column for each side around the hero pool
 * and the statistics panels, then attaches a mission objective to the next button. Helpers with a
 * club flag build either side from one description. Pool heroes and hero panel boxes are
 * templates, to be copied under a bound parent. Later children of a Stack lie over earlier ones,
 * so their order matters.
 */
#include "ui/club/match/picks/heroes_picks_layouts.h"

#include "ui/club/match/draft_gamer_card_layout.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOHeroesPicks;
using Slot = ui::UICEOHeroesPicksPosition;
using Item = ui::UICEOHeroesPicksHero;
using Stats = ui::UICEOHeroesPicksStats;
using PoolHero = ui::UICEOHeroesPicksPoolHero;

namespace {

using namespace layout::match_colors;
// Black at 60 percent opacity. heroesPanel lays it over the draft, which stays visible but dimmed
// behind the hero boxes.
constexpr engine::Color kShade{0, 0, 0, 0.6f};

// The caller passes the Stats member to bind, so one helper serves the four attack and defense
// figures. key does double duty as the node's name and as the localization key of the caption.
Node statLine(const char* key, engine::Ref<engine::ui::Text> Stats::*field) {
    // The caption stretches over whatever width the figure's fixed 70 leaves, which keeps the
    // right-aligned figures of successive lines under one another.
    return Row(key,
               {
                   Label(key).name("Caption").font(16).color(palette::muted).flex(1, 0),
                   Value("Value", 18).textAlign(HorizontalAlign::Right).width(70).bind(field),
               })
        .height(22);
}

// Both sides bind the same Stats members; the flag changes the node name, the tag and the screen
// field that receives the panel. The inner nodes bind to members of Stats, so with<Stats>() has to
// stay on the column that encloses them, while the last bind points at the screen.
Node statsPanel(bool club) {
    // The tutorial tag goes to the club's panel alone, so a search by that tag does not meet two
    // panels. In the initiative bar both figures are 40 wide, which leaves the meter in the middle
    // between them.
    return Column(club ? "Club Stats" : "Rival Stats",
                  {
                      Row("Team",
                          {
                              Image("Emblem").size(40, 40).bind(&Stats::teamImage),
                              Value("Name", 22)
                                  .bold()
                                  .fit(TextFit::Ellipsis)
                                  .flex(1, 0)
                                  .bind(&Stats::nameText),
                          })
                          .spacing(8),
                      statLine("_ui_heropicks_hero_attack", &Stats::attackHeroText),
                      statLine("_ui_heropicks_hero_defense", &Stats::defenseHeroText),
                      statLine("_ui_heropicks_core_attack", &Stats::attackCoreText),
                      statLine("_ui_heropicks_core_defense", &Stats::defenseCoreText),
                      Label("_ui_heropicks_initiative")
                          .name("Initiative")
                          .font(16)
                          .color(palette::muted),
                      Row("Initiative Bar",
                          {
                              Value("Mine", 16).width(40).bind(&Stats::myIniciativa),
                              Meter("Chance").height(14).flex(1, 0).bind(&Stats::iniciativaSlider),
                              Value("Theirs", 16)
                                  .width(40)
                                  .textAlign(HorizontalAlign::Right)
                                  .bind(&Stats::rivalIniciativa),
                          })
                          .spacing(6)
                          .align(Align::Center),
                  })
        .spacing(4)
        .padding(8)
        .width(300)
        .color(kBox)
        .tag(club ? "TUTORIAL_TACTIC_SKILLS" : "Untagged")
        .with<Stats>()
        .bind(club ? &Screen::playerTeamStats : &Screen::rivalTeamStats);
}

// The hidden parts follow the states of the slot: onClickSelect shows the gold bar, and
// SetSelectedHero hides it again and shows frame and portrait. InitEmpty hides these three as
// well, so the tree starts out in the same state that InitEmpty restores.
Node positionSlot(bool club) {
    // The button is the bottom layer, with the gold bar and the content above it. Inside the
    // picture the order is question mark, frame, portrait: the frame has to stay between the other
    // two, so that it lies over the mark once a hero is set.
    return Stack("Position",
                 {
                     Button("").name("Select").unlocalized().bind(&Slot::thisButton),
                     StartsHidden(Image("Chosen")
                                      .color(kGold)
                                      .anchor(Edge::Bottom)
                                      .height(5)
                                      .bind(&Slot::selectedGo)),
                     Row("Content",
                         {
                             Stack("Picture",
                                   {
                                       // Under the hero's portrait, until it comes.
                                       Label("?")
                                           .name("No Hero")
                                           .unlocalized()
                                           .font(30)
                                           .bold()
                                           .color(palette::muted)
                                           .textAlign(HorizontalAlign::Center)
                                           .anchor(Edge::Center),
                                       StartsHidden(Image("Hero Frame")
                                                        .color(palette::track)
                                                        .bind(&Slot::imageGo)),
                                       StartsHidden(Image("Hero").bind(&Slot::heroImage)),
                                   })
                                 .size(64, 64)
                                 .color(palette::track),
                             Column("Texts",
                                    {
                                        Value("Nick", 18)
                                            .bold()
                                            .fit(TextFit::Ellipsis)
                                            .bind(&Slot::nameText),
                                        // A hero's stat line may take two lines.
                                        Value("Skills", 14)
                                            .color(palette::muted)
                                            .fit(TextFit::Wrap)
                                            .bind(&Slot::skillsText),
                                    })
                                 .spacing(2)
                                 .flex(1, 0),
                         })
                         .spacing(8)
                         .padding(6, 4),
                 })
        .size(250, 74)
        .color(club ? kBlue : kRed)
        .with<Slot>()
        .bind(club ? &Screen::playerTeamPositions : &Screen::rivalTeamPositions);
}

// Builds five rows, one for each gamer of the side. Every pass binds one card and one slot to the
// same two vector fields of the screen, so both lists are laid out for five entries; a row lacking
// either part would leave them unequal.
Node teamColumn(bool club) {
    std::vector<Node> gamers;
    for (int i = 0; i < 5; ++i) {
        Node card = draftGamerCard();
        // Appended to the card's list, so bindings that draftGamerCard may have set on it stay in
        // place.
        card.bindings.push_back(
            bindingTo(club ? &Screen::playerGamerAvatarBoxes : &Screen::rivalGamerAvatarBoxes));
        // Filled by push_back so that the nodes can be moved in; a braced list would copy them
        // with their whole subtree. card must not be used after its move.
        std::vector<Node> row;
        // The sides mirror each other. The club's column stands at the left and puts the card
        // first, the rival's stands at the right and puts it last, so the slots of both face the
        // hero pool in the centre.
        if (club) {
            row.push_back(std::move(card));
            row.push_back(positionSlot(true));
        } else {
            row.push_back(positionSlot(false));
            row.push_back(std::move(card));
        }
        gamers.push_back(Row("Gamer", std::move(row)).spacing(6));
    }
    return Column(club ? "Club Side" : "Rival Side", std::move(gamers)).spacing(6);
}

// The coloured bar itself stays visible for both sides. Mark, glow and text start hidden and are
// bound to separate fields for club and rival, so the screen can switch each side's signs on its
// own; until it does, neither side appears to be on turn.
Node turnHeader(bool club) {
    return Stack(
               club ? "Club Turn" : "Rival Turn",
               {
                   StartsHidden(Image("Turn Mark")
                                    .color(kGold)
                                    .anchor(Edge::Left)
                                    .width(8)
                                    .bind(club ? &Screen::myTurnEffect : &Screen::rivalTurnEffect)),
                   StartsHidden(Image("Turn Glow")
                                    .color(kGold)
                                    .anchor(Edge::Bottom)
                                    .height(3)
                                    .bind(club ? &Screen::playerTurnTextEffect
                                               : &Screen::rivalTurnTextEffect)),
                   // Shown for the side whose turn it is.
                   StartsHidden(Value("Turn Text", 22)
                                    .fit(TextFit::Ellipsis)
                                    .padding(16, 4)
                                    .bind(club ? &Screen::playerTurnText : &Screen::rivalTurnText)),
               })
        .size(520, 44)
        .color(club ? kBlue : kRed);
}

// Template for one hero of the pool. It has no text for the name, which works because
// PoolHero::Show tests nameText before writing to it. The size of 44 by 44 repeats the cell size
// of the grid in heroPool, so change the two together.
Node poolHero() {
    // The marks share one place, a strip 6 high along the bottom edge. They can overlap there
    // because PoolHero::Show turns on at most one: a banned hero gets the ban mark, a free one
    // gets none.
    auto mark = [](const char* name, engine::Color color,
                   engine::Ref<engine::GameObject> PoolHero::*field) {
        return StartsHidden(Image(name).color(color).anchor(Edge::Bottom).height(6).bind(field));
    };
    return Stack("Pool Hero",
                 {
                     Image("Portrait").bind(&PoolHero::heroImage),
                     mark("Ban Mark", kBanMark, &PoolHero::bannedMark),
                     mark("Club Mark", kBlue, &PoolHero::clubMark),
                     mark("Rival Mark", kRed, &PoolHero::rivalMark),
                 })
        .size(44, 44)
        .color(palette::track)
        .with<PoolHero>();
}

// Every hero of the catalog: those still free in colour, the banned and picked ones grey with
// the mark of the ban or of the side that took them.
Node heroPool() {
    // The grid is declared without children. Its content comes from poolHero() as the template,
    // with poolHeroesParent as the place for the copies, so the number of heroes is not fixed
    // here.
    return Column("Hero Pool",
                  {
                      Value("Free Heroes", 18).bold().bind(&Screen::freeHeroesText),
                      Grid("Heroes", {})
                          .cells(44, 44, 12)
                          .spacing(4)
                          .bind(&Screen::poolHeroesParent)
                          .copies(&Screen::poolHeroTemplate, poolHero()),
                  })
        .spacing(6)
        .padding(8)
        .color(kBox);
}

// The close button is the first child and so lies under the row of heroes: a click on a box goes
// to that box, and one beside the row falls through to the button. With the order reversed, the
// button would lie over the boxes.
Node heroesPanel() {
    // Shade, close button and boxes hang under the one node bound to heroesPanel, so switching
    // that object shows or hides them together.
    return StartsHidden(
        Stack("Heroes Panel",
              {
                  Button("").name("Close").unlocalized().bind(&Screen::heroesPanelBackground),
                  Row("Heroes", {})
                      .spacing(10)
                      .padding(16)
                      .anchor(Edge::Center)
                      .color(kBox)
                      .bind(&Screen::heroBoxesParent)
                      .copies(&Screen::heroBoxTemplate, heroesPicksHeroLayout()),
              })
            .color(kShade)
            .bind(&Screen::heroesPanel));
}

}  // namespace

// The return type names Item, the component that with<Item>() adds at the end. heroesPanel above
// already calls this function through its declaration in the header, which is why it stands
// outside the unnamed namespace.
toolkit::Part<engine::GameObject, engine::ui::RectTransform, Item> heroesPicksHeroLayout() {
    // Ban mark and picked mark share the centre of the box and start hidden; setTaken shows
    // exactly one of them and InitAvailable neither. They come after the content so that they lie
    // over the picture. The meter gets its range of 0 to 5 in initBase, not here.
    return Stack("Hero",
                 {
                     Button("").name("Pick").unlocalized().bind(&Item::thisButton),
                     Column("Content",
                            {
                                Image("Picture").size(96, 96).bind(&Item::heroImage),
                                Value("Name", 15)
                                    .textAlign(HorizontalAlign::Center)
                                    .fit(TextFit::Ellipsis)
                                    .bind(&Item::nameText),
                                Meter("Domain").height(8).bind(&Item::levelSlider),
                            })
                         .padding(4)
                         .spacing(3),
                     Image("Class")
                         .size(22, 22)
                         .anchor(Edge::TopLeft, {4, 4, 0, 0})
                         .bind(&Item::iconImage),
                     StartsHidden(Label("_ui_draft_banned")
                                      .name("Ban Mark")
                                      .font(16)
                                      .bold()
                                      .color(kBanMark)
                                      .textAlign(HorizontalAlign::Center)
                                      .anchor(Edge::Center)
                                      .bind(&Item::bannedImg)),
                     StartsHidden(Label("_ui_heropicks_picked")
                                      .name("Picked Mark")
                                      .font(16)
                                      .bold()
                                      .color(kGold)
                                      .textAlign(HorizontalAlign::Center)
                                      .anchor(Edge::Center)
                                      .bind(&Item::selectedImg)),
                 })
        .size(112, 150)
        .with<Item>();
}

// Static because it stands outside the unnamed namespace; heroesPicksLayout is its caller.
static Node heroesPicksParts() {
    // The hero panel follows the main column so that its shade covers the draft when shown. In the
    // top bar both headers are 520 wide and the two spaces flex equally, which holds the title in
    // the middle; the three need 520 + 420 + 520 = 1460 before padding. The body flexes to take
    // the height the two bars leave. Skip is visible from the start, Next is not.
    return Stack(
        "Heroes Picks",
        {
            Column("Main",
                   {
                       Row("Top Bar",
                           {
                               turnHeader(true),
                               Space().flex(1, 0),
                               Label("_ui_heropicks_title")
                                   .name("Title")
                                   .font(34)
                                   .bold()
                                   .textAlign(HorizontalAlign::Center)
                                   .width(420),
                               Space().flex(1, 0),
                               turnHeader(false),
                           })
                           .padding(12, 6)
                           .align(Align::Center),
                       Row("Body",
                           {
                               teamColumn(true),
                               Column("Centre", {heroPool(), statsPanel(true), statsPanel(false)})
                                   .spacing(12)
                                   .flex(1, 1)
                                   .align(Align::Center),
                               teamColumn(false),
                           })
                           .spacing(10)
                           .padding(12, 0)
                           .flex(1, 1),
                       Row("Bottom Bar",
                           {
                               Space().flex(1, 0),
                               Button("_ui_draft_skip")
                                   .name("Skip")
                                   .font(22)
                                   .size(200, 52)
                                   .bind(&Screen::skipButton),
                               StartsHidden(Button("_ui_heropicks_next")
                                                .name("Next")
                                                .font(22)
                                                .size(200, 52)
                                                .bind(&Screen::nextButton)),
                           })
                           .spacing(12)
                           .padding(12, 6)
                           .align(Align::Center)
                           .color(kBox),
                   })
                .spacing(6),
            heroesPanel(),
        });
}

// Handed to the screen entry as its layout function; each call builds a new tree.
Node heroesPicksLayout() {
    // The objective is attached to the finished tree, and the node is found by the name "Next".
    // That text has to match the name given to the button in heroesPicksParts, so rename both or
    // neither.
    Node picks = heroesPicksParts();
    // Picks done, the next button goes on into the match.
    ReportObjectiveAt(picks, "Next", DB::CEOMissionObjective::EVENT_PRESSET_CONTINUE_ROUNDS);
    return picks;
}

}  // namespace layout
