/*
 * Builds the line-up row of the HUD, the member information panel and the mood pop-up. The row is
 * five copies of one member box, each binding its member component and its compact card to lists
 * on the group, which teamGroupLayout adds around them. The pop-up is a row of five slots,
 * numbered like the boxes, with a single panel placed in the first. Box and pop-up both use a
 * gamer card that shows only name and rating and keeps its other fields in a hidden stack.
 */
#include "ui/club/hud/hud_lineup_layouts.h"

#include <string>
#include <utility>

#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Member = ui::UICEOHUD_TeamMember;
using Group = ui::UICEOHUD_TeamGroup;
using Card = ui::UICEOCommonGamerAvatarBox;

namespace {

// The attention levels, entered on the box's three triggers.
Binding attentionStates() {
    // The work is returned as a function because the animator exists only once the box is built;
    // teamMemberLayout queues it among the box's bindings.
    return [](engine::GameObject& object) {
        // This is engine::Animator, not the engine::ui::Animator that the HUD's menu buttons
        // carry. Without one on the object the binding reports failure, so the box has to keep its
        // .with<engine::Animator>().
        auto* animator = object.getComponent<engine::Animator>();
        if (!animator) return false;
        // With unscaled time the attention animation keeps its pace when the game's time scale is
        // changed, for instance while time is stopped or runs fast.
        animator->useUnscaledTime = true;
        // Each name serves as both state and trigger, so setting "Mid" enters the state "Mid".
        // Code that sets a trigger must use exactly these spellings.
        for (const char* state : {"Bot", "Mid", "Top"}) {
            animator->addState({state, 0, true, {}});
            animator->addParameter({state});
            animator->addTransition({"", state, state});
        }
        return true;
    };
}

// The card's parts a compact card leaves out, kept in a hidden group so the fill has them.
Node hiddenCardDetails() {
    // Each helper takes a pointer to a card field, so one line in the list below makes a widget
    // and binds it. Naming Node as the return type makes all three return the same kind of value,
    // whatever part type their chain ends in. The texts start empty and unlocalized, since the
    // fill provides their content.
    auto text = [](const char* name, engine::Ref<engine::ui::Text> Card::*field) -> Node {
        return Label("").name(name).unlocalized().bind(field);
    };
    auto image = [](const char* name, engine::Ref<engine::ui::Image> Card::*field) -> Node {
        return Image(name).bind(field);
    };
    // These fields are plain objects that get shown or hidden, so an empty stack is enough to
    // stand for them.
    auto object = [](const char* name, engine::Ref<engine::GameObject> Card::*field) -> Node {
        return Stack(name, {}).bind(field);
    };
    // The stack is hidden as a whole, so a fill that switches on a single part, such as the injury
    // box, still shows nothing in a compact card. To make a part visible, move it out of this list
    // into the card; leaving it here as well would bind the same field twice. The name and rating
    // are absent because both compact cards bind them visibly themselves. The mood and contract
    // icons bind an image and a tooltip from the same object.
    return StartsHidden(
        Stack("Card Details", {
                                  image("Portrait", &Card::avatarImage),
                                  RawImage("Animated Portrait").bind(&Card::avatarImageRaw),
                                  text("Long Name", &Card::nameLongText),
                                  text("Name Surname", &Card::nameSurnameText),
                                  text("Age", &Card::ageText),
                                  text("Country", &Card::countryNameText),
                                  image("Flag", &Card::countryImage),
                                  image("Tier", &Card::tierIcon),
                                  image("Position Icon", &Card::rolImage),
                                  text("Position", &Card::rolText),
                                  object("Injury", &Card::injuryBox),
                                  image("Injury Icon", &Card::injuriesImage),
                                  text("Injury Left", &Card::injuryRemainingText),
                                  object("Ban", &Card::BanBox),
                                  image("Ban Icon", &Card::bannedImage),
                                  text("Ban Left", &Card::bannedRemainingText),
                                  Image("Mood Icon")
                                      .with<ui::UIAddTooltip>()
                                      .bind(&Card::relationshipImage)
                                      .bind(&Card::moodStateTooltip),
                                  text("Diet Hint", &Card::relationshipText),
                                  image("Debuff", &Card::debuffImage),
                                  object("Available", &Card::availableBox),
                                  object("Unavailable", &Card::unavailableBox),
                                  image("Captain", &Card::capitainImage),
                                  Image("Contract Role")
                                      .with<ui::UIAddTooltip>()
                                      .bind(&Card::contractRoleImage)
                                      .bind(&Card::contractTooltip),
                                  Meter("Team Relation").bind(&Card::teamRelationSlider),
                                  text("Team Relation Text", &Card::teamRelationText),
                                  text("Captain Skill", &Card::captainSkillTittle),
                                  text("Captain Skill Text", &Card::captainSkillDesc),
                                  text("Conflict", &Card::Conflict),
                                  text("Ambition", &Card::Ambition),
                                  text("Attack", &Card::attackText),
                                  text("Dodge", &Card::dodgeText),
                                  text("Damage", &Card::damageText),
                                  text("Defense", &Card::defenseText),
                              }));
}

ButtonPart attentionButton(const char* name, const char* captionKey) {
    // The shown buttons share the row evenly. At the box's base width of 262, less 8 of padding on
    // each side, 246 remain: two buttons with one gap of 4 get 121 each, while all five with four
    // gaps get (246 - 16) / 5 = 46, which is why the font may shrink to 12.
    return Button(captionKey).name(name).font(16).minFont(12).height(30).flex(1, 0);
}

}  // namespace

