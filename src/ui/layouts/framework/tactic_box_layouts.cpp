/*
 * Describes the tactic card as a stack of three layers: a button, the content column over it and a
 * selection mark in the corner. The skill box is a layout of its own that the card embeds twice,
 * and the plain bar rows come from one helper. Nothing here fills in a tactic's data; the code
 * fixes the nodes, the scale of each bar and the component field each node is tied to.
 */
#include "ui/layouts/framework/tactic_box_layouts.h"

#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Box = ui::UICEOCommonTacticBox;
using Skill = ui::UICEOCommonTacticSkillBox;

namespace {

// The member pointer picks which slider field of the card the row fills, and `key` is both the
// row's name and its caption. The fixed caption width makes the bars of successive rows start at
// the same point: of the card's 460, 436 remain inside the column's padding, and less 170 and the
// gap of 8 the bar gets 258.
Node barRow(const std::string& key, engine::Ref<engine::ui::Slider> Box::*bar, float maxValue) {
    return Row(key,
               {
                   Label(key).name("Caption").font(18).width(170),
                   displayBar(Meter("Bar").height(12).flex(1, 0).bind(bar), 0, maxValue),
               })
        .spacing(8);
}

}  // namespace

// Has its own `Skill` component, so the icon and texts belong to this box and not to the card.
// That is what lets the card hold two of them without their fields colliding.
WidgetPart<Skill> tacticSkillBoxLayout() {
    return Row("Tactic Skill",
               {
                   Image("Icon").size(40, 40).bind(&Skill::iconImage),
                   Column("Texts",
                          {
                              Value("Name", 20).bold().bind(&Skill::nameText),
                              Value("Description", 16)
                                  .fit(TextFit::Wrap)
                                  .bind(&Skill::descriptionText),
                          })
                       .flex(1, 0)
                       .spacing(2),
               })
        .spacing(8)
        .with<Skill>();
}

// The bars don't share one scale: team work and level-up run to `kMaxLevel`, experience to
// `kExpScale` and progress to 1, so a progress of 0.5 fills half its bar. The level-up row is
// written out instead of using `barRow` because its caption is bound as well; it repeats that
// helper's sizes, and a change to one has to be made in the other to keep the bars aligned.
WidgetPart<Box> tacticBoxLayout() {
    // The button comes first so that the content is drawn over it. The two priority images share
    // one field, as do the two skill boxes. The unlocked and locked nodes lie in one stack and so
    // occupy the same strip.
    return Stack(
               "Tactic Box",
               {
                   Button("").name("Tactic Button").unlocalized().bind(&Box::tacticButton),
                   Column(
                       "Content",
                       {
                           Row("Title",
                               {
                                   Value("Name", 28).bold().flex(1, 0).bind(&Box::nameText),
                                   Image("Priority 1").size(32, 32).bind(&Box::priorityImages),
                                   Image("Priority 2").size(32, 32).bind(&Box::priorityImages),
                               })
                               .spacing(6),
                           Value("Type", 18).bind(&Box::typeText),
                           tacticSkillBoxLayout().name("Skill 1").bind(&Box::tacticSkillBoxes),
                           tacticSkillBoxLayout().name("Skill 2").bind(&Box::tacticSkillBoxes),
                           barRow("_ui_tactic_box_team_work", &Box::teamWorkSlider, Box::kMaxLevel),
                           barRow("_ui_tactic_box_experience", &Box::expSlider, Box::kExpScale),
                           barRow("_ui_tactic_box_progress", &Box::progressSlider, 1),
                           Row("Level Up",
                               {
                                   Label("_ui_tactic_box_level_up")
                                       .name("Level Up")
                                       .font(18)
                                       .width(170)
                                       .bind(&Box::levelUpText),
                                   displayBar(
                                       Meter("Bar").height(12).flex(1, 0).bind(&Box::levelUpSlider),
                                       0, Box::kMaxLevel),
                               })
                               .spacing(8),
                           Stack("State",
                                 {
                                     Space("Unlocked").bind(&Box::unlockedPanel),
                                     Label("_ui_tactic_box_locked")
                                         .name("Locked")
                                         .font(16)
                                         .bind(&Box::lockedPanel),
                                 })
                               .height(20),
                       })
                       .padding(12)
                       .spacing(6),
                   Image("Selected")
                       .size(28, 28)
                       .anchor(Edge::TopRight, {0, 6, 6, 0})
                       .color(palette::accent)
                       .bind(&Box::selectedImage),
               })
        .width(460)
        .color(palette::panel)
        .with<Box>();
}

ui::UICEOCommonTacticBox& buildTacticBox(engine::GameObject& parent) {
    return *expand(tacticBoxLayout(), parent).getComponent<Box>();
}

}  // namespace layout
