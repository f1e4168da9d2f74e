/*
 * Builds the node trees of the players screen, its gamer slots, the hero detail view and the strip
 * of team members. Small helpers make the parts from the inside out; bind ties a widget to a field
 * of a component placed on the widget itself or on a node around it, and the classes behind the
 * screen fill those fields later. Where several widgets are bound to one list field, their
 * building order gives the index the classes use, so the order of children matters. playersLayout
 * joins the four tab pages in one stack, and heroesPage takes the result of heroDetailLayout as a
 * template to be copied.
 */
#include "ui/club/players/players_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/players/players_draggable.h"
#include "ui/club/players/players_heroes.h"
#include "ui/club/players/players_level_up.h"
#include "ui/club/players/players_line_up.h"
#include "ui/club/players/players_rows.h"
#include "ui/club/players/players_sheet_strip.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/ui_console_pad_alignment.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/resource_picture.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Screen = ui::UICEOPlayers;
using LineUp = ui::UICEOPlayersAlineacion;
using Box = ui::UICEOPlayersDraggable;
using Card = ui::UICEOCommonGamerAvatarBox;

// The toolkit's row container; a name the row templates do not hide.
inline auto Row_(std::string name, std::vector<Node> children) {
    // In rowCard the template parameter is itself called Row and hides the toolkit's function, so
    // the qualified call has to be made out here.
    return toolkit::Row(std::move(name), std::move(children));
}