// The card, the top row and the attention buttons are built first and moved into the box, so none
// of them may be used after its move. The card and the box bind to lists of Group, a component
// this function does not add, so the result belongs inside teamGroupLayout.
WidgetPart<Member> teamMemberLayout() {
    Node card = Column("Card",
                       {
                           Value("Nick", 22).bold().minFont(16).bind(&Card::nameText),
                           Value("Rating", 18).color(palette::muted).bind(&Card::ratingText),
                           hiddenCardDetails(),
                       })
                    .spacing(2)
                    .flex(1, 0)
                    .with<Card>()
                    .bind(&Group::teamMemberAvatarBoxList);
    // The avatar's 64 plus 4 of padding on each side makes the gamer button's 72, and the task
    // mark is anchored to its corner, over the avatar. The card flexes into what is left of the
    // 246 inside the box: 246 - 72 - 8 = 166 while the mood button is hidden, and 36 + 8 less,
    // 122, once it shows. The mood button is bound as both button and parent, so hiding the parent
    // hides button, icon and tooltip together.
    Node top =
        Row("Top",
            {
                Button("")
                    .name("Gamer")
                    .unlocalized()
                    .size(72, 72)
                    .padding(4)
                    .contains({
                        Image("Avatar").size(64, 64).bind(&Member::avatarImage),
                        StartsHidden(Stack("Task", {Image("Task Icon")
                                                        .size(24, 24)
                                                        .bind(&Member::individualTaskImage)})
                                         .size(28, 28)
                                         .anchor(Edge::BottomRight)
                                         .bind(&Member::individualTaskBox)),
                    })
                    .bind(&Member::gamerButton),
                std::move(card),
                // The mood icon names the mood on hover and opens the mood pop-up.
                StartsHidden(Button("")
                                 .name("Mood")
                                 .unlocalized()
                                 .size(36, 36)
                                 .contains({withTooltipPanel(Image("Mood Icon")
                                                                 .size(32, 32)
                                                                 .with<ui::UIAddTooltip>()
                                                                 .bind(&Member::relationshipImage)
                                                                 .bind(&Member::moodStateTooltip))})
                                 .bind(&Member::moodButton)
                                 .bind(&Member::moodParent)),
            })
            .spacing(8);
    // All five start hidden, so a box shows no call for attention until the member's code turns
    // one on.
    Node buttons =
        Row("Attention",
            {
                StartsHidden(attentionButton("Skill Up", "_ui_hud_member_skill")
                                 .bind(&Member::skillUpButton)),
                StartsHidden(
                    attentionButton("Hero Up", "_ui_hud_member_hero").bind(&Member::heroUpButton)),
                StartsHidden(
                    attentionButton("Talk", "_ui_hud_member_talk").bind(&Member::talkCEOButton)),
                StartsHidden(
                    attentionButton("Renew", "_ui_hud_member_renew").bind(&Member::renewButton)),
                StartsHidden(
                    attentionButton("Retire", "_ui_hud_member_retire").bind(&Member::retireButton)),
            })
            .spacing(4);
    Node box = Column("Member", {std::move(top), std::move(buttons)})
                   .width(262)
                   .flex(1, 0)
                   .padding(8, 6)
                   .spacing(4)
                   .color(palette::panel)
                   // The box takes the keys' and the pad's focus, so that they reach its right
                   // click (the camera to the gamer) by its submit.
                   .with<engine::ui::Selectable>()
                   .with<engine::Animator>()
                   .with<Member>()
                   .bind(&Member::animator)
                   .bind(&Group::teamMembers);
    // Queued after the chain that adds the animator, because attentionStates fails on an object
    // without one.
    box.bindings.push_back(attentionStates());
    return WidgetPart<Member>(std::move(box));
}

