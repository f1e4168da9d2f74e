/*
 * Describes the club's overlays as trees of nodes: the labels over the rooms, the hover cards, the
 * task screens and the icons that float in the world. Small helpers make the repeated parts, and
 * each bind ties a part to a field of the component that drives it. A tree is only a description
 * until it is expanded into objects. The world overlays are expanded by prefab builders registered
 * under a name and the task screens by the build functions at the end, while the room labels and
 * hover cards are returned as nodes for a caller to expand.
 */
#include "ui/club/overlays/overlay_layouts.h"

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/hud/hud_next_match_layouts.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/club/overlays/world_overlays.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Widget = ui::UIContextualTaskBase;
using Labels = ui::UICEO3DTasks;
using Status = ui::UICEOWorld_GamerStatus;
using TaskPanel = ui::UICEOWorld_TaskInfo;
using NpcTip = ui::UICEONPCTolltipInfo;
using StaffTip = ui::UICEOStaffTolltipInfo;
using Info = ui::UICEOTaskInfo;
using Result = ui::UICEOTaskResult;
using Row_ = ui::UICEOTaskResultMember;
using AllInfo = ui::UICEOTaskAllinfo;
using AllBox = ui::UICEOTaskAllinfoBox;

namespace {

// The settled bar uses kFill and the layer over it kFilling. kWarning is shared by the low-energy,
// no-energy, locked and broken parts, so a change to it shows in all four.
constexpr engine::Color kFill{0.29f, 0.69f, 0.38f, 1};
constexpr engine::Color kFilling{0.96f, 0.74f, 0.2f, 1};
constexpr engine::Color kWarning{0.86f, 0.3f, 0.24f, 1};
constexpr engine::Color kTired{0.62f, 0.55f, 0.85f, 1};

// A press on the part goes through to what lies behind it (the room of a label), or, with
// `catches`, is taken by the part even inside a part that lets it through.
Node pointer(Node node, bool catches) {
    // The step runs later, when the node becomes an object, so the lambda holds its own copy of
    // the flag.
    node.additions.push_back([catches](engine::GameObject& object) {
        auto* group = object.addComponent<engine::ui::CanvasGroup>();
        group->blocksRaycasts = catches;
        // A catching part must ignore the groups above it, because a parent group that lets
        // presses through would otherwise switch this part off too. A part that lets presses
        // through keeps following its parents.
        group->ignoreParentGroups = catches;
    });
    return node;
}

// Which markers a room's widget carries.
struct WidgetParts {
    // The room labels fill this struct with designated initialisers, which C++ accepts only in
    // declaration order. Changing the order of the fields breaks calls such as the sleep label's,
    // which names arrows, energy and fullBar.
    bool arrows = true;       // every widget but the sleep one
    bool energy = false;      // the low-energy marker and tired icons
    bool notScouted = false;  // the rival not yet scouted
    bool story = false;       // the story marker
    bool fullBar = false;
};

// Makes a coloured tag with one line of text that starts hidden; the widget reaches it through the
// bound field to show it. The field belongs to the common base of the room widgets, so one helper
// serves every room.
Node marker(const char* name, const char* key, engine::Color color,
            engine::Ref<engine::GameObject> Widget::*field) {
    return StartsHidden(Row(name, {Label(key).font(14).fit(TextFit::Ellipsis)})
                            .padding(6, 2)
                            .color(color)
                            .bind(field));
}

// A mark of the filling bar's run, drawn dark over the bar.
Node arrowMark(const char* name) {
    // Each mark binds to the same field, so that field has to take several objects, not just one.
    return Image(name).size(10, 10).color(palette::panel).bind(&Widget::fillingArrows);
}

Node barStack(bool arrows) {
    std::vector<Node> layers{
        Image("Track").size(160, 14).color(palette::track),
        Bar("Filled").size(160, 14).color(kFill).bind(&Widget::filledImage),
        StartsHidden(Bar("Filling").size(160, 14).color(kFilling).bind(&Widget::fillingImage)),
        Image("Stroke")
            .size(160, 2)
            .anchor(Edge::Bottom)
            .color(palette::text)
            .bind(&Widget::strokeGO),
    };
    if (arrows)
        layers.push_back(
            // Three marks running over the bar while it fills.
            StartsHidden(
                Row("Arrows", {arrowMark("Arrow 1"), arrowMark("Arrow 2"), arrowMark("Arrow 3")})
                    .spacing(6)
                    .anchor(Edge::Center)));
    return Stack("Bar", std::move(layers)).size(160, 14);
}

// Builds the label of one room type and returns it typed by its component, so that the caller can
// still bind it to that room's field in the labels screen. The markers depend on the parts asked
// for: the sleep label, with arrows off and energy and fullBar on, gets Full Bar, Low Energy,
// Tired and Tired Grey, in that order. The extra info node goes under the markers; a room that
// passes none gets an empty space there.
template <class Room>
WidgetPart<Room> roomWidget(const char* name, const char* titleKey, WidgetParts parts,
                            Node info = Space("Info Extra")) {
    std::vector<Node> markers;
    if (parts.fullBar)
        markers.push_back(marker("Full Bar", "_ui_task_widget_full", kFill, &Widget::fullBarGO));
    if (parts.energy) {
        markers.push_back(
            marker("Low Energy", "_ui_task_widget_low_energy", kWarning, &Widget::lowEnergyGo));
        markers.push_back(
            StartsHidden(Image("Tired").size(18, 18).color(kTired).bind(&Widget::iconTiredNormal)));
        markers.push_back(StartsHidden(
            Image("Tired Grey").size(18, 18).color(palette::muted).bind(&Widget::iconTiredGrey)));
    }
    // The arrows flag decides this marker as well as the marks over the bar, so turning it off
    // removes both.
    if (parts.arrows)
        markers.push_back(
            marker("No Energy", "_ui_task_widget_no_energy", kWarning, &Widget::noEnergyGO));
    if (parts.notScouted)
        markers.push_back(marker("Not Scouted", "_ui_task_widget_not_scouted", palette::button,
                                 &Widget::notScoutedGO));
    if (parts.story)
        markers.push_back(marker("Story", "_ui_task_widget_story", palette::accent,
                                 &Widget::scoutingLockedHistoryGO));
    // The title as wide as it is, so that a long one is whole.
    Node header = Row("Header", {Label(titleKey).font(18).bold().min(110, 0),
                                 Value("Value", 18).width(50).bind(&Widget::valueText),
                                 Label("_ui_task_widget_level").font(14),
                                 Value("Level", 18).width(40).bind(&Widget::levelText)})
                      .spacing(6);
    // The header, bar, markers and extra info are bound as one container, apart from the structure
    // row and the broken panel. The widget can therefore hide the task's details and still show
    // either of those.
    Node body = Column("Info", {std::move(header), barStack(parts.arrows),
                                Row("Markers", std::move(markers)).spacing(4), std::move(info)})
                    .spacing(4)
                    .bind(&Widget::infoContainer);
    Node structure = StartsHidden(
        Row("Structure", {Label("_ui_task_widget_structure").font(14),
                          Value("Structure Level", 16).bind(&Widget::structureLevelText)})
            .spacing(6)
            .bind(&Widget::structureUpgradeGO));
    // The panel catches its own presses, so the Repair button works although the label around it
    // hands presses on to the room. The tag sits on the button itself, where the tutorial can find
    // it.
    Node broken = pointer(StartsHidden(Column("Broken", {Label("_ui_task_widget_broken").font(16),
                                                         Button("_ui_task_widget_repair")
                                                             .name("Repair")
                                                             .tag("TUTORIAL_STRUCTURE_REPAIR")
                                                             .bind(&Widget::brokenButton)})
                                           .spacing(4)
                                           .padding(6)
                                           .color(kWarning)
                                           .bind(&Widget::brokenPanel)),
                          true);
    // The Locked marker stands beside Context and not inside it, so it can show while the whole
    // context is hidden. The room's component goes on this outermost column, above all the parts
    // bound to its fields.
    return Column(name,
                  {Column("Context", {std::move(body), std::move(structure), std::move(broken)})
                       .spacing(4)
                       .padding(8)
                       .color(palette::panel)
                       .bind(&Widget::contextGO),
                   marker("Locked", "_ui_task_widget_locked", kWarning, &Widget::lockedByStoryGO)})
        .with<Room>();
}

// A room's label over the house; the tutorial's tips about the room's task point at it. The
// label takes its press and hands it to its room (it is drawn beside the room, over the floor),
// but for the repair.
Node holder(const char* name, engine::Ref<engine::GameObject> Labels::*field, Node content,
            const char* tipTag = "") {
    // The holder, not the widget inside it, is bound to the given field, so the screen can move or
    // hide the label as a whole without touching the widget's own parts.
    auto part = Stack(name, {std::move(content)}).anchor(Edge::TopLeft).bind(field);
    // The test reads the first character, so the tag must be a real string and not null. Sleep and
    // Discussion pass none and stay untagged.
    return *tipTag ? std::move(part).tag(tipTag) : std::move(part);
}

Node tipHolder(const char* name, engine::Ref<engine::GameObject> Labels::*field) {
    // An empty square of 48 by 48 gives the tip a place and a size of its own, apart from the
    // room's label.
    return Stack(name, {Space("Tip").size(48, 48)}).anchor(Edge::TopLeft).bind(field);
}

template <class Owner>
Node teamPair(const char* key, engine::Ref<engine::ui::Slider> Owner::*slider,
              engine::Ref<engine::ui::Text> Owner::*text, float most) {
    // The owner type is deduced from the two field pointers, so both must belong to the same
    // component. The key serves both as the row's name and as its text, and `most` sets the end of
    // the bar's scale, which differs widely between the values shown.
    return Row(key, {Label(key).font(24).width(260).fit(TextFit::Ellipsis),
                     Ranged(Meter("Bar").size(200, 12).bind(slider), most),
                     Value("Change", 18).width(70).bind(text)})
        .spacing(8)
        .align(Align::Center);
}

// One value of a member with two bars on top of each other. The parameters name the front bar
// first, but the back bar is stacked first so that the front one is drawn over it; swapping the
// two at a call would hide the wrong one. Label, bars and change are 120, 240 and 50 wide with two
// gaps of 6, so a pair takes 422 units.
Node memberPair(const char* key, engine::Ref<engine::ui::Text> Row_::*text,
                engine::Ref<engine::ui::Slider> Row_::*front,
                engine::Ref<engine::ui::Slider> Row_::*back) {
    // The bars keep their own height in the middle of the row rather than take the row's.
    return Row(key, {Label(key).font(20).width(120).fit(TextFit::Ellipsis),
                     AtItsOwnHeight(
                         "Bar Box",
                         Stack("Bars", {Ranged(Meter("Back").size(240, 10).bind(back), 100),
                                        Ranged(Meter("Front").size(240, 10).bind(front), 100)})
                             .size(240, 10))
                         .width(240),
                     Value("Change", 16).width(50).bind(text)})
        .spacing(6)
        .align(Align::Center);
}

Node memberRow(int index) {
    // Two components meet here. The parts inside bind to the row's own Row_ component, so each row
    // keeps its own name, picture and mood, while the row as a whole binds to memberBox of the
    // result screen. A new part of a row therefore needs a field in Row_, not in the screen.
    return Row("Member " + std::to_string(index),
               {Image("Avatar").size(48, 48).bind(&Row_::avatarImage),
                Column(
                    "Who",
                    {Value("Name", 18).width(140).fit(TextFit::Ellipsis).bind(&Row_::nameText),
                     Row("Icons", {Image("Personality").size(22, 22).bind(&Row_::personalityImage)})
                         .spacing(4)}),
                // The row shows the mood's change only: the task result fills no other value.
                memberPair("_ui_task_result_mood", &Row_::moodText, &Row_::moodSliderFront,
                           &Row_::moodSliderBack),
                StartsHidden(Space("Comment").size(10, 10).bind(&Row_::commentGo))})
        .spacing(10)
        .padding(8, 4)
        .align(Align::Center)
        .color(palette::bar)
        .with<Row_>()
        .bind(&Result::memberBox);
}

// The scale ends at 100, the same range that the hover card sets again when it fills the bar; the
// two have to change together.
Node tooltipBar(const char* key, engine::Ref<engine::ui::Slider> NpcTip::*field) {
    return Row(key,
               {Label(key).width(90).font(16), Ranged(Meter("Bar").size(180, 10).bind(field), 100)})
        .spacing(8)
        .align(Align::Center);
}

Node allInfoBox() {
    // The pattern for one entry of the task list. Its parts bind to the box component placed on
    // the outer column, so each copy carries its own texts and button.
    return Column("Task Box", {Row("Head", {Image("Task").size(32, 32).bind(&AllBox::taskImage),
                                            Value("Name", 18).width(160).bind(&AllBox::nameText),
                                            Value("Duration", 16).bind(&AllBox::durationText),
                                            Value("Price", 16).bind(&AllBox::priceText)})
                                   .spacing(6),
                               Button("_ui_task_info_go").bind(&AllBox::taskButton)})
        .padding(6)
        .color(palette::bar)
        .with<AllBox>();
}

// Gives the prefab's root a canvas that lives in the world instead of on the screen, 120 by 120
// units in size. The tree is expanded onto the root itself and not below it, so the overlay's
// component lands on the root, the first place where MemberWorldWidgets looks for it.
void buildWorldOverlay(engine::GameObject& root, const Node& tree) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::WorldSpace;
    engine::ui::rectTransformOf(root).sizeDelta = {120, 120};
    expandOnto(tree, root);
}

}  // namespace