namespace {

// Together with kSlotHeight this is the size of a starter's slot and of a bench slot alike. The
// box inside stretches to it, so a change here resizes both columns of the line-up.
constexpr float kSlotWidth = 310;
// The gamer's panel beside the line-up: its heroes' cells hold a hero's and its skills' longer
// names whole, in Spanish too.
constexpr float kHeroCellWidth = 300;
// Two hero cells of 300 take 600 of this width. With cells wider than 320, two of them would no
// longer fit side by side.
constexpr float kLevelUpWidth = 640;
// The 92 high portrait with its padding of 8 above and below takes 108 of this; the texts beside
// it share the same height.
constexpr float kSlotHeight = 132;

// The box lies over its slot on its own, free to follow the pointer.
Binding floatingInSlot() {
    // Works on the built object, where the components can be looked up, which is why this is a
    // binding and not a chain of settings on the node.
    return [](engine::GameObject& object) {
        auto* element = object.getComponent<engine::ui::LayoutElement>();
        if (!element) element = object.addComponent<engine::ui::LayoutElement>();
        // Keeps the slot's layout from placing the box, so that a position given while dragging is
        // not overwritten; stretch then makes the box fill the slot to begin with.
        element->ignoreLayout = true;
        engine::ui::rectTransformOf(object).stretch();
        // The box gets its references from its own object and from its parent, the slot it is
        // built in. These three fields are not bound in the tree, so without this step they would
        // stay empty.
        if (auto* box = object.getComponent<Box>()) {
            box->canvasGroup = engine::Ref(object.getComponent<engine::ui::CanvasGroup>());
            box->thisGamerBox = engine::Ref(object.getComponent<Card>());
            if (object.transform().parent())
                box->parent = engine::Ref(&object.transform().parent()->gameObject());
        }
        return true;
    };
}

// A figure of the line-up's team with its caption, the names the match preview gives them.
Node teamStat(const char* key, const char* name,
              engine::Ref<engine::ui::Text> ui::UICEOInfoMatchTeam::*field) {
    // The key serves as the row's name and as the caption's text key. The caption takes the free
    // width, which pushes the figure to the right edge and lines up the figures of the five rows.
    return Row(key, {Label(key).font(20).color(palette::muted).flex(1, 0),
                     Value(name, 20).bold().bind(field)})
        .spacing(8);
}

// A bare coloured area that starts hidden; showing the object bound to the field is enough to turn
// the effect on.
Node effect(const char* name, engine::Ref<engine::GameObject> Box::*field, engine::Color color) {
    return StartsHidden(Stack(name, {}).color(color).bind(field));
}

// Makes one draggable gamer box. The widgets in the body bind to Card, which sits on the box
// itself, so the same object carries the drag behaviour, the pad shortcuts and the gamer's data.
Node gamerBox() {
    Node body =
        Row("Body",
            {
                Stack("Portrait",
                      {
                          Image("Avatar").size(88, 88).bind(&Card::avatarImage),
                          Image("Captain")
                              .size(28, 28)
                              .anchor(Edge::TopLeft)
                              .bind(&Card::capitainImage),
                      })
                    .size(92, 92),
                Column(
                    "Texts",
                    {
                        Value("Nick", 24).bold().fit(TextFit::Ellipsis).bind(&Card::nameText),
                        Row("Position",
                            {
                                Image("Position Icon").size(28, 28).bind(&Card::rolImage),
                                Value("Position", 18)
                                    .flex(1, 0)
                                    .fit(TextFit::Ellipsis)
                                    .color(palette::muted)
                                    .bind(&Card::rolText),
                            })
                            .spacing(6),
                        Row("Rating",
                            {
                                Image("Contract Role").size(28, 28).bind(&Card::contractRoleImage),
                                Value("Rating", 30).bold().bind(&Card::ratingText),
                            })
                            .spacing(6),
                        StartsHidden(
                            Row("Ban", {Image("Ban Icon").size(24, 24).bind(&Card::bannedImage),
                                        Value("Ban Left", 16)
                                            .fit(TextFit::Ellipsis)
                                            .bind(&Card::bannedRemainingText)})
                                .spacing(4)
                                .bind(&Card::BanBox)),
                    })
                    .spacing(2)
                    .flex(1, 0),
            })
            .spacing(8)
            .padding(8, 8);
    // The three effects come before the body in the stack, so the portrait and texts lie over them
    // and stay readable while an effect is on.
    Node box = Stack("Gamer Box",
                     {
                         effect("Highlight", &Box::highlightEffectGo, palette::button),
                         effect("Switch", &Box::switchEffectGo, palette::accent),
                         effect("Selected", &Box::selectedGO, engine::Color{0.3f, 0.5f, 0.8f, 1}),
                         std::move(body),
                     })
                   .color(palette::bar)
                   .with<Box>()
                   .with<engine::ui::Selectable>()
                   .with<engine::ui::CanvasGroup>()
                   .with<ui::ConsolePadBoxShortcuts>()
                   .with<Card>();
    // This binding looks up Box, CanvasGroup and Card on the object, so these have to stay among
    // the parts given to the box above.
    box.bindings.push_back(floatingInSlot());
    return box;
}

// The row's gamer: portrait, nick and rating.
template <class Row>
Node rowCard() {
    // Uses the same Card component as the line-up box but gives it just three widgets; its
    // position, captain and ban fields have none here. The row class passed as the argument must
    // have an avatarBox field.
    return Row_("Row Card",
                {Image("Avatar").size(56, 56).bind(&Card::avatarImage),
                 Value("Nick", 22).bold().width(180).fit(TextFit::Ellipsis).bind(&Card::nameText),
                 Value("Rating", 22).width(48).bind(&Card::ratingText)})
        .spacing(8)
        .with<Card>()
        .bind(&Row::avatarBox);
}

// One gamer's row in the skills tab. The children bind to R, which is put on the row at the end of
// the chain, and the row binds itself to the list of the tab's component, which playersLayout adds
// to the page.
Node skillRow(int index) {
    using R = ui::UICEOPlayersSkillsGamer;
    std::vector<Node> skills;
    // An amount and its button are made in the same turn, so index k in skillAmountTexts and in
    // skillButtons means the same skill. Making a button for some skills and not for others would
    // break that pairing.
    for (int k = 1; k <= 4; ++k)
        skills.push_back(Row_("Skill " + std::to_string(k),
                              {Value("Amount", 22).width(48).bind(&R::skillAmountTexts),
                               StartsHidden(Button("+").name("Up").unlocalized().size(36, 36).bind(
                                   &R::skillButtons))})
                             .spacing(4));
    // The last child starts hidden and carries the data box behind skillsBox. Its four texts are
    // other widgets than the amounts shown in the row.
    return Row_("Skills Gamer " + std::to_string(index),
                {rowCard<R>(), Row_("Skills", std::move(skills)).spacing(16),
                 Stack("Points",
                       {StartsHidden(
                            Stack("Effect", {}).color(palette::accent).bind(&R::pointsEffect)),
                        Value("Remaining", 22).bind(&R::remainingSkillPoints)})
                     .size(48, 36),
                 StartsHidden(
                     Row_("Skill Values",
                          {Value("Skill 1", 14).bind(&ui::UICEOCommonGamerDataBox::skill1Text),
                           Value("Skill 2", 14).bind(&ui::UICEOCommonGamerDataBox::skill2Text),
                           Value("Skill 3", 14).bind(&ui::UICEOCommonGamerDataBox::skill3Text),
                           Value("Skill 4", 14).bind(&ui::UICEOCommonGamerDataBox::skill4Text)})
                         .with<ui::UICEOCommonGamerDataBox>()
                         .bind(&R::skillsBox))})
        .spacing(16)
        .padding(10, 6)
        .color(palette::bar)
        .with<R>()
        .bind(&ui::UICEOPlayersSkills::gamerBoxes);
}

// The fixed widths for nick, rating and position name keep the columns of the five rows in line,
// however long a name is; longer ones end in an ellipsis. The warning stands last, so showing it
// moves nothing else.
Node positionRow(int index) {
    using R = ui::UICEOPlayersPositionsGamer;
    return Row_("Positions Gamer " + std::to_string(index),
                {rowCard<R>(), Image("Position Icon").size(32, 32).bind(&R::currentPositionIcon),
                 Value("Position", 22)
                     .width(220)
                     .fit(TextFit::Ellipsis)
                     .bind(&R::currentPositionText),
                 StartsHidden(Label("_ui_players_wrong_position")
                                  .name("Wrong Position")
                                  .font(18)
                                  .color(palette::accent)
                                  .bind(&R::wrongPositionGO))})
        .spacing(16)
        .padding(10, 6)
        .color(palette::bar)
        .with<R>()
        .bind(&ui::UICEOPlayersPositions::gamers);
}

// Builds five rows with the given function. The number passed on starts at 1 and goes into the
// object names, while the lists count from 0: "Skills Gamer 1" is entry 0 of gamerBoxes. The page
// has no component yet; its caller must add the tab class the rows bind to.
Node rowsPage(const char* name, Node (*row)(int)) {
    std::vector<Node> rows;
    for (int k = 1; k <= 5; ++k)
        rows.push_back(row(k));
    return Column(name, std::move(rows)).spacing(8).flex(1, 1);
}

// A tab wide enough for its longer Spanish name, with a clear gap before the next tab's box.
Node tabToggle(const char* key, engine::Ref<engine::ui::Toggle> Screen::*field) {
    // Four tabs of 250 with three gaps of 24 make a bar 1072 wide, which is the figure to watch
    // when adding a tab or widening one.
    return Toggle(key).height(44).width(250).bind(field);
}

// Fully transparent; used on the upper of two stacked bars so that it does not cover the lower
// one.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kGold{0.98f, 0.78f, 0.24f, 1};
// Shared by the maxed badge in a hero's slot and the mastery stars of the detail view, so both
// change together.
constexpr const char* kStarSprite = "HeroStars/sprite_domain_star";
// Slots per row, which may differ from the number of heroes of a position. The row fills as many
// as both allow; a sixth hero would have no slot here but could still be reached with the arrows
// of the detail view.
constexpr int kHeroSlots = 5;

// --- Level-up and captaincy panel ---

Node levelUpPanel() {
    using P = ui::UICEOPlayersLevelUp;
    // Card sits on this header row and not on the whole panel; the panel reaches it through
    // gamerBox. The nick, position and rating therefore follow from filling that one component.
    Node card =
        Row_("Panel Card",
             {
                 Image("Avatar").size(72, 72).bind(&Card::avatarImage),
                 Column("Names",
                        {
                            Value("Nick", 26).bold().fit(TextFit::Ellipsis).bind(&Card::nameText),
                            Row_("Position",
                                 {Image("Position Icon").size(24, 24).bind(&Card::rolImage),
                                  Value("Position", 18)
                                      .flex(1, 0)
                                      .fit(TextFit::Ellipsis)
                                      .color(palette::muted)
                                      .bind(&Card::rolText)})
                                .spacing(6),
                        })
                     .spacing(2)
                     .flex(1, 0),
                 Value("Rating", 36).bold().bind(&Card::ratingText),
             })
            .spacing(10)
            .with<Card>()
            .bind(&P::gamerBox);
    // The bar is built with a range of 0 to 100, while the points stand beside it as a plain
    // number of their own.
    Node experience =
        Row_(
            "Experience",
            {
                Label("_ui_players_skill_xp").font(18).color(palette::muted),
                displayBar(Meter("Skill Xp").height(14).flex(1, 0).bind(&P::skillXpSlider), 0, 100),
                Label("_ui_players_skill_points").font(18).color(palette::muted),
                Value("Skill Points", 24).bold().width(40).bind(&P::skillPointsText),
            })
            .spacing(8);
    // The notice is the second child of the stack, so it lies over the hero cells. Its black at
    // 0.7 opacity leaves them dimly visible, and it starts hidden, so the heroes are open until
    // the panel shows it.
    Node heroes =
        Stack("Heroes",
              {gamerHeroesBoxLayout(4, 2).cells(kHeroCellWidth, 112, 2).bind(&P::heroesBox),
               StartsHidden(Column("Blocked", {Label("_ui_players_heroes_blocked")
                                                   .font(20)
                                                   .fit(TextFit::Wrap)
                                                   .textAlign(engine::ui::HorizontalAlign::Center)})
                                .align(Align::Center)
                                .padding(24)
                                .color(engine::Color{0, 0, 0, 0.7f})
                                .bind(&P::heroUpgradeBlockingPanel))});
    // Makes one caption per talent state, with the key as both text and name. The three start
    // hidden and are separate objects, so the class that shows one has to hide the other two.
    auto state = [](const char* key, engine::Ref<engine::GameObject> P::*field, engine::Color c) {
        return StartsHidden(Label(key).name(key).font(18).bold().color(c).bind(field));
    };
    // The captaincy part: the gamer's role, the talent with its description, its state and its
    // cooldown. The button is wrapped twice, as the inner call returns a node the outer one can
    // take, so the same button is tied to both objectives. The five widgets of the cooldown row
    // start hidden, which leaves the row empty until the panel picks those that fit the talent's
    // state.
    Node captain =
        Column(
            "Captain",
            {
                Row_("Role",
                     {
                         Image("Role Icon").size(32, 32).bind(&P::roleTypeImage),
                         Value("Role", 22).bold().flex(1, 0).bind(&P::roleTypeText),
                         ReportsObjective(
                             ReportsObjective(Button("_ui_players_set_captain")
                                                  .name("Set Captain")
                                                  .height(44)
                                                  .bind(&P::setCapitainButton),
                                              DB::CEOMissionObjective::EVENT_CAPTAIN_SELECTED),
                             DB::CEOMissionObjective::EVENT_ASSIGN_CAPTAIN),
                     })
                    .spacing(8),
                Value("Talent", 20)
                    .bold()
                    .fit(TextFit::Ellipsis)
                    .bind(&P::captainSkillTypeTitleText),
                Value("Talent Description", 16)
                    .fit(TextFit::Wrap)
                    .color(palette::muted)
                    .bind(&P::captainSkillTypeDescriptionText),
                Row_("Talent State",
                     {
                         state("_ui_players_talent_active", &P::skillStateActive,
                               engine::Color{0.4f, 0.85f, 0.45f, 1}),
                         state("_ui_players_talent_cooldown", &P::skillStateCooldown, kGold),
                         state("_ui_players_talent_inactive", &P::skillStateInactive,
                               palette::muted),
                     })
                    .spacing(8),
                Row_("Cooldown",
                     {
                         StartsHidden(displayBar(Meter("Cooldown")
                                                     .height(14)
                                                     .flex(1, 0)
                                                     .bind(&P::captainSkillCooldownRemainingSlider),
                                                 0, 100)),
                         StartsHidden(Label("_ui_players_talent_left")
                                          .name("Remaining Time")
                                          .font(18)
                                          .color(palette::muted)
                                          .bind(&P::captainSkillCooldownRemainingTimeText)),
                         StartsHidden(Value("Remaining Number", 20)
                                          .bold()
                                          .bind(&P::captainSkillCooldownRemainingNumberText)),
                         StartsHidden(Value("Remaining Unit", 18)
                                          .bind(&P::captainSkillCooldownRemainingText)),
                         StartsHidden(Label("_ui_players_talent_ready")
                                          .name("Ready")
                                          .font(18)
                                          .color(kGold)
                                          .bind(&P::captainSkillCooldownReady)),
                     })
                    .spacing(8),
            })
            .spacing(6)
            .padding(12, 10)
            .color(palette::bar);
    // The parts above bind to P, and P is put on the column that holds them, so a part moved out
    // of this column would lose its target. The whole panel starts hidden and is bound to the
    // line-up, which decides when it is shown.
    return StartsHidden(Column("Level Up", {std::move(card), std::move(experience),
                                            gamerDataBoxLayout().bind(&P::skillsBox),
                                            std::move(heroes), std::move(captain)})
                            .spacing(10)
                            .width(kLevelUpWidth)
                            .with<P>()
                            .bind(&LineUp::levelUpPanel));
}

// --- Heroes tab ---

Node heroSlot(int index) {
    using R = ui::UICEOPlayersHeroesGamer;
    // Two bars on top of each other with the same range, the maximum mastery level of 5. Row::Init
    // sets the lower one to 0 and the upper one to the gamer's level, so after it the upper bar
    // alone shows a value.
    Node level = Stack("Level",
                       {
                           displayBar(Meter("Before").bind(&R::preHeroLevelSlider), 0, 5),
                           displayBar(Meter("Level").color(kClear).bind(&R::heroLevelSlider), 0, 5),
                       })
                     .height(8);
    // The whole cell is the toggle, with portrait, name, role and level as its content. Row::Init
    // joins the widget lists by slot index, so a slot needs one widget for every list: if slot 2
    // had no role name, entry 1 of heroRoleNames would belong to slot 3 and the later names would
    // be off by one.
    return Toggle("")
        .name("Hero " + std::to_string(index))
        .unlocalized()
        .font(12)
        .width(140)
        .bind(&R::selectHeroButtons)
        .contains(
            {Column("Hero",
                    {
                        Row_("Portrait Row",
                             {Stack("Portrait",
                                    {
                                        Image("Portrait").size(44, 44).bind(&R::heroPortraits),
                                        StartsHidden(Stack("Level Up Effect", {})
                                                         .color(engine::Color{1, 1, 1, 0.3f})
                                                         .bind(&R::heroLevelUpEffect)),
                                    })
                                  .size(44, 44),
                              StartsHidden(Node(
                                  Part<engine::GameObject, engine::ui::RectTransform,
                                       engine::ui::Image>(ResourcePicture("Maxed", kStarSprite, 20))
                                      .bind(&R::maxedImages))),
                              Space().flex(1, 0)})
                            .spacing(4),
                        Value("Name", 15).bold().fit(TextFit::Ellipsis).bind(&R::heroNames),
                        Row_("Role", {Image("Role Icon").size(16, 16).bind(&R::heroRoleIcons),
                                      Value("Role", 12)
                                          .flex(1, 0)
                                          .fit(TextFit::Ellipsis)
                                          .color(palette::muted)
                                          .bind(&R::heroRoleNames)})
                            .spacing(4),
                        std::move(level),
                        Value("Experience", 13).color(palette::muted).bind(&R::heroExpTexts),
                    })
                 .spacing(2)
                 .flex(1, 0)});
}

// One starter's row. Across it take 260 for the gamer, at least 110 for the switch button, 5 x 140
// + 4 x 6 = 724 for the slots and two gaps of 12, which is 1118 before the padding.
Node heroRow(int index) {
    using R = ui::UICEOPlayersHeroesGamer;
    std::vector<Node> skills;
    // Four texts, matching the four skills Row::Init writes; their order from left to right is the
    // skill index from 0 to 3.
    for (int k = 1; k <= 4; ++k)
        skills.push_back(
            Value("Skill " + std::to_string(k), 18).width(44).bind(&R::skillAmountTexts));
    std::vector<Node> slots;
    // The order of the slots sets the index their toggles report, and with it the hero that a
    // click selects.
    for (int k = 1; k <= kHeroSlots; ++k)
        slots.push_back(heroSlot(k));
    return Row_("Heroes Gamer " + std::to_string(index),
                {
                    Column("Gamer", {rowCard<R>(), Row_("Skills", std::move(skills)).spacing(6),
                                     StartsHidden(Label("_ui_players_skill_points_available")
                                                      .name("Skill Points")
                                                      .font(14)
                                                      .color(palette::accent)
                                                      .bind(&R::skillPointsAvailable))})
                        .spacing(4)
                        .width(260),
                    Button("_ui_players_hero_switch")
                        .name("Switch")
                        .min(110, 40)
                        .height(44)
                        .bind(&R::GamerSwitchButton),
                    Row_("Hero Slots", std::move(slots)).spacing(6),
                })
        .spacing(12)
        .padding(10, 6)
        .height(168)
        .color(palette::bar)
        .with<R>()
        .bind(&ui::UICEOPlayersHeroes::gamers);
}

Node heroesPage() {
    using T = ui::UICEOPlayersHeroes;
    std::vector<Node> rows;
    // Tab::Init gives starter k to row k, so the order of these rows is the order in which the
    // starters are listed.
    for (int k = 1; k <= 5; ++k)
        rows.push_back(heroRow(k));
    // The detail layout binds to fields of UICEOPlayersHeroPanel but does not carry that
    // component, so it is added here. Without it, Tab::Init would find no panel in the copy it
    // makes and a click on a hero would do nothing.
    Node embedded =
        Node(Part<engine::GameObject>(heroDetailLayout()).with<ui::UICEOPlayersHeroPanel>());
    // The detail view is handed over as a template and not as a child. The 540 wide area on the
    // right starts empty and keeps its width; Tab::Init later puts the copy under it through
    // heroPanelParent.
    return Row("Heroes",
               {
                   Column("Hero Rows", std::move(rows)).spacing(8).flex(1, 1),
                   Stack("Hero Detail", {}).width(540).bind(&T::heroPanelParent),
               })
        .spacing(16)
        .flex(1, 1)
        .with<T>()
        .copies(&T::heroPanelTemplate, std::move(embedded))
        .bind(&Screen::uiHeroes);
}

}  // namespace