// The order of the loop is the order of the positions, and the boxes' lists on Group are meant to
// be read by it. The count of five is repeated in the pop-up's slots, so the two loops have to
// change together.
WidgetPart<Group> teamGroupLayout() {
    std::vector<Node> boxes;
    for (int position = 1; position <= 5; ++position) {
        // Taking the result as a plain Node gives access to its name, which is replaced here: all
        // boxes come back as "Member" and become "Member 1" to "Member 5", so that they can be
        // told apart.
        Node box = teamMemberLayout();
        box.name = "Member " + std::to_string(position);
        boxes.push_back(std::move(box));
    }
    return Row("Team Members", std::move(boxes))
        .spacing(8)
        .tag("TUTORIAL_HUD_TEAM_MEMBERS")
        .with<Group>();
}

// This panel uses the shared avatar box whole, so it needs no hidden details of its own. The
// component sits on the column above both boxes.
WidgetPart<ui::UICEOHUD_TeamMemberInfo> teamMemberInfoLayout() {
    return Column("Member Info", {gamerAvatarBoxLayout(), gamerGeneralBoxLayout()})
        .spacing(8)
        .with<ui::UICEOHUD_TeamMemberInfo>();
}

namespace {

using Popup = ui::UICEOHUD_GamerInfo;
using RowAction = ui::UICEOHUD_GamerInfoRowAction;

// All the pop-up's value texts go through here, so a change of their common style needs only one
// edit.
LabelPart popupText(const char* name, float size) {
    return Value(name, size);
}

Node solutionRow(int index) {
    // The index only goes into the name. Which solution a row shows depends on its place in
    // rowButtons, where "Solution 1" comes first. The row's root is itself the button, so the
    // whole line can be clicked. Of the panel's 460, 436 remain inside its padding and 420 inside
    // the row's; the fixed columns take 70 + 50 + 80 and the gaps 24, which leaves 196 for the
    // title before it is cut.
    return Button("")
        .name("Solution " + std::to_string(index))
        .height(44)
        .padding(8, 4)
        .contains({Row("Texts",
                       {
                           popupText("Title", 20)
                               .flex(1, 0)
                               .fit(TextFit::Ellipsis)
                               .bind(&RowAction::buttonTitle),
                           popupText("Time", 18).width(70).bind(&RowAction::timeText),
                           popupText("Value", 18).width(50).bind(&RowAction::valueText),
                           popupText("Price", 18)
                               .width(80)
                               .textAlign(HorizontalAlign::Right)
                               .bind(&RowAction::priceText),
                       })
                       .spacing(8)})
        .with<RowAction>()
        .bind(&RowAction::button)
        .bind(&Popup::rowButtons);
}

}  // namespace

