/*
 * Builds the line-up of the club HUD: a row of five member boxes under one group component, plus
 * the info panel of a single member. A member box binds its widgets to three components: its own
 * member component, the avatar card inside it, and the group above it, whose lists collect the
 * boxes and cards. A box therefore belongs under a node that carries the group, as teamGroupLayout
 * arranges. Parts that depend on a member's state are built inactive, and the box's animator gets
 * its states in code.
 */
#include "ui/layouts/club/hud_lineup_layouts.h"

#include <string>
#include <utility>

#include "engine/world/animator.h"
#include "ui/framework/ui_tooltip.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Member = ui::UICEOHUD_TeamMember;
using Group = ui::UICEOHUD_TeamGroup;
using Card = ui::UICEOCommonGamerAvatarBox;

namespace {

// The part starts hidden: its owner shows it.
template <class P>
Node hidden(P part) {
    // Turning the part into a plain Node drops its typed interface, so bind and the size calls
    // have to be made before hidden() wraps it. The object is still built and its fields are still
    // bound; the added binding just deactivates it.
    Node node = std::move(part);
    node.bindings.push_back([](engine::GameObject& object) {
        object.setActive(false);
        return true;
    });
    return node;
}

// The attention levels, entered on the box's three triggers.
Binding attentionStates() {
    // Needs an Animator on the same object and returns false when there is none, so the node must
    // get one through with<engine::Animator>().
    return [](engine::GameObject& object) {
        auto* animator = object.getComponent<engine::Animator>();
        if (!animator) return false;
        // Unscaled time keeps the attention animation running while the game's time scale is
        // slowed or set to zero.
        animator->useUnscaledTime = true;
        // State, parameter and transition share one name: for "Mid" the loop adds the state Mid,
        // the parameter Mid and a transition into Mid that depends on it. A new level needs just
        // one more name here.
        for (const char* state : {"Bot", "Mid", "Top"}) {
            animator->addState({state, 0, true, {}});
            animator->addParameter({state});
            animator->addTransition({"", state, state});
        }
        return true;
    };
}

// Returns the typed part and not a Node, so that the caller can still bind the button to its field
// before hiding it.
ButtonPart attentionButton(const char* name, const char* captionKey) {
    return Button(captionKey).name(name).font(16).minFont(12).height(30).flex(1, 0);
}

}  // namespace

WidgetPart<Member> teamMemberLayout() {
    // The card has its own component, so name and rating bind to Card, while the last binding
    // enters the card in the group's list.
    Node card = Column("Card",
                       {
                           Label("")
                               .name("Nick")
                               .unlocalized()
                               .font(22)
                               .bold()
                               .fit(TextFit::Ellipsis)
                               .bind(&Card::nameText),
                           Label("")
                               .name("Rating")
                               .unlocalized()
                               .font(18)
                               .color(palette::muted)
                               .bind(&Card::ratingText),
                       })
                    .spacing(2)
                    .flex(1, 0)
                    .with<Card>()
                    .bind(&Group::teamMemberAvatarBoxList);
    // The card takes the width the fixed parts leave. At the base width of 262, less 8 of padding
    // on both sides, 246 remains; with the mood box shown, 72 + 36 and two gaps of 8 leave 122.
    Node top = Row("Top",
                   {
                       Button("")
                           .name("Gamer")
                           .unlocalized()
                           .size(72, 72)
                           .contains({
                               Image("Avatar").size(64, 64).bind(&Member::avatarImage),
                               hidden(Stack("Task", {Image("Task Icon")
                                                         .size(24, 24)
                                                         .bind(&Member::individualTaskImage)})
                                          .size(28, 28)
                                          .anchor(Edge::BottomRight)
                                          .bind(&Member::individualTaskBox)),
                           })
                           .bind(&Member::gamerButton),
                       std::move(card),
                       hidden(Stack("Mood", {Image("Mood Icon")
                                                 .size(32, 32)
                                                 .with<ui::UIAddTooltip>()
                                                 .bind(&Member::relationshipImage)
                                                 .bind(&Member::moodStateTooltip)})
                                  .size(36, 36)
                                  .bind(&Member::moodParent)),
                   })
                   .spacing(8);
    // The buttons start hidden and have equal flex, so those that are switched on share the row
    // between them.
    Node buttons =
        Row("Attention",
            {
                hidden(attentionButton("Skill Up", "_ui_hud_member_skill")
                           .bind(&Member::skillUpButton)),
                hidden(
                    attentionButton("Hero Up", "_ui_hud_member_hero").bind(&Member::heroUpButton)),
                hidden(attentionButton("Talk", "_ui_hud_member_talk").bind(&Member::talkCEOButton)),
                hidden(attentionButton("Renew", "_ui_hud_member_renew").bind(&Member::renewButton)),
                hidden(
                    attentionButton("Retire", "_ui_hud_member_retire").bind(&Member::retireButton)),
            })
            .spacing(4);
    Node box = Column("Member", {std::move(top), std::move(buttons)})
                   .width(262)
                   .flex(1, 0)
                   .padding(8, 6)
                   .spacing(4)
                   .color(palette::panel)
                   .with<engine::Animator>()
                   .with<Member>()
                   .bind(&Member::animator)
                   .bind(&Group::teamMembers);
    // Appended after the animator was attached, since the binding looks it up on this same object.
    box.bindings.push_back(attentionStates());
    return WidgetPart<Member>(std::move(box));
}

// The number of boxes is fixed at five here, whatever the size of the squad. The group component
// sits on the row above them, which lets the boxes' group bindings find it.
WidgetPart<Group> teamGroupLayout() {
    std::vector<Node> boxes;
    for (int position = 1; position <= 5; ++position) {
        Node box = teamMemberLayout();
        // Replaces the shared name "Member", so the boxes become "Member 1" to "Member 5" and can
        // be told apart in the object tree.
        box.name = "Member " + std::to_string(position);
        boxes.push_back(std::move(box));
    }
    return Row("Team Members", std::move(boxes)).spacing(8).with<Group>();
}

// Stacks two shared gamer boxes under one info component, so a change to either shared layout also
// shows here.
WidgetPart<ui::UICEOHUD_TeamMemberInfo> teamMemberInfoLayout() {
    return Column("Member Info", {gamerAvatarBoxLayout(), gamerGeneralBoxLayout()})
        .spacing(8)
        .with<ui::UICEOHUD_TeamMemberInfo>();
}

}  // namespace layout