// The slot has a fixed size and the box takes no part in its layout, so the columns keep their
// shape while a box is dragged away. The box must stay the first child, as playersLayout picks it
// up from there.
Node playersGamerSlotLayout(const std::string& name) {
    return Stack(name, {gamerBox()}).size(kSlotWidth, kSlotHeight);
}

Node playersLayout() {
    // Makes a starter's slot and binds the Card of the box in it to a field of the line-up, so
    // callers name the field and not the box.
    auto slot = [](const char* name, engine::Ref<Card> LineUp::*field) -> Node {
        Node node = playersGamerSlotLayout(name);
        // The finished box is moved out, wrapped as a Part that names its component types so that
        // bind can be applied, and put back in the same place. The child is empty between the move
        // and the assignment, so nothing may read it there.
        node.children.front() = Node(Part<engine::GameObject, engine::ui::RectTransform, Card>(
                                         std::move(node.children.front()))
                                         .bind(field));
        return node;
    };
    std::vector<Node> bench;
    // Unlike the starters, who have a field each, the five bench boxes go into one list; the order
    // from top to bottom is their index, so "Bench 1" is entry 0.
    for (int k = 1; k <= 5; ++k) {
        Node node = playersGamerSlotLayout("Bench " + std::to_string(k));
        node.children.front() = Node(Part<engine::GameObject, engine::ui::RectTransform, Card>(
                                         std::move(node.children.front()))
                                         .bind(&LineUp::suplentBoxList));
        bench.push_back(std::move(node));
    }
    // Each slot names its own field, so the order here is for display, and moving a line does not
    // change which position a box stands for.
    Node mainTeam = Column("Main Team",
                           {
                               slot("Top", &LineUp::topGamerBox),
                               slot("Mid", &LineUp::midGamerBox),
                               slot("Bot Carry", &LineUp::adcGamerBox),
                               slot("Jungler", &LineUp::jungleGamerBox),
                               slot("Support", &LineUp::supportGamerBox),
                           })
                        .spacing(8);
    // The boxes have an inner column of their own, so that the caption keeps a gap of 6 to them
    // while they stand 8 apart like the starters beside them.
    Node benchColumn = Column("Bench", {Label("_ui_players_bench").font(22).color(palette::muted),
                                        Column("Bench Boxes", std::move(bench)).spacing(8)})
                           .spacing(6);
    // The group component sits on the row that holds starters and bench, so it spans the pad
    // shortcuts of all ten boxes.
    Node boxes = Row("Boxes", {std::move(mainTeam), std::move(benchColumn)})
                     .spacing(24)
                     .with<ui::ConsolePadBoxShortcutsGroup>();
    // The team's figures bind to UICEOInfoMatchTeam, which therefore sits on the inner column and
    // not on the side column. The warning and the next button bind to the line-up further out and
    // start hidden.
    Node side =
        Column(
            "Side",
            {
                Column("Team Stats",
                       {
                           teamStat("_ui_info_match_hero_attack", "Attack",
                                    &ui::UICEOInfoMatchTeam::attack_heroe),
                           teamStat("_ui_info_match_hero_defense", "Defense",
                                    &ui::UICEOInfoMatchTeam::defense_heroe),
                           teamStat("_ui_info_match_core_attack", "Nexus Damage",
                                    &ui::UICEOInfoMatchTeam::nexus_damage),
                           teamStat("_ui_info_match_core_defense", "Nexus Defense",
                                    &ui::UICEOInfoMatchTeam::nexus_defense),
                           teamStat("_ui_info_match_initiative", "Initiative",
                                    &ui::UICEOInfoMatchTeam::iniciative),
                       })
                    .spacing(4)
                    .padding(12, 8)
                    .color(palette::bar)
                    .with<ui::UICEOInfoMatchTeam>()
                    .bind(&LineUp::teamStats),
                StartsHidden(Label("_ui_players_banned_warning")
                                 .name("Banned Warning")
                                 .font(20)
                                 .fit(TextFit::Wrap)
                                 .color(palette::accent)
                                 .bind(&LineUp::gamerBannedWarningGO)),
                StartsHidden(
                    Button("_ui_players_next").name("Next").height(52).bind(&LineUp::nextButton)),
            })
            .spacing(12)
            .width(320);
    // The drop zone comes first, so it lies behind the boxes and covers the page around them; its
    // opacity of 0.01 makes it practically invisible. With the level-up panel shown, the columns
    // take 310 + 24 + 310 = 644 for the boxes, 640 for the panel and 320 for the side, with two
    // gaps of 24: 1652 in all.
    Node lineUp =
        Stack("Line-up",
              {
                  StartsHidden(Stack("Drop Zone", {})
                                   .color(engine::Color{0, 0, 0, 0.01f})
                                   .with<ui::UICEOPlayersDropZone>()
                                   .bind(&LineUp::dropZone)),
                  Row("Columns", {std::move(boxes), levelUpPanel(), std::move(side)}).spacing(24),
              })
            .flex(1, 1)
            .with<ui::UIConsolePadAlignment>()
            .with<LineUp>()
            .bind(&Screen::uiAlineacion);
    // The pages share one area, and the three besides the line-up start hidden, so the screen
    // begins with the line-up. Tabs and pages are bound to separate fields of Screen; their
    // matching order here does not link them. A page's tab component is added around its rows,
    // which need it for their own bindings.
    return Column(
               "Players",
               {
                   Row("Tabs",
                       {
                           ReportsObjective(
                               tabToggle("_ui_players_tab_lineup", &Screen::alineacionToggle),
                               DB::CEOMissionObjective::EVENT_OPEN_LINEUP),
                           tabToggle("_ui_players_tab_skills", &Screen::skillsToggle),
                           tabToggle("_ui_players_tab_heroes", &Screen::heroesToggle),
                           tabToggle("_ui_players_tab_positions", &Screen::positionsToggle),
                       })
                       .spacing(24),
                   Stack(
                       "Pages",
                       {
                           std::move(lineUp),
                           StartsHidden(Node(Part<engine::GameObject>(rowsPage("Skills", skillRow))
                                                 .with<ui::UICEOPlayersSkills>()
                                                 .bind(&Screen::uiSkills))),
                           StartsHidden(heroesPage()),
                           StartsHidden(
                               Node(Part<engine::GameObject>(rowsPage("Positions", positionRow))
                                        .with<ui::UICEOPlayersPositions>()
                                        .bind(&Screen::uiPositions))),
                       })
                       .flex(1, 1),
               })
        .spacing(12)
        .padding(24, 16);
}

