/*
 * Describes the story missions screen and its invitation panel as node trees, and finishes the
 * built screen. The bindings form a chain: a mission box is bound into History, an objective row
 * into the box around it, and icons and texts into the component of their own box or row. The
 * layout functions only describe nodes, while finishHistory works on real objects and needs the
 * animator references that those bindings fill, so it has to come after the build.
 */
#include "ui/layouts/club/missions_layouts.h"

#include <string>

#include "engine/ui/slider.h"
#include "engine/world/animator.h"
#include "ui/club/missions/ui_ceo_history.h"
#include "ui/club/missions/ui_ceo_history_invitation.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using History = ui::UICEOHistory;
using Box = ui::UICEOHistoryMissionBox;
using Objective = ui::UICEOHistoryMissionObjective;
using Invitation = ui::UICEOHistoryInvitation;

namespace {

// Three boxes of three rows make nine objective rows in all. Loops count from 0 and node names
// from 1, so index 2 gives "Mission 3" or "Objective 3".
constexpr int kBoxes = 3;
constexpr int kObjectives = 3;

// The row carries its own Objective and Animator, and is also bound to Box::objectives. All rows
// of a box share that one field, so it has to take several entries.
Node objectiveRow(int index) {
    return Row("Objective " + std::to_string(index + 1),
               {Image("Icon").size(24, 24).bind(&Objective::objectiveImg),
                Value("Text", 18).width(300).fit(TextFit::Wrap).bind(&Objective::objTitleText),
                Column("Progress", {Slider("Slider").size(120, 8).bind(&Objective::progressSlider),
                                    Value("Amount", 16).bind(&Objective::sliderText)})
                    .spacing(2),
                StartsHidden(Stack("Completed", {Image("Tick").size(20, 20)})
                                 .bind(&Objective::completedEffectGo))})
        .spacing(8)
        .align(Align::Center)
        .with<engine::Animator>()
        .bind(&Objective::animObjective)
        .with<Objective>()
        .bind(&Box::objectives);
}

// The whole box starts hidden and shows up only when something turns it on. Its two background
// strips fill the same 6-unit-high stack and are bound separately, so that blocking and
// non-blocking missions can be told apart by showing one of them.
Node missionBox(int index) {
    std::vector<Node> rows;
    for (int i = 0; i < kObjectives; ++i)
        rows.push_back(objectiveRow(i));
    return StartsHidden(
        Column(
            "Mission " + std::to_string(index + 1),
            {Stack("Background",
                   {Stack("Blocking", {}).flex(1, 1).color(palette::accent).bind(&Box::BGBlocking),
                    Stack("Not Blocking", {})
                        .flex(1, 1)
                        .color(palette::bar)
                        .bind(&Box::BGNotBlocking)})
                 .height(6),
             Row("Header", {Image("Mission Image").size(40, 40).bind(&Box::missionImage),
                            Value("Title", 22)
                                .bold()
                                .width(420)
                                .fit(TextFit::Ellipsis)
                                .bind(&Box::missionTitleText)})
                 .spacing(10)
                 .align(Align::Center),
             Column("Objectives", std::move(rows)).spacing(4)})
            .spacing(6)
            .padding(12)
            .color(palette::panel)
            .with<engine::Animator>()
            .bind(&Box::animMission)
            .with<Box>()
            .bind(&History::missionsBox));
}

}  // namespace

// No node in this tree adds a History, although each box binds to its missionsBox; that component
// has to come from the object the layout is built on.
Node historyLayout() {
    std::vector<Node> boxes;
    for (int i = 0; i < kBoxes; ++i)
        boxes.push_back(missionBox(i));
    return Column("Missions", std::move(boxes))
        .spacing(12)
        .anchor(Edge::TopLeft, {80, 130, 0, 0})
        .align(Align::Start);
}

// As with the missions column, the Invitation component is bound to but not added here.
Node historyInvitationLayout() {
    return Column("Invitation",
                  {Label("_ui_history_invitation_title").font(28).bold(),
                   Label("_ui_history_invitation_description")
                       .font(20)
                       .fit(TextFit::Wrap)
                       .min(520, 80)
                       .bind(&Invitation::descriptionText),
                   Button("_ui_history_invitation_go").name("Go").bind(&Invitation::goButton)})
        .spacing(16)
        .padding(24)
        .align(Align::Center)
        .color(palette::panel);
}

// The boxes start hidden, so the search is passed true to take in inactive objects too. A box or
// row whose animator reference is empty is skipped.
void finishHistory(engine::GameObject& root) {
    for (auto* box : root.getComponentsInChildren<Box>(true))
        if (box->animMission) box->animMission->addParameter({"Hide"});
    for (auto* row : root.getComponentsInChildren<Objective>(true))
        if (row->animObjective) row->animObjective->addParameter({"Out"});
}

}  // namespace layout
