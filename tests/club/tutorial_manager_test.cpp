#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "club/club_services.h"
#include "club/story_fixture.h"
#include "core/ports/core_ports.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "support/stand_in.h"

using club::CEOTutorialManager;
using club::GameMode_CEOHistory;

namespace {

using Tutorial = DB::CEOMissionTutorial;

// The manager's flow stands in the named state.
class FlowIn : public club::ClubModeState {
  public:
    explicit FlowIn(std::string state) : state_(std::move(state)) {}
    // Stays the same whatever the manager sends, so a case's choice of flow holds for its whole
    // run.
    std::string managerStateName() override { return state_; }

  private:
    std::string state_;
};

// The manager's flow as far as tutorials go: a tutorial sent to it is shown in its generic-screen
// state, and the tutorial's stop of the task takes it back to idle.
class TutorialFlow : public core::PlayerControllerBase, public club::ClubModeState {
  public:
    void start() override {}
    void InitPlayer(int) override {}
    // Records the event first, then moves the state. Events of other types are kept but change
    // nothing. The return to CEO_Idle matters: a tutorial goes through the flow only when it
    // starts from the idle state, so a waiting one depends on the stop before it.
    void ManageEvent(const core::BaseEventPtr& e) override {
        events.push_back(e);
        if (dynamic_cast<club::CEOShowTutorialEvent*>(e.get())) state = "CEO_ShowGenericGUI";
        if (dynamic_cast<core::StopTaskEvent*>(e.get())) state = "CEO_Idle";
    }
    std::string managerStateName() override { return state; }

    // Reduces the events to a readable list in order of arrival: the tutorial's name for a show,
    // "stop" for a stop of the task. Others are left out.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (auto* show = dynamic_cast<club::CEOShowTutorialEvent*>(e.get()))
                out.push_back(enumName(show->step));
            else if (dynamic_cast<core::StopTaskEvent*>(e.get()))
                out.push_back("stop");
        return out;
    }

    // Idle from the start, so that the first tutorial is sent through the flow.
    std::string state = "CEO_Idle";
    std::vector<core::BaseEventPtr> events;
};

class TutorialManagerTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        // Two missions name TUTORIAL_SKILL. With none active, Init settles on TASK_OPEN_PLAYER;
        // TASK_ASSIGN_POINT also has a gui, which holds its tutorial back until that screen opens.
        // NEXT_MATCH alone is autoComplete, so the end of its tutorial also completes it. Only
        // TUTORIAL_SKILL gets tips below; the other tutorials end on their first step.
        missions({{.id = "TASK_OPEN_PLAYER",
                   .objectives = {{"EVENT_OPEN_PLAYER", "1"}},
                   .tutorial = "TUTORIAL_SKILL"},
                  {.id = "NEXT_MATCH", .tutorial = "TUTORIAL_NEXT_MATCH", .autoComplete = true},
                  {.id = "END_DAY", .tutorial = "TUTORIAL_END_DAY"},
                  {.id = "MATCH_START", .tutorial = "TUTORIAL_MATCH_START"},
                  {.id = "TASK_ASSIGN_POINT",
                   .objectives = {{"EVENT_POINT_ASSIGNED", "1"}},
                   .tutorial = "TUTORIAL_SKILL",
                   .gui = "CEO_TEAM"}});
        // Listed out of order: the steps follow `order`.
        load(tableSection("Ceo_List_Tutorial_Tips",
                          {"id", "prefab", "tag", "tutorial", "order", "force_clicable",
                           "mantain_tip", "history_block", "locale"},
                          {{"2", "Tip", "ANCHOR_B", "TUTORIAL_SKILL", "2", "True", "False",
                            "PLAYER_INFO", "_tip_b"},
                           {"1", "Tip", "ANCHOR_A", "TUTORIAL_SKILL", "1", "False", "True",
                            "HUD_TEAM_MEMBERS", "_tip_a"},
                           {"3", "Tip", "ANCHOR_C", "TUTORIAL_SKILL", "3", "True", "False",
                            "HUD_STRATEGY", "_tip_c"}}));
        // A bare object is enough, since the tests count tips by tag and look at nothing inside
        // them.
        rt().registerPrefab("GUI_CEO_Tutorial_Tip", [](engine::GameObject&) {});
        // The names match the tag column of the tips above, which ties each tip to its anchor.
        anchorA = anchor("ANCHOR_A");
        anchorB = anchor("ANCHOR_B");
        anchorC = anchor("ANCHOR_C");
        // C has a canvas before any tip shows, which sets it apart from B although both tips are
        // forced clickable.
        anchorC->addComponent<engine::ui::Canvas>();
    }

    static engine::Runtime& rt() { return engine::Runtime::get(); }

    static engine::GameObject* anchor(const char* tag) {
        auto* object = engine::GameObject::create(tag);
        object->setTag(tag);
        return object;
    }

    // Runs a whole frame on each call, so it is more than a query: a tip replaced by the last step
    // is counted until that frame has ended.
    static size_t tipObjects() {
        rt().frame();  // destruction takes effect at the end of the frame
        return engine::GameObject::findGameObjectsWithTag(CEOTutorialManager::kTipTag).size();
    }

    static bool unlocked(DB::CEOHistoryBlock block) {
        return GameMode_CEOHistory::isHistoryBlockUnlocked(block);
    }

    // The sheet value that remembers a finished tutorial: 1 when done, 0 when not. Setting it by
    // hand blocks or allows a new start.
    static float doneMark(Tutorial tutorial) {
        return sheet(CEOTutorialManager::completedKey(tutorial).c_str())->Value;
    }

    engine::GameObject* anchorA = nullptr;
    engine::GameObject* anchorB = nullptr;
    engine::GameObject* anchorC = nullptr;
};

TEST_F(TutorialManagerTest, ThreeTipsAndAPanelTakeFourSteps) {
    EventRecorder<club::CEOMissionEnablerEvent> enabler;
    // With true the panel comes first, so no tip is shown and no block unlocked until the next
    // step.
    CEOTutorialManager::Init(Tutorial::TUTORIAL_SKILL, true);
    EXPECT_EQ(CEOTutorialManager::stepCounter, 0);
    EXPECT_EQ(CEOTutorialManager::currentMission->id, "TASK_OPEN_PLAYER");

    CEOTutorialManager::nextStep();
    EXPECT_TRUE(unlocked(DB::CEOHistoryBlock::HUD_TEAM_MEMBERS));
    // The row of PLAYER_INFO is listed first but has order 2, so it must still be locked here.
    EXPECT_FALSE(unlocked(DB::CEOHistoryBlock::PLAYER_INFO));
    EXPECT_EQ(tipObjects(), 1u);
    // The first tip is kept when the second shows; the second is not kept.
    CEOTutorialManager::nextStep();
    EXPECT_TRUE(unlocked(DB::CEOHistoryBlock::PLAYER_INFO));
    EXPECT_EQ(tipObjects(), 2u);
    // The number in the title key is one above that of the tip showing: the second tip gives 3.
    EXPECT_EQ(CEOTutorialManager::getTutorialTitle(Tutorial::TUTORIAL_SKILL),
              "_ui_ceo_tutorial_skill_3_title");
    CEOTutorialManager::nextStep();
    // Three tips were made and one is left, so the third takes away the kept first tip as well as
    // the second.
    EXPECT_EQ(tipObjects(), 1u);
    EXPECT_FALSE(CEOTutorialManager::hasMoreSteps());
    // Running out of steps does not end the tutorial; the last tip stays until one more nextStep.
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::TUTORIAL_SKILL);

    CEOTutorialManager::nextStep();
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
    EXPECT_FLOAT_EQ(doneMark(Tutorial::TUTORIAL_SKILL), 1);
    // The recorder has listened since before Init, so the single event of the whole run is the one
    // that turns the missions on again.
    ASSERT_EQ(enabler.events.size(), 1u);
    EXPECT_TRUE(enabler.events[0].enable);
    // Not an auto-complete mission: it stays to be done by its objective.
    EXPECT_FALSE(GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_OPEN_PLAYER));
}