// Returns the view without the panel component its bindings refer to; whoever uses the layout must
// add UICEOPlayersHeroPanel to it, as heroesPage does.
Node heroDetailLayout() {
    using H = ui::UICEOPlayersHeroPanel;
    using TextField = engine::Ref<engine::ui::Text> H::*;
    std::vector<Node> stars;
    // The stars go into the list from left to right, and SetSliderValues shows the first ones up
    // to the gamer's level. They start hidden, so nothing looks earned before the panel is filled.
    for (int k = 1; k <= 5; ++k)
        stars.push_back(StartsHidden(
            Node(Part<engine::GameObject, engine::ui::RectTransform, engine::ui::Image>(
                     ResourcePicture("Star " + std::to_string(k), kStarSprite, 30))
                     .bind(&H::domainStarsGOList))));
    // One line of the stats table: a caption and the three panel fields for its figures. The
    // fields are pointers to members, so one loop can bind the four lines.
    struct Stat {
        const char* key;
        TextField base, bonus, total;
    };
    // The numbers follow the panel's order of hero attack, hero defense, nexus attack and nexus
    // defense. SetStats writes by number, so a caption on the wrong line would head another
    // value's figures.
    const Stat stats[] = {
        {"_ui_gamer_skill_01", &H::statsBase1, &H::statsBonus1, &H::statsTotal1},
        {"_ui_gamer_skill_02", &H::statsBase2, &H::statsBonus2, &H::statsTotal2},
        {"_ui_gamer_skill_03", &H::statsBase3, &H::statsBonus3, &H::statsTotal3},
        {"_ui_gamer_skill_04", &H::statsBase4, &H::statsBonus4, &H::statsTotal4},
    };
    // Gives headings and figures the same width and right alignment, which is what makes the
    // columns line up. In the tab's 540 wide area, 500 remain inside the padding of 20 and 484
    // inside that of the table; three cells of 90 and three gaps of 8 leave 190 for a stat's
    // caption.
    auto cell = [](Node node) {
        Node out = std::move(node);
        out.width = 90;
        out.textAlign = engine::ui::HorizontalAlign::Right;
        return out;
    };
    // The list starts with the heading, where an empty space takes the flexible width that the
    // caption has in the lines below, so the headings stand over their figures.
    std::vector<Node> rows{
        Row("Stats Header",
            {Space().flex(1, 0), cell(Label("_ui_hero_detail_base").font(16).color(palette::muted)),
             cell(Label("_ui_hero_detail_bonus").font(16).color(palette::muted)),
             cell(Label("_ui_hero_detail_total").font(16).color(palette::muted))})
            .spacing(8)};
    for (const Stat& stat : stats)
        rows.push_back(
            Row(stat.key,
                {Label(stat.key).font(20).flex(1, 0), cell(Value("Base", 22).bind(stat.base)),
                 cell(Value("Bonus", 20).color(palette::muted).bind(stat.bonus)),
                 cell(Value("Total", 24).bold().bind(stat.total))})
                .spacing(8));
    // Makes the block of one skill. The texts take the width beside the icon and the description
    // wraps, so a longer description makes the block higher instead of wider.
    auto skill = [](const char* name, engine::Ref<engine::ui::Image> H::*icon, TextField title,
                    TextField description) {
        return Row(name, {Image("Icon").size(48, 48).bind(icon),
                          Column("Texts",
                                 {Value("Name", 20).bold().bind(title), Value("Description", 16)
                                                                            .fit(TextFit::Wrap)
                                                                            .color(palette::muted)
                                                                            .bind(description)})
                              .spacing(2)
                              .flex(1, 0)})
            .spacing(10)
            .padding(8)
            .color(palette::bar);
    };
    // The bar's range of 0 to 5 has to agree with the five stars above it, as both show the same
    // mastery level. The star bonus is a list field with a single text in it here; the panel
    // writes the same bonus to each entry, so further texts can be bound without a change there.
    return Column(
               "Hero Info",
               {
                   Row("Header",
                       {Image("Hero Icon").size(112, 112).bind(&H::heroIconImage),
                        Column(
                            "Texts",
                            {Value("Name", 32).bold().fit(TextFit::Ellipsis).bind(&H::heroNameText),
                             Value("Lore", 16)
                                 .fit(TextFit::Wrap)
                                 .color(palette::muted)
                                 .bind(&H::heroLore)})
                            .spacing(6)
                            .flex(1, 0)})
                       .spacing(16),
                   Row("Domain", {Label("_ui_hero_detail_domain").font(18).color(palette::muted),
                                  Row("Stars", std::move(stars)).spacing(2),
                                  Value("Star Bonus", 18).color(kGold).bind(&H::bonusStatsTexts)})
                       .spacing(10),
                   Row("Domain Bar",
                       {displayBar(Meter("Domain").height(12).flex(1, 0).bind(&H::expSlider), 0, 5),
                        Image("Skill 1").size(24, 24).bind(&H::sliderSkill1Image),
                        Image("Skill 2").size(24, 24).bind(&H::sliderSkill2Image)})
                       .spacing(8),
                   Column("Stats", std::move(rows)).spacing(4).padding(8).color(palette::bar),
                   skill("Skill 1", &H::heroSkill1Image, &H::heroSkill1Name, &H::heroSkill1Desc),
                   skill("Skill 2", &H::heroSkill2Image, &H::heroSkill2Name, &H::heroSkill2Desc),
                   Row("Buttons",
                       {Button("<")
                            .name("Previous")
                            .unlocalized()
                            .size(56, 48)
                            .bind(&H::previousHeroButton),
                        Space().flex(1, 0),
                        Button("_ui_hero_detail_back").name("Back").height(48).bind(&H::backButton),
                        Space().flex(1, 0),
                        Button(">").name("Next").unlocalized().size(56, 48).bind(
                            &H::nextHeroButton)})
                       .spacing(8),
               })
        .spacing(12)
        .padding(20)
        .color(palette::panel);
}