// Each room takes part with up to three bound fields: the holder around the label, the typed
// widget inside it and a separate place for its tip. The widget is bound before it is wrapped for
// presses, because the binding needs its type. Discussion is the exception: a plain coloured text
// without a widget, a press wrapper or a tip place.
Node tasks3DLayout() {
    // Only Scouting and Training pass an info node of their own, taken from the next-match layouts
    // and bound to a field of that room's widget. The room tips come last in the stack, so they
    // are drawn over the labels.
    return Stack("Task Labels",
                 {
                     holder("Initiative Holder", &Labels::iniciativaCanvas,
                            PressesAThingOfTheWorld(roomWidget<ui::UIContextualTaskInitiative>(
                                                        "Initiative", "_ui_task_widget_initiative",
                                                        {.notScouted = true})
                                                        .bind(&Labels::iniciativaUI)),
                            "TUTORIAL_PRESSET_INICIATIVE"),
                     holder("Scouting Holder", &Labels::scoutingCanvas,
                            PressesAThingOfTheWorld(
                                roomWidget<ui::UIContextualTaskScouting>(
                                    "Scouting", "_ui_task_widget_scouting",
                                    {.story = true, .fullBar = true},
                                    Node(nextMatchScoutingLayout().bind(
                                        &ui::UIContextualTaskScouting::scoutingInfo)))
                                    .bind(&Labels::scoutingUI)),
                            "TUTORIAL_PRESSET_SCOUTING"),
                     holder("Rest Holder", &Labels::restCanvas,
                            PressesAThingOfTheWorld(roomWidget<ui::UIContextualTaskRelax>(
                                                        "Rest", "_ui_task_widget_rest",
                                                        {.energy = true, .fullBar = true})
                                                        .bind(&Labels::restUI)),
                            "TUTORIAL_PRESSET_REST"),
                     holder("Training Holder", &Labels::trainingCanvas,
                            PressesAThingOfTheWorld(
                                roomWidget<ui::UIContextualTaskTraining>(
                                    "Training", "_ui_task_widget_training", {.notScouted = true},
                                    Node(nextMatchTrainingLayout().bind(
                                        &ui::UIContextualTaskTraining::trainingInfo)))
                                    .bind(&Labels::trainingUI)),
                            "TUTORIAL_PRESSET_TRAIN"),
                     holder("Hype Holder", &Labels::hypeCanvas,
                            PressesAThingOfTheWorld(roomWidget<ui::UIContextualTaskHype>(
                                                        "Hype", "_ui_task_widget_hype", {})
                                                        .bind(&Labels::hypeUI)),
                            "TUTORIAL_PRESSET_HYPE"),
                     holder("Sleep Holder", &Labels::sleepCanvas,
                            PressesAThingOfTheWorld(
                                roomWidget<ui::UIContextualTaskSleep>(
                                    "Sleep", "_ui_task_widget_sleep",
                                    {.arrows = false, .energy = true, .fullBar = true})
                                    .bind(&Labels::sleepUI))),
                     holder("Discussion Holder", &Labels::angryCanvas,
                            Row("Discussion", {Label("_ui_task_widget_discussion").font(16)})
                                .padding(6)
                                .color(palette::accent)),
                     tipHolder("Initiative Tip", &Labels::iniciativeTipParent),
                     tipHolder("Scouting Tip", &Labels::scoutingTipParent),
                     tipHolder("Rest Tip", &Labels::restTipParent),
                     tipHolder("Training Tip", &Labels::trainingTipParent),
                     tipHolder("Hype Tip", &Labels::hypeTipParent),
                     tipHolder("Sleep Tip", &Labels::sleepTipParent),
                     // The tutorial's tips about a room stand here, each over its room.
                     Stack("Room Tips", {}).anchor(Edge::Fill).tag("TUTORIAL_HOUSE_ROOMS"),
                 })
        .anchor(Edge::Fill);
}