TEST_F(TutorialManagerTest, TipsSortAboveTheScreenAndGiveTheirLayeringBackAtTheEnd) {
    CEOTutorialManager::Init(Tutorial::TUTORIAL_SKILL, true);
    // Three steps bring up every tip once. By now only the third tip's object is left, yet the
    // anchors of the earlier ones must still be raised: layering lasts until the tutorial ends,
    // not until its tip goes.
    for (int i = 0; i < 3; ++i)
        CEOTutorialManager::nextStep();
    // Only B is both forced and without a canvas of its own, and only B gets order 11 and a
    // raycaster. C is forced too, but its earlier canvas leaves it at order 1 without one.
    struct Case {
        engine::GameObject* anchor;
        int order;
        bool clickable;
    };
    // A: no canvas, not forced; B: no canvas, forced; C: had a canvas already.
    for (const Case& c :
         {Case{anchorA, 1, false}, Case{anchorB, 11, true}, Case{anchorC, 1, false}}) {
        SCOPED_TRACE(c.anchor->tag());
        auto* canvas = c.anchor->getComponent<engine::ui::Canvas>();
        // Stops the test here, as the lines below go through the pointer.
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, c.order);
        EXPECT_EQ(canvas->sortingLayerName(), "GUI_Popups");
        EXPECT_EQ(c.anchor->getComponent<engine::ui::GraphicRaycaster>() != nullptr, c.clickable);
    }
    CEOTutorialManager::nextStep();
    for (auto* a : {anchorA, anchorB, anchorC}) {
        // The canvases stay on the anchors, including those added for A and B; only their sorting
        // override is switched off.
        EXPECT_FALSE(a->getComponent<engine::ui::Canvas>()->overrideSorting);
        // After the end all three have a raycaster, also A and C, which had none while the tips
        // were up.
        EXPECT_NE(a->getComponent<engine::ui::GraphicRaycaster>(), nullptr);
    }
}

TEST_F(TutorialManagerTest, WithoutAPanelTheFirstTipShowsAtOnce) {
    CEOTutorialManager::Init(Tutorial::TUTORIAL_SKILL, false);
    // Init takes the first step itself here, so the counter is at 1 without a call of nextStep.
    EXPECT_EQ(CEOTutorialManager::stepCounter, 1);
    EXPECT_TRUE(unlocked(DB::CEOHistoryBlock::HUD_TEAM_MEMBERS));
    EXPECT_EQ(tipObjects(), 1u);
}

TEST_F(TutorialManagerTest, ATutorialWithoutTipsUnlocksNoneAndEndsItsMission) {
    startStory();
    // Activating the mission is enough to start its tutorial; the test never calls Init.
    activate("NEXT_MATCH");
    // The tutorial started with the mission and ended on its first step.
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
    // With no tip to name a block, NONE is what gets unlocked.
    EXPECT_TRUE(unlocked(DB::CEOHistoryBlock::NONE));
    EXPECT_FLOAT_EQ(doneMark(Tutorial::TUTORIAL_NEXT_MATCH), 1);
    EXPECT_TRUE(GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::NEXT_MATCH));
    EXPECT_TRUE(activeNames().empty());
}

TEST_F(TutorialManagerTest, ADoneTutorialDoesNotStartAgain) {
    sheet(CEOTutorialManager::completedKey(Tutorial::TUTORIAL_SKILL).c_str())->Value = 1;
    CEOTutorialManager::Init(Tutorial::TUTORIAL_SKILL, false);
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
    // A start without a panel would have moved the counter to 1, so 0 shows that Init gave up
    // before its first step.
    EXPECT_EQ(CEOTutorialManager::stepCounter, 0);
    EXPECT_FALSE(unlocked(DB::CEOHistoryBlock::HUD_TEAM_MEMBERS));
}