// Builds a column of member buttons, as many as the caller asks for; with 0 or less the strip is
// empty. Five members take 5 x 96 + 4 x 8 = 512 in height before the padding.
Node playersSheetStripLayout(int slots) {
    using Strip = ui::UICEOPlayersInfoFullScreen_PanelPlayers;
    using Slot = ui::UICEOPlayersInfoFullScreen_Player;
    std::vector<Node> members;
    // The button is bound twice: to the playerButton field of the Slot on its own object, and to
    // the strip's list, where member 1 becomes entry 0. The selection mark is a hidden bar 6 high
    // at the bottom edge, so showing it does not move the avatar.
    for (int k = 1; k <= slots; ++k)
        members.push_back(Button("")
                              .name("Member " + std::to_string(k))
                              .unlocalized()
                              .size(96, 96)
                              .contains({Image("Avatar").size(84, 84).bind(&Slot::avatarImage),
                                         StartsHidden(Stack("Selected", {})
                                                          .anchor(Edge::Bottom)
                                                          .height(6)
                                                          .color(palette::accent)
                                                          .bind(&Slot::selected))})
                              .with<Slot>()
                              .bind(&Slot::playerButton)
                              .bind(&Strip::teamMembers));
    // Strip is put on the column around the buttons, which is where their binding to teamMembers
    // finds it.
    return Column("Team Players", std::move(members)).spacing(8).padding(8).with<Strip>();
}

}  // namespace layout
