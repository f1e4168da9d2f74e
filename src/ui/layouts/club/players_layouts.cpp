/*
 * Describes the roster screen: a row of tab toggles over a stack of pages that share one area. The
 * line-up page holds ten draggable gamer boxes, five positions and five bench places, each lying
 * in a slot of fixed size; the skills and positions pages repeat one row template five times. Each
 * page carries its own component, and the nodes inside bind to it or to a component on a nearer
 * node. The screen's own component is bound to but not added here. Helpers return plain nodes, so
 * playersLayout wraps them in a Part again where it needs one more component or binding.
 */
#include "ui/layouts/club/players_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/club/match/info_match.h"
#include "ui/club/players/players_draggable.h"
#include "ui/club/players/players_level_up.h"
#include "ui/club/players/players_line_up.h"
#include "ui/club/players/players_rows.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/ui_console_pad_alignment.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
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
    // In rowCard the template parameter is itself called Row, so a plain Row(...) there would name
    // the component type instead of the toolkit function.
    return toolkit::Row(std::move(name), std::move(children));
}

namespace {

// Size of the slot, not of the box: the box has no size of its own and stretches over the slot, so
// these two numbers set both.
constexpr float kSlotWidth = 260;
constexpr float kSlotHeight = 132;

// The box lies over its slot on its own, free to follow the pointer.
Binding floatingInSlot() {
    // Runs on the built object and needs Box, CanvasGroup and Card to be on it already, since it
    // looks them up and stores references to them. If Box is missing, only the layout part takes
    // effect.
    return [](engine::GameObject& object) {
        auto* element = object.getComponent<engine::ui::LayoutElement>();
        if (!element) element = object.addComponent<engine::ui::LayoutElement>();
        // Takes the box out of its parent's automatic layout; otherwise a layout pass could put it
        // back in place while it is being dragged. An existing LayoutElement is reused, so there
        // is no second one with different settings.
        element->ignoreLayout = true;
        engine::ui::rectTransformOf(object).stretch();
        if (auto* box = object.getComponent<Box>()) {
            box->canvasGroup = engine::Ref(object.getComponent<engine::ui::CanvasGroup>());
            box->thisGamerBox = engine::Ref(object.getComponent<Card>());
            // Records the slot the box is built in as its parent. A box built without a parent
            // leaves the field as it was.
            if (object.transform().parent())
                box->parent = engine::Ref(&object.transform().parent()->gameObject());
        }
        return true;
    };
}

// Makes a coloured overlay that is hidden until the box turns it on through the bound field. It
// holds no content, so several of them can share the same stack.
Node effect(const char* name, engine::Ref<engine::GameObject> Box::*field, engine::Color color) {
    return StartsHidden(Stack(name, {}).color(color).bind(field));
}

// Builds the full gamer card. Box and Card sit on the same root object: drag effects bind to Box,
// while portrait, nick, position, rating and ban bind to Card. The ban row starts hidden, so a
// gamer without a ban shows no empty icon.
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
    // Order matters in this stack: the three effects come before the body, so the card's portrait
    // and texts are drawn over them and stay readable while an effect is on.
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
    // Added after the with calls above, because the binding looks up the components they attach.
    box.bindings.push_back(floatingInSlot());
    return box;
}

// The row's gamer: portrait, nick and rating.
template <class Row>
Node rowCard() {
    // A smaller card that fills only avatar, nick and rating; the other Card fields, such as
    // rolImage or BanBox, stay unbound in these rows. Any type given as Row needs an avatarBox
    // field that can refer to a Card.
    return Row_("Row Card",
                {Image("Avatar").size(56, 56).bind(&Card::avatarImage),
                 Value("Nick", 22).bold().width(180).fit(TextFit::Ellipsis).bind(&Card::nameText),
                 Value("Rating", 22).width(48).bind(&Card::ratingText)})
        .spacing(8)
        .with<Card>()
        .bind(&Row::avatarBox);
}

// The index is used only in the node's name.
Node skillRow(int index) {
    using R = ui::UICEOPlayersSkillsGamer;
    std::vector<Node> skills;
    // Each pass binds one amount text and one button, so skillAmountTexts and skillButtons get
    // four entries each and stay in step. Adding a control to one without the other would break
    // that pairing.
    for (int k = 1; k <= 4; ++k)
        skills.push_back(Row_("Skill " + std::to_string(k),
                              {Value("Amount", 22).width(48).bind(&R::skillAmountTexts),
                               StartsHidden(Button("+").name("Up").unlocalized().size(36, 36).bind(
                                   &R::skillButtons))})
                             .spacing(4));
    // The hidden "Skill Values" row has its own UICEOCommonGamerDataBox, and its four texts belong
    // to that component, not to R. R reaches them only through skillsBox. The points effect also
    // starts hidden and lies under the number of remaining points.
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

// Carries one UICEOPlayersPositionsGamer per row and adds it to the page's gamers field. The
// wrong-position label starts hidden, so a row shows no warning until its component turns it on.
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

// Takes the row template as a function and calls it with 1 to 5, so skillRow yields "Skills Gamer
// 1" to "Skills Gamer 5". The rows are bound to a field of the page's component, which the caller
// has to add to the returned column.
Node rowsPage(const char* name, Node (*row)(int)) {
    std::vector<Node> rows;
    for (int k = 1; k <= 5; ++k)
        rows.push_back(row(k));
    return Column(name, std::move(rows)).spacing(8).flex(1, 1);
}

// The key is the toggle's text, and the field is the screen member that will refer to it. A fixed
// width keeps the tabs equal whatever the length of their texts.
Node tabToggle(const char* key, engine::Ref<engine::ui::Toggle> Screen::*field) {
    return Toggle(key).height(44).width(220).bind(field);
}

Node notBuiltPage(const char* name) {
    return Column(name, {Label("_ui_players_not_built").font(28).color(palette::muted)})
        .align(Align::Center)
        .flex(1, 1);
}

}  // namespace