TEST_F(TutorialManagerTest, AnActionOfAnActiveMissionAdvancesTheTutorialEvenWhileCountingIsOff) {
    startStory();
    activate("TASK_OPEN_PLAYER");
    EXPECT_EQ(CEOTutorialManager::stepCounter, 1);
    // Switches off the counting of mission objectives, which must not hold up the tutorial.
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionEnablerEvent(false));
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHistoryActionEvent(DB::CEOMissionObjective::EVENT_OPEN_PLAYER, 0, true, true));
    EXPECT_EQ(CEOTutorialManager::stepCounter, 2);
    // The same action moved the tutorial from step 1 to 2 but added nothing to the mission.
    EXPECT_FLOAT_EQ(progress("TASK_OPEN_PLAYER")->amount1, 0);
    // An objective no active mission has leaves the tutorial where it is.
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHistoryActionEvent(DB::CEOMissionObjective::EVENT_END_DAY, 0, true, true));
    EXPECT_EQ(CEOTutorialManager::stepCounter, 2);
}

TEST_F(TutorialManagerTest, FromTheIdleFlowTheTutorialGoesThroughTheFlowAndItsEndStopsTheTask) {
    struct Case {
        const char* state;
        bool throughFlow;
    };
    for (const Case& c : {Case{"CEO_Idle", true}, Case{"CEO_TeamTask", false}}) {
        SCOPED_TRACE(c.state);
        // The first case leaves the mark at 1, and with it the second would not start at all.
        sheet(CEOTutorialManager::completedKey(Tutorial::TUTORIAL_SKILL).c_str())->Value = 0;
        // A new player for each case, so its event list starts empty.
        auto* player = engine::GameObject::create("Player")->addComponent<RecordingPlayer>();
        mode->setPlayer(player);
        // Has to be in place before Init, which decides by the flow's state which way to go.
        standIn<core::ClubStatePort>(std::make_shared<FlowIn>(c.state));

        CEOTutorialManager::Init(Tutorial::TUTORIAL_SKILL, true);
        EXPECT_EQ(CEOTutorialManager::hasToStopTask, c.throughFlow);
        for (int i = 0; i < 4; ++i)
            CEOTutorialManager::nextStep();
        EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
        if (!c.throughFlow) {
            EXPECT_TRUE(player->events.empty());
            continue;
        }
        // One event at the start and one at the end: the tips in between send nothing to the
        // player.
        ASSERT_EQ(player->events.size(), 2u);
        auto* show = dynamic_cast<club::CEOShowTutorialEvent*>(player->events[0].get());
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->step, Tutorial::TUTORIAL_SKILL);
        EXPECT_NE(dynamic_cast<core::StopTaskEvent*>(player->events[1].get()), nullptr);
    }
}

// None of these tutorials has tips, so Init without a panel starts and ends each in one call. One
// number serves both counts, because the two that announce their close are also the two whose
// missions are not autoComplete.
TEST_F(TutorialManagerTest, TheEndOfTheDayAndMatchStartTutorialsAnnounceTheirClose) {
    struct Case {
        Tutorial tutorial;
        size_t closed;
    };
    for (const Case& c :
         {Case{Tutorial::TUTORIAL_END_DAY, 1}, Case{Tutorial::TUTORIAL_MATCH_START, 1},
          Case{Tutorial::TUTORIAL_NEXT_MATCH, 0}}) {
        SCOPED_TRACE(enumName(c.tutorial));
        // Declared inside the loop, so each case counts from zero.
        EventRecorder<club::CEOTutorialClosed> closed;
        EventRecorder<club::CEOMissionHideShowEvent> shown;
        CEOTutorialManager::Init(c.tutorial, false);
        EXPECT_EQ(closed.events.size(), c.closed);
        // Missions that do not complete with their tutorial show their box again.
        EXPECT_EQ(shown.events.size(), c.closed);
    }
}