// The hover cards only show: the pointer goes through them to the house behind, so a card
// opened beside the pointer never takes the click meant for the character.
Node npcTooltipLayout() {
    // The group sits on the outer stack, so it covers everything in the card. The inner card is
    // what menuBoxTransform points at: placing moves the card, while the stack around it stays.
    // The top-left anchor here is only a start, as MenuPosition sets anchors and pivot again on
    // each opening. The focus bar begins hidden.
    return pointer(
        Stack("Tooltip",
              {Column("Card", {Node(gamerAvatarBoxLayout()),
                               tooltipBar("_ui_tooltip_energy", &NpcTip::energySlider),
                               tooltipBar("_ui_tooltip_mood", &NpcTip::moodSlider),
                               tooltipBar("_ui_tooltip_games", &NpcTip::gamesSlider),
                               StartsHidden(tooltipBar("_ui_tooltip_focus", &NpcTip::focusSlider))})
                   .spacing(6)
                   .padding(10)
                   .color(palette::panel)
                   .anchor(Edge::TopLeft)
                   .bind(&NpcTip::menuBoxTransform)}),
        false);
}

Node staffTooltipLayout() {
    // Only the card's transform is bound. The staff card inside needs no bind because Open
    // searches for its component below the screen.
    return pointer(Stack("Tooltip", {Column("Card", {Node(staffCardLayout())})
                                         .padding(10)
                                         .color(palette::panel)
                                         .anchor(Edge::TopLeft)
                                         .bind(&StaffTip::menuBoxTransform)}),
                   false);
}