// The gamer box must remain the first child, because playersLayout reaches it through
// children.front() to add a binding.
Node playersGamerSlotLayout(const std::string& name) {
    return Stack(name, {gamerBox()}).size(kSlotWidth, kSlotHeight);
}

Node playersLayout() {
    // Takes the box out of its slot, adds the binding for one position and puts it back in the
    // same place. The slot layout returns a plain Node, so it is wrapped in a Part that lists
    // Card, which lets bind accept a field referring to a Card. The binding belongs on the box,
    // not on the slot, since the box is the object with the Card.
    auto slot = [](const char* name, engine::Ref<Card> LineUp::*field) -> Node {
        Node node = playersGamerSlotLayout(name);
        node.children.front() = Node(Part<engine::GameObject, engine::ui::RectTransform, Card>(
                                         std::move(node.children.front()))
                                         .bind(field));
        return node;
    };
    std::vector<Node> bench;
    // Same wrapping as for the positions, but all five boxes go into the one field suplentBoxList
    // instead of a field each.
    for (int k = 1; k <= 5; ++k) {
        Node node = playersGamerSlotLayout("Bench " + std::to_string(k));
        node.children.front() = Node(Part<engine::GameObject, engine::ui::RectTransform, Card>(
                                         std::move(node.children.front()))
                                         .bind(&LineUp::suplentBoxList));
        bench.push_back(std::move(node));
    }
    // Every position is tied to its own field, so changing the order of these entries changes only
    // where the boxes appear, not which gamer field they fill.
    Node mainTeam = Column("Main Team",
                           {
                               slot("Top", &LineUp::topGamerBox),
                               slot("Mid", &LineUp::midGamerBox),
                               slot("Bot Carry", &LineUp::adcGamerBox),
                               slot("Jungler", &LineUp::jungleGamerBox),
                               slot("Support", &LineUp::supportGamerBox),
                           })
                        .spacing(8);
    Node benchColumn = Column("Bench", {Label("_ui_players_bench").font(22).color(palette::muted),
                                        Column("Bench Boxes", std::move(bench)).spacing(8)})
                           .spacing(6);
    // The shortcuts group sits on the row around both columns, so that the ten boxes, each with
    // its own ConsolePadBoxShortcuts, are all below it.
    Node boxes = Row("Boxes", {std::move(mainTeam), std::move(benchColumn)})
                     .spacing(24)
                     .with<ui::ConsolePadBoxShortcutsGroup>();
    // The level-up column has no children here, only its component, and takes up the spare height.
    // The statistics bind to the UICEOInfoMatchTeam on their own column, which the line-up reaches
    // through teamStats. The ban warning and the Next button start hidden and wait for the line-up
    // to show them.
    Node side =
        Column(
            "Side",
            {
                Column("Level Up", {})
                    .flex(1, 1)
                    .with<ui::UICEOPlayersLevelUp>()
                    .bind(&LineUp::levelUpPanel),
                Column("Team Stats",
                       {
                           Value("Attack", 20).bind(&ui::UICEOInfoMatchTeam::attack_heroe),
                           Value("Defense", 20).bind(&ui::UICEOInfoMatchTeam::defense_heroe),
                           Value("Nexus Damage", 20).bind(&ui::UICEOInfoMatchTeam::nexus_damage),
                           Value("Nexus Defense", 20).bind(&ui::UICEOInfoMatchTeam::nexus_defense),
                           Value("Initiative", 20).bind(&ui::UICEOInfoMatchTeam::iniciative),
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
            .width(420);
    // LineUp is added on this stack, and the LineUp fields bound in the columns above refer to it,
    // so those columns have to stay inside. The drop zone comes first and therefore lies under the
    // boxes; it starts hidden and, with an alpha of 0.01, is barely visible even when active.
    Node lineUp = Stack("Line-up",
                        {
                            StartsHidden(Stack("Drop Zone", {})
                                             .color(engine::Color{0, 0, 0, 0.01f})
                                             .with<ui::UICEOPlayersDropZone>()
                                             .bind(&LineUp::dropZone)),
                            Row("Columns", {std::move(boxes), std::move(side)}).spacing(32),
                        })
                      .flex(1, 1)
                      .with<ui::UIConsolePadAlignment>()
                      .with<LineUp>()
                      .bind(&Screen::uiAlineacion);
    // Only the line-up page is not hidden at the start, which makes it the first one seen. The
    // other pages are stacked in the same space, so a page has to be hidden when another is shown
    // or the two overlap.
    return Column(
               "Players",
               {
                   Row("Tabs",
                       {
                           tabToggle("_ui_players_tab_lineup", &Screen::alineacionToggle),
                           tabToggle("_ui_players_tab_skills", &Screen::skillsToggle),
                           tabToggle("_ui_players_tab_heroes", &Screen::heroesToggle),
                           tabToggle("_ui_players_tab_positions", &Screen::positionsToggle),
                       })
                       .spacing(8),
                   Stack(
                       "Pages",
                       {
                           std::move(lineUp),
                           StartsHidden(Node(Part<engine::GameObject>(rowsPage("Skills", skillRow))
                                                 .with<ui::UICEOPlayersSkills>()
                                                 .bind(&Screen::uiSkills))),
                           StartsHidden(Node(Part<engine::GameObject>(notBuiltPage("Heroes"))
                                                 .with<ui::UICEOPlayersHeroes>()
                                                 .bind(&Screen::uiHeroes))),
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

}  // namespace layout