TEST_F(TutorialManagerTest, AScreenTutorialWaitsForItsScreen) {
    startStory();
    activate("TASK_ASSIGN_POINT");
    // The mission's gui is CEO_TEAM, so activating it only leaves the tutorial waiting; opening
    // CEO_PLAYERS does not release it either.
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
    core::GameMode_EventManager::TriggerEvent(
        club::CEOScreenOpenedCheckTutorial(ui::GUIType::CEO_PLAYERS));
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
    core::GameMode_EventManager::TriggerEvent(
        club::CEOScreenOpenedCheckTutorial(ui::GUIType::CEO_TEAM));
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::TUTORIAL_SKILL);
    // Once released it starts without a panel, straight at its first tip.
    EXPECT_EQ(CEOTutorialManager::stepCounter, 1);
}

TEST_F(TutorialManagerTest, ATutorialAskedForWhileAnotherShowsWaitsForItsEnd) {
    auto* flow = engine::GameObject::create("Player")->addComponent<TutorialFlow>();
    mode->setPlayer(flow);
    // The same object is player and state port, so events sent to it change the state the manager
    // reads next. The empty deleter leaves ownership with the game object; a normal one would
    // delete the component a second time.
    standIn<core::ClubStatePort>(std::shared_ptr<club::ClubModeState>(flow, [](auto*) {}));
    EventRecorder<club::CEOTutorialClosed> closed;

    CEOTutorialManager::Init(Tutorial::TUTORIAL_SKILL, true);
    CEOTutorialManager::Init(Tutorial::TUTORIAL_END_DAY, true);
    // The shown one keeps its mission and its stop of the task.
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::TUTORIAL_SKILL);
    EXPECT_EQ(CEOTutorialManager::currentMission->id, "TASK_OPEN_PLAYER");
    EXPECT_TRUE(CEOTutorialManager::hasToStopTask);
    // Ends on the third tip, the last point at which the second tutorial must still wait.
    for (int i = 0; i < 3; ++i)
        CEOTutorialManager::nextStep();
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::TUTORIAL_SKILL);
    EXPECT_FLOAT_EQ(doneMark(Tutorial::TUTORIAL_END_DAY), 0);
    EXPECT_EQ(flow->shown(), std::vector<std::string>{"TUTORIAL_SKILL"});

    // Its end stops the task, and the waiting one starts from the idle flow.
    CEOTutorialManager::nextStep();
    EXPECT_FLOAT_EQ(doneMark(Tutorial::TUTORIAL_SKILL), 1);
    // The order matters: the stop puts the flow back to idle before the waiting tutorial starts,
    // so that one goes through the flow as well.
    EXPECT_EQ(flow->shown(),
              (std::vector<std::string>{"TUTORIAL_SKILL", "stop", "TUTORIAL_END_DAY"}));
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::TUTORIAL_END_DAY);
    EXPECT_EQ(CEOTutorialManager::currentMission->id, "END_DAY");
    EXPECT_TRUE(CEOTutorialManager::hasToStopTask);
    // The waiting one kept its request for a panel and stands on it, so nothing has closed yet.
    EXPECT_TRUE(closed.events.empty());

    // No tips follow the panel, so a single step ends it and sends the second stop.
    CEOTutorialManager::nextStep();
    EXPECT_EQ(CEOTutorialManager::currentTutorial, Tutorial::NONE);
    EXPECT_EQ(flow->shown(),
              (std::vector<std::string>{"TUTORIAL_SKILL", "stop", "TUTORIAL_END_DAY", "stop"}));
    EXPECT_EQ(closed.events.size(), 1u);
    EXPECT_EQ(flow->state, "CEO_Idle");
}

}  // namespace