// What a team task is, when it starts and ends and how long it holds the team: its rows hold no
// price or effects to show.
Node taskInfoLayout() {
    // No component is attached here, because the Info fields belong to the screen component that
    // screenWith adds before it expands this tree. Name and description share a width of 520: a
    // long name is cut with an ellipsis, while a long description wraps and grows downwards. The
    // flexible space takes the spare height and so pushes the button to the bottom.
    return Column("Task Info",
                  {Column("Names", {Value("Name", 28)
                                        .bold()
                                        .width(520)
                                        .fit(TextFit::Ellipsis)
                                        .bind(&Info::nameText),
                                    Value("Description", 20)
                                        .width(520)
                                        .fit(TextFit::Wrap)
                                        .bind(&Info::descriptionText)})
                       .spacing(8),
                   Row("Times", {Label("_ui_task_info_start").font(18),
                                 Value("Start", 20).width(90).bind(&Info::starttimeText),
                                 Label("_ui_task_info_end").font(18),
                                 Value("End", 20).width(90).bind(&Info::endTimeText),
                                 Label("_ui_task_info_duration").font(18),
                                 Value("Duration", 20).width(90).bind(&Info::durationText)})
                       .spacing(8),
                   Space().flex(0, 1),
                   Button("_ui_task_info_go").name("Start Task").bind(&Info::taskButton)})
        .spacing(16)
        .padding(24)
        .color(palette::panel);
}