namespace {

// The deduced return type keeps the part's own type, so one caller can still chain .with on it and
// the other can turn it into a Node. For the same reason the body must stay above both callers in
// the file. Everything here binds to Popup fields, but the component itself is left to the
// callers.
auto gamerInfoPopupSlots() {
    Node card = Column("Gamer",
                       {
                           popupText("Nick", 24).bold().bind(&Card::nameText),
                           popupText("Rating", 18).color(palette::muted).bind(&Card::ratingText),
                           hiddenCardDetails(),
                       })
                    .spacing(2)
                    .flex(1, 0)
                    .with<Card>()
                    .bind(&Popup::avatarBox);
    // The mood slider runs from 0 to 100, not 0 to 1 like the fame bar, between a fixed label and
    // icon on either side. Those take 256 and the four gaps 24 of the 436 inside the panel, so the
    // bar gets 156. The three rows match the most solutions the pop-up offers, and buttonsParent
    // allows them to be hidden in one step.
    Node panel =
        Column(
            "Panel",
            {
                Row("Header",
                    {
                        std::move(card),
                        Column("Points", {Label("_ui_hud_gamer_info_points").font(16),
                                          popupText("Skill Points", 22).bind(&Popup::skillPoints)})
                            .width(90),
                        Button("_ui_hud_gamer_info_open")
                            .name("Info")
                            .font(18)
                            .width(110)
                            .height(40)
                            .bind(&Popup::infoGamerButton),
                    })
                    .spacing(8),
                popupText("Caption", 18).fit(TextFit::Ellipsis).bind(&Popup::localeText),
                Row("Mood Bar",
                    {
                        Image("Normal Icon").size(28, 28).bind(&Popup::normalIcon),
                        popupText("Normal", 16).width(100).bind(&Popup::normalState),
                        displayBar(Meter("Value").height(10).flex(1, 0).bind(&Popup::valueSlider),
                                   0, 100),
                        popupText("Mood", 16).width(100).bind(&Popup::specialState),
                        Image("Mood Icon").size(28, 28).bind(&Popup::specialIcon),
                    })
                    .spacing(6),
                Column("Solutions", {solutionRow(1), solutionRow(2), solutionRow(3)})
                    .spacing(4)
                    .bind(&Popup::buttonsParent),
            })
            .width(460)
            .padding(12, 10)
            .spacing(8)
            .color(palette::panel)
            .bind(&Popup::panelGO);
    // The loop makes five empty slots, and the first is then replaced by one holding the panel,
    // with the same name and binding. Since this happens before anything is built, the list still
    // gets five anchors, with position 3 at index 2. The panel is moved in, so it exists once and
    // cannot be added to a second slot.
    std::vector<Node> anchors;
    for (int position = 1; position <= 5; ++position)
        anchors.push_back(
            Stack("Slot " + std::to_string(position), {}).flex(1, 0).bind(&Popup::anchors));
    // The panel starts at the first slot; Init moves it to the gamer's.
    anchors.front() = Stack("Slot 1", {std::move(panel)}).flex(1, 0).bind(&Popup::anchors);
    return Row("Slots", std::move(anchors)).anchor(Edge::Bottom, {528, 0, 24, 240});
}

}  // namespace

// Adds the Popup component to the slot row, so the bindings to its fields have their owner on the
// root.
WidgetPart<Popup> gamerInfoPopupLayout() {
    return gamerInfoPopupSlots().with<Popup>();
}

// Returns the same tree without the component: whoever builds the screen has to supply the Popup
// on its root, or the bindings have nothing to fill.
toolkit::Node gamerInfoPopupScreenLayout() {
    return gamerInfoPopupSlots();
}

}  // namespace layout
