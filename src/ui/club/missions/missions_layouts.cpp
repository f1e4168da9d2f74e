/*
 * Builds the widget trees of the missions screen and the league invitation. historyLayout nests
 * rows in boxes and boxes in a column, binding each widget to the field of the component that
 * fills it at run time. finishHistory then works on the built objects, adding what the tree does
 * not declare. Boxes start hidden and appear once UICEOHistory has a mission for them.
 */
#include "ui/club/missions/missions_layouts.h"

#include <string>

#include "engine/ui/slider.h"
#include "engine/world/animator.h"
#include "ui/club/missions/ui_ceo_history.h"
#include "ui/club/missions/ui_ceo_history_invitation.h"
#include "ui/framework/resource_sprite.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/resource_picture.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using History = ui::UICEOHistory;
using Box = ui::UICEOHistoryMissionBox;
using Objective = ui::UICEOHistoryMissionObjective;
using Invitation = ui::UICEOHistoryInvitation;

namespace {

// The number of missions visible at once; further active missions get no box.
constexpr int kBoxes = 3;
// Matches the three objective slots a mission has in the catalog. With fewer rows, the box would
// skip the slots left over.
constexpr int kObjectives = 3;

constexpr engine::Color kReached{0.4f, 0.85f, 0.45f, 1};

// The icon, text, progress and tick have fixed widths of 14, 180, 110 and 16, together 320 before
// spacing, and the flexible space at the end takes up what remains. The row carries its own
// Objective component and joins the box's objectives list, which is read by slot.
Node objectiveRow(int index) {
    return Row("Objective " + std::to_string(index + 1),
               {Image("Icon").size(14, 14).color(palette::muted).bind(&Objective::objectiveImg),
                Value("Text", 16).width(180).fit(TextFit::Wrap).bind(&Objective::objTitleText),
                // Wide enough for "12,000/25,000" where a small window enlarges small print.
                Column("Progress", {Meter("Slider").size(110, 8).bind(&Objective::progressSlider),
                                    Value("Amount", 13).width(110).bind(&Objective::sliderText)})
                    .spacing(2),
                StartsHidden(Stack("Completed", {Image("Tick").size(16, 16).color(kReached)})
                                 .bind(&Objective::completedEffectGo)),
                Space().flex(1, 0)})
        .spacing(8)
        .align(Align::Center)
        .with<engine::Animator>()
        .bind(&Objective::animObjective)
        .with<Objective>()
        .bind(&Box::objectives);
}

// The two background strips lie on top of each other in a bar 4 high, and Box::Init shows one of
// them, depending on whether the mission is blocking. The Box component sits on the column itself,
// so hiding its object hides the whole mission.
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
                 .height(4),
             Row("Header",
                 {ResourcePicture("Mission Image", "NotificationIcons/_ui_notification_event", 32)
                      .bind(&Box::missionImage),
                  Value("Title", 18)
                      .bold()
                      .width(300)
                      .fit(TextFit::Ellipsis)
                      .bind(&Box::missionTitleText)})
                 .spacing(8)
                 .align(Align::Center),
             Column("Objectives", std::move(rows)).spacing(2)})
            .spacing(4)
            .padding(10, 8)
            .color(palette::panel)
            .with<engine::Animator>()
            .bind(&Box::animMission)
            .with<Box>()
            .bind(&History::missionsBox));
}

}  // namespace

// Boxes are bound in order to missionsBox, which fillMissions reads by index, so the first active
// mission takes the top box.
Node historyLayout() {
    std::vector<Node> boxes;
    for (int i = 0; i < kBoxes; ++i)
        boxes.push_back(missionBox(i));
    // Over the house, beside the club's boxes and left of the notifications; the HUD draws
    // over it where they meet.
    return Column("Missions", std::move(boxes))
        .spacing(8)
        .anchor(Edge::TopRight, {0, 120, 384, 0})
        .align(Align::Start);
}

// The button is wrapped so that it reports the EVENT_GO_TOURNAMENT objective, which ties this
// popup to mission progress.
Node historyInvitationLayout() {
    return Column("Invitation",
                  {Label("_ui_history_invitation_title").font(28).bold(),
                   Label("_ui_history_invitation_description")
                       .font(20)
                       .fit(TextFit::Wrap)
                       .min(520, 80)
                       .bind(&Invitation::descriptionText),
                   ReportsObjective(
                       Button("_ui_history_invitation_go").name("Go").bind(&Invitation::goButton),
                       DB::CEOMissionObjective::EVENT_GO_TOURNAMENT)})
        .spacing(16)
        .padding(24)
        .align(Align::Center)
        .color(palette::panel);
}

// Runs on the built tree, because it needs the animators that the layout attached.
void finishHistory(engine::GameObject& root) {
    // Under the HUD on its layer, so that no box covers a HUD control.
    if (auto* screen = root.getComponent<History>()) screen->orderInLayer = 0;
    // The trigger names must match those in ui_ceo_history.cpp: "Hide" is fired by a completed box
    // and "Out" by a completed row.
    for (auto* box : root.getComponentsInChildren<Box>(true))
        if (box->animMission) box->animMission->addParameter({"Hide"});
    for (auto* row : root.getComponentsInChildren<Objective>(true))
        if (row->animObjective) row->animObjective->addParameter({"Out"});
}

}  // namespace layout