Node taskResultLayout() {
    std::vector<Node> rows;
    // The five rows, Member 1 to Member 5, exist from the start and are bound in that order, so
    // the screen fills ready-made rows instead of creating them.
    for (int k = 1; k <= 5; ++k)
        rows.push_back(memberRow(k));
    // The two team bars use very different scales: teamwork ends at 100 and fame at 1000000. On a
    // scale from zero, a fame of 250000 fills a quarter of its bar, while the same number would
    // overrun the teamwork bar.
    return Column("Task Result", {Row("Team", {Image("Team").size(64, 64).bind(&Result::teamImage),
                                               Value("Team Name", 28)
                                                   .bold()
                                                   .width(360)
                                                   .fit(TextFit::Ellipsis)
                                                   .bind(&Result::teamNameText),
                                               Label("_ui_task_result_level").font(16),
                                               Value("Level", 22).bind(&Result::levelText)})
                                      .spacing(10)
                                      .align(Align::Center),
                                  teamPair("_ui_task_result_teamwork", &Result::teamworkSlider,
                                           &Result::teamworkText, 100),
                                  teamPair("_ui_task_result_fame", &Result::teamfameSlider,
                                           &Result::teamfameText, 1000000),
                                  Column("Members", std::move(rows)).spacing(4),
                                  Button("_ui_accept").name("Accept").bind(&Result::acceptButton)})
        .spacing(8)
        .padding(24)
        .color(palette::panel);
}

