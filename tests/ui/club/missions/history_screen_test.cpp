/*
 * Drives the missions screen with a small made-up catalog and checks how boxes and objective rows
 * follow the progress of the story, then checks the small components that turn button and toggle
 * presses into story events. The tests activate missions, edit their progress rows directly and
 * call fillMissions, because an edited row does not redraw the screen by itself. Delayed effects
 * are reached by running frames at a fixed 1/60 s. The trigger test needs no screen: it records
 * the raised events instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/story_fixture.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/world/animator.h"
#include "ui/club/missions/missions_layouts.h"
#include "ui/club/missions/ui_ceo_history.h"
#include "ui/club/missions/ui_ceo_history_triggers.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Objective = DB::CEOMissionObjective;

// Turns seconds into whole frames, with 0.5 added so that the cast rounds to the nearest: 1.4 s
// gives 84 frames. It holds only while the fixed delta is 1/60 s, which HistoryScreenTest sets in
// SetUp.
void runSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
        engine::Runtime::get().frame();
}

// The missions screen built from its layout (three boxes) over a running story.
class HistoryScreenTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        // TASK_REST is the one blocking mission and TASK_MOVE_CAMERA the one that completes by
        // itself. FIRST_TOURNAMENT has no amounts of its own: its two slots name the sub-missions
        // declared after it, with targets 3 and 500. The catalog has to be filled before
        // startStory.
        missions({
            {.id = "TASK_SCOUTING", .objectives = {{"EVENT_PRESSET_SCOUTING", "1"}}},
            {.id = "TASK_REST", .objectives = {{"EVENT_PRESSET_REST", "5"}}, .blocking = true},
            {.id = "TASK_MARKETING", .objectives = {{"EVENT_PRESSET_SCOUTING", "2"}}},
            {.id = "TASK_HIRE_MKT", .objectives = {{"EVENT_PRESSET_SCOUTING", "2"}}},
            {.id = "TASK_OPEN_MARKET", .objectives = {{"EVENT_PRESSET_SCOUTING", "2"}}},
            {.id = "TASK_MOVE_CAMERA", .objectives = {{"MOVE_CAMERA", "1"}}, .autoComplete = true},
            {.id = "FIRST_TOURNAMENT",
             .type = "MISSION",
             .objectives = {{"COMPLETE_MISSION", "WIN_MATCHES_1"},
                            {"COMPLETE_MISSION", "REACH_CASH_1"}}},
            {.id = "WIN_MATCHES_1", .type = "SUB_MISSION", .objectives = {{"WIN_MATCHES", "3"}}},
            {.id = "REACH_CASH_1", .type = "SUB_MISSION", .objectives = {{"REACH_CASH", "500"}}},
        });
        startStory();
        auto* root = engine::GameObject::create("Screen");
        screen = root->addComponent<ui::UICEOHistory>();
        toolkit::expandOnto(layout::historyLayout(), *root);
        layout::finishHistory(*root);
        ASSERT_NE(screen, nullptr);
        // A failed assertion in SetUp makes gtest skip the test body, so the tests can index boxes
        // 0 to 2 without checking again.
        ASSERT_EQ(screen->missionsBox.size(), 3u);
    }

    ui::UICEOHistoryMissionBox& box(size_t index) { return *screen->missionsBox[index]; }
    // The slot is the position of the objective within its mission, counted from 0.
    ui::UICEOHistoryMissionObjective& row(size_t boxIndex, size_t slot) {
        return *box(boxIndex).objectives[slot];
    }
    // An empty string means that the box holds no mission at the moment, which is how the tests
    // see that a box was released.
    static std::string id(const ui::UICEOHistoryMissionBox& b) {
        return b.missionDef ? b.missionDef->id.str() : "";
    }

    ui::UICEOHistory* screen = nullptr;
};

TEST_F(HistoryScreenTest, ObjectiveRowsShowTheirProgress) {
    activate("TASK_SCOUTING");
    activate("TASK_REST");
    // The row is changed behind the screen's back; the refill below is what makes it show.
    progress("TASK_REST")->amount1 = 3;
    screen->fillMissions();

    ui::UICEOHistoryMissionObjective& single = row(0, 0);
    EXPECT_TRUE(single.gameObject().activeSelf());
    // TASK_SCOUTING has a target of 1, where a bar would have nothing between empty and full, so
    // the row stays without a slider.
    EXPECT_FALSE(single.progressSlider->gameObject().activeSelf());
    EXPECT_FALSE(row(0, 1).gameObject().activeSelf());

    ui::UICEOHistoryMissionObjective& partial = row(1, 0);
    EXPECT_TRUE(partial.progressSlider->gameObject().activeSelf());
    // The slider runs up to the target itself and not to 1: target 5 and amount 3 give the value 3
    // and the text "3/5".
    EXPECT_FLOAT_EQ(partial.progressSlider->maxValue(), 5.0f);
    EXPECT_FLOAT_EQ(partial.progressSlider->value(), 3.0f);
    EXPECT_EQ(partial.sliderText->text(), "3/5");
    EXPECT_FALSE(partial.completedEffectGo->activeSelf());
    // The two backgrounds exclude each other, and the blocking one belongs to the mission flagged
    // so in the catalog.
    EXPECT_TRUE(box(1).BGBlocking->activeSelf());
    EXPECT_FALSE(box(1).BGNotBlocking->activeSelf());
    EXPECT_FALSE(box(0).BGBlocking->activeSelf());
    EXPECT_FALSE(box(2).gameObject().activeSelf());
}

TEST_F(HistoryScreenTest, AReachedObjectiveShowsTheEffectAndGoesOutLater) {
    activate("TASK_REST");
    // The first refill makes the box visible while the objective is still open.
    screen->fillMissions();
    progress("TASK_REST")->amount1 = 5;
    // The box is visible now: the refill runs the row's completion.
    screen->fillMissions();
    ui::UICEOHistoryMissionObjective& reached = row(0, 0);
    EXPECT_EQ(reached.sliderText->text(), "5/5");
    EXPECT_TRUE(reached.completedEffectGo->activeSelf());
    // 84 frames here and 12 more below: the Out trigger must come after 1.4 s and no later than
    // 1.6 s from the refill. Changing the delay on the screen means changing both numbers.
    runSeconds(1.4f);
    EXPECT_FALSE(reached.animObjective->isTriggerSet("Out"));
    runSeconds(0.2f);
    EXPECT_TRUE(reached.animObjective->isTriggerSet("Out"));
}

TEST_F(HistoryScreenTest, BoxesKeepTheShowableMissionsInListOrder) {
    // TASK_MOVE_CAMERA goes first on purpose, to show that a mission without a box does not use up
    // the first one.
    for (const char* m : {"TASK_MOVE_CAMERA", "TASK_SCOUTING", "TASK_REST", "TASK_MARKETING",
                          "TASK_HIRE_MKT", "TASK_OPEN_MARKET"})
        activate(m);
    screen->fillMissions();
    // The auto-complete mission has no box; beyond three the missions wait.
    EXPECT_EQ(screen->activeMissions.size(), 5u);
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(box(i).gameObject().activeSelf());
        shown.push_back(id(box(i)));
    }
    // TASK_HIRE_MKT and TASK_OPEN_MARKET are the fourth and fifth showable missions, so they are
    // in activeMissions but in no box.
    EXPECT_EQ(shown, (std::vector<std::string>{"TASK_SCOUTING", "TASK_REST", "TASK_MARKETING"}));
}

TEST_F(HistoryScreenTest, ACompletedMissionRunsItsSequenceOnlyWhenItsBoxWasShown) {
    // The activation refills the screen, which shows the box.
    activate("TASK_REST");
    EXPECT_TRUE(box(0).gameObject().activeSelf());
    progress("TASK_REST")->completed = true;

    // Hiding the box puts the screen in the state of a mission that was completed while the player
    // could not see it.
    box(0).gameObject().setActive(false);
    screen->fillMissions();
    // The first refill with a hidden box keeps the mission in place and does not play the closing,
    // so the player gets to see it first.
    EXPECT_EQ(id(box(0)), "TASK_REST");
    EXPECT_FALSE(box(0).animMission->isTriggerSet("Hide"));

    screen->fillMissions();
    // Now the box was visible. Its mission is let go at once, but the object stays active while
    // the Hide animation plays.
    EXPECT_EQ(id(box(0)), "");
    EXPECT_TRUE(box(0).animMission->isTriggerSet("Hide"));
    EXPECT_TRUE(box(0).gameObject().activeSelf());
    // 2.05 s is 123 frames, just past the two seconds after which the box is expected to be gone.
    runSeconds(2.05f);
    EXPECT_FALSE(box(0).gameObject().activeSelf());
}

TEST_F(HistoryScreenTest, ASubMissionRefreshUpdatesOnlyItsParentRow) {
    // The sub-missions are activated before their parent, so both have a progress row when the
    // parent's box reads them.
    activate("WIN_MATCHES_1");
    activate("REACH_CASH_1");
    activate("FIRST_TOURNAMENT");
    screen->fillMissions();
    ASSERT_EQ(id(box(0)), "FIRST_TOURNAMENT");
    // The texts come from the sub-missions: "0/3" from WIN_MATCHES_1 and "0/500" from
    // REACH_CASH_1.
    EXPECT_EQ(row(0, 0).sliderText->text(), "0/3");
    EXPECT_EQ(row(0, 1).sliderText->text(), "0/500");

    progress("WIN_MATCHES_1")->amount1 = 2;
    // Changed as well but not announced, so that a refresh of the whole box would show up as
    // "100/500".
    progress("REACH_CASH_1")->amount1 = 100;
    // The event carries the definition and the progress row together, and names just one of the
    // two sub-missions.
    core::GameMode_EventManager::TriggerEvent(
        club::CEORefreshMissionEvent(std::make_shared<club::CEOCurrentMission>(
            DB::DAO::Ceo_List_Missions->getByid(DB::DbString("WIN_MATCHES_1")),
            progress("WIN_MATCHES_1"))));
    EXPECT_EQ(row(0, 0).sliderText->text(), "2/3");
    EXPECT_EQ(row(0, 1).sliderText->text(), "0/500");

    // A sub-mission done and collected drops its row.
    progress("REACH_CASH_1")->completed = true;
    progress("REACH_CASH_1")->collected = true;
    screen->fillMissions();
    // Its amount is still 100 of 500, so it is the completed and collected flags that remove the
    // row, not the count.
    EXPECT_FALSE(row(0, 1).gameObject().activeSelf());
}

TEST_F(HistoryScreenTest, HideAndShowRequestsReachTheMissionsBox) {
    activate("TASK_SCOUTING");
    screen->fillMissions();
    auto def = DB::DAO::Ceo_List_Missions->getByid(DB::DbString("TASK_SCOUTING"));
    // The second argument asks for hidden (false) or shown (true). The definition tells which box
    // is meant, and no refill is needed in between.
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionHideShowEvent(def, false, true));
    EXPECT_FALSE(box(0).gameObject().activeSelf());
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionHideShowEvent(def, true, true));
    EXPECT_TRUE(box(0).gameObject().activeSelf());
}

// The report components on a plain button and toggle.
class HistoryTriggersTest : public StoryTest {};

TEST_F(HistoryTriggersTest, ButtonsAdvanceTheTutorialTogglesReportOnlyWhenSwitchedOn) {
    EventRecorder<club::CEOHistoryActionEvent> actions;
    EventRecorder<club::CEOMissionTriggerEvent> triggers;

    auto* buttonObject = engine::GameObject::create("Button");
    auto* button = buttonObject->addComponent<engine::ui::Button>();
    auto* report = buttonObject->addComponent<ui::UICEOHistoryButtonEvent>();
    report->objectiveTrigger = Objective::EVENT_PRESSET_SCOUTING;
    report->onEnable();
    report->onEnable();  // hooked once all the same
    button->press();
    // One press after two onEnable calls gives one event; a second listener would count every
    // press twice.
    ASSERT_EQ(actions.events.size(), 1u);
    EXPECT_EQ(actions.events[0].objective, Objective::EVENT_PRESSET_SCOUTING);
    EXPECT_TRUE(actions.events[0].increment);
    EXPECT_TRUE(actions.events[0].advanceTutorial);

    auto* toggleObject = engine::GameObject::create("Toggle");
    auto* toggle = toggleObject->addComponent<engine::ui::Toggle>();
    auto* toggleReport = toggleObject->addComponent<ui::UICEOHistoryToggleEvent>();
    toggleReport->objectiveTrigger = Objective::EVENT_PRESSET_REST;
    toggleReport->onEnable();
    toggle->setIsOn(true);
    toggle->setIsOn(false);
    // Switching on adds the second event and switching off adds none, so the total stays at two.
    ASSERT_EQ(actions.events.size(), 2u);
    EXPECT_EQ(actions.events[1].objective, Objective::EVENT_PRESSET_REST);
    // The button's report moves the tutorial on, the toggle's does not.
    EXPECT_FALSE(actions.events[1].advanceTutorial);

    auto* enablerObject = engine::GameObject::create("Enabler");
    auto* enablerButton = enablerObject->addComponent<engine::ui::Button>();
    auto* enabler = enablerObject->addComponent<ui::UICEOHistoryButtonMissionEnabler>();
    enabler->mission = DB::CEOMissions::TASK_REST;
    enabler->onEnable();
    enablerButton->press();
    // The enabler names a mission and not an objective, and its press arrives as the other event
    // type.
    ASSERT_EQ(triggers.events.size(), 1u);
    EXPECT_EQ(triggers.events[0].mission, DB::CEOMissions::TASK_REST);

    // Without a button there is nothing to hook.
    auto* bare = engine::GameObject::create("Bare")->addComponent<ui::UICEOHistoryButtonEvent>();
    bare->onEnable();
    EXPECT_FALSE(bare->buttonComponent);
}

}  // namespace