Node taskAllInfoLayout() {
    // The grid starts empty. The component receives one task box as a pattern through copies and
    // puts the boxes under the bound tasksParent. Unlike the task info and result layouts, this
    // one attaches its own component, so it can be expanded without screenWith. The three meters
    // are given no range here and keep their default.
    return Column("All Tasks", {Row("Team", {Image("Team").size(48, 48).bind(&AllInfo::teamImage),
                                             Value("Name", 24).width(240).bind(&AllInfo::nameText),
                                             Value("Level", 20).bind(&AllInfo::levelText),
                                             Value("Money", 20).bind(&AllInfo::moneyText)})
                                    .spacing(8),
                                Meter("Teamwork").size(200, 10).bind(&AllInfo::teamworkSlider),
                                Meter("Team Fame").size(200, 10).bind(&AllInfo::teamfameSlider),
                                Meter("Team Level").size(200, 10).bind(&AllInfo::teamlevelSlider),
                                Grid("Tasks", {}).cells(300, 90, 2).bind(&AllInfo::tasksParent)})
        .spacing(8)
        .padding(24)
        .color(palette::panel)
        .with<AllInfo>()
        .copies(&AllInfo::taskBox, allInfoBox());
}

Node worldGamerStatusLayout() {
    // The one status image is bound twice: as an object, to show and hide it, and as a picture, to
    // change its sprite. It starts hidden, so a member without a status shows nothing.
    return Stack("Gamer Status",
                 {Stack("Overlay", {Space("Icon Anchor").size(40, 40).bind(&Status::goIconAnchor),
                                    StartsHidden(Image("Status")
                                                     .size(64, 64)
                                                     .bind(&Status::statusGO)
                                                     .bind(&Status::statusImage))})})
        .with<Status>();
}

Node worldTaskInfoLayout() {
    // The progress bar ends at 1, so it takes a fraction and not a percentage: a task that is half
    // done stands at 0.5.
    return Column("Task Info",
                  {Row("Head", {Space("Icon Anchor").size(32, 32).bind(&TaskPanel::goIconAnchor),
                                Image("Task Icon").size(40, 40).bind(&TaskPanel::taskIconSprite),
                                Value("End", 20).bind(&TaskPanel::endDateText)})
                       .spacing(6),
                   Ranged(Meter("Progress").size(120, 10).bind(&TaskPanel::progressSlider), 1)})
        .spacing(4)
        .padding(6)
        .color(palette::panel)
        .with<TaskPanel>();
}

void registerOverlayPrefabs(engine::Runtime& runtime) {
    // The names are the keys by which the prefabs are asked for, so they must match the callers'
    // spelling exactly, and registration has to come before the first request. Each build makes a
    // fresh tree, so two overlays share no nodes.
    toolkit::registerLayoutPrefab(
        runtime, "GUI_CEO_Common_World_GamerStatus",
        [](engine::GameObject& root) { buildWorldOverlay(root, worldGamerStatusLayout()); });
    toolkit::registerLayoutPrefab(
        runtime, "GUI_CEO_Common_World_Task_Info",
        [](engine::GameObject& root) { buildWorldOverlay(root, worldTaskInfoLayout()); });
}

namespace {

// A screen's component on an object of its own, with its layout made on that object.
template <class Screen>
Screen& screenWith(Node tree, const char* name, engine::GameObject& parent) {
    // The object is made in the parent's scene and then hung below the parent. The false keeps its
    // local placement instead of its place in the world.
    engine::GameObject* root = engine::GameObject::create(name, parent.scene());
    root->transform().setParent(&parent.transform(), false);
    // The component must be on the object before the tree is expanded, since the tree's binds look
    // for its fields. Expanding first would leave them nothing to bind to.
    auto* screen = root->addComponent<Screen>();
    expandOnto(tree, *root);
    return *screen;
}

}  // namespace

ui::UICEOTaskInfo& buildTaskInfo(engine::GameObject& parent) {
    // The caller gets a reference to a component that its object owns, so it is valid only as long
    // as that object lives.
    return screenWith<Info>(taskInfoLayout(), "Task Info", parent);
}

ui::UICEOTaskResult& buildTaskResult(engine::GameObject& parent) {
    // The result tree has two kinds of component: the screen's, added by screenWith, and one in
    // each member row, added by the layout.
    return screenWith<Result>(taskResultLayout(), "Task Result", parent);
}

ui::UICEOTaskAllinfo& buildTaskAllInfo(engine::GameObject& parent) {
    // This relies on the layout attaching AllInfo to its outermost node. If that moved to an inner
    // node, the lookup would return null and there would be nothing to refer to.
    return *expand(taskAllInfoLayout(), parent).getComponent<AllInfo>();
}

}  // namespace layout
