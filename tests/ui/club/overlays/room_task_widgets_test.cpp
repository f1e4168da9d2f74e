/*
 * Tests the room task widgets of the labels screen: their bars and numbers, and their running,
 * tired, no-energy and broken states. The tests start the club, build the screen and call
 * ShowData, then change a team value, raise an event or press a button and read the widget's
 * parts. Later changes have to reach the widgets without a second ShowData. Sounds are checked by
 * counting log lines, so where a capture begins decides which sounds are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_timer.h"
#include "data/house/house_structure_events.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "overlay_fixture.h"
#include "ui/club/club_screen_tabs.h"

namespace {

using club::CEOTimerTask;
using ui::UIContextualTaskBase;

// A null reference counts as not shown, so EXPECT_FALSE also passes for a widget that lacks the
// part. The flag read is the object's own; a hidden parent does not change the answer.
bool shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}
bool shown(const engine::Ref<engine::ui::Image>& image) {
    return image && image->gameObject().activeSelf();
}

class RoomTaskWidgetsTest : public OverlayTest {};

TEST_F(RoomTaskWidgetsTest, BarsShowTheProgressWithinTheHundredAndTheMarkersTheirThresholds) {
    // One row sets a team value, picks a widget and gives what it should show. The fill runs from
    // 0 to 1, and both texts are compared exactly.
    struct Case {
        const char* name;
        std::function<void(club::GameMode_CEOTeam&)> set;
        std::function<UIContextualTaskBase*(ui::UICEO3DTasks&)> widget;
        float fill;
        std::string value, level;
        bool fullBar;
    };
    auto scouting = [](ui::UICEO3DTasks& s) -> UIContextualTaskBase* { return s.scoutingUI.get(); };
    auto training = [](ui::UICEO3DTasks& s) -> UIContextualTaskBase* { return s.trainingUI.get(); };
    auto rest = [](ui::UICEO3DTasks& s) -> UIContextualTaskBase* { return s.restUI.get(); };
    // For scouting and training the level counts full hundreds and the bar shows the rest: 250
    // gives level 2 and a fill of 0.5. Scouting at 300 and energy at 100 show a full bar instead,
    // while training at 100 starts again from 0 at level 1. The value text is rounded but the
    // level is cut down, so 99.6 reads "100" at level 0, and energy 37.8 reads "38" beside "37".
    const std::vector<Case> cases{
        {"scouting 250", [](auto& t) { t.setScoutingPoints(250); }, scouting, 0.5f, "250", "2",
         false},
        {"scouting 300", [](auto& t) { t.setScoutingPoints(300); }, scouting, 1, "300", "3", true},
        {"scouting 200", [](auto& t) { t.setScoutingPoints(200); }, scouting, 0, "200", "2", false},
        {"training 99.6", [](auto& t) { t.setTrainingPoints(99.6f); }, training, 0.996f, "100", "0",
         false},
        {"training 100", [](auto& t) { t.setTrainingPoints(100); }, training, 0, "100", "1", false},
        {"energy 100", [](auto& t) { t.setTeamEnergy(100); }, rest, 1, "100", "100", true},
        {"energy 37.8", [](auto& t) { t.setTeamEnergy(37.8f); }, rest, 0.378f, "38", "37", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own club and screen. The value is set before the screen is built, so
        // the row checks the first fill by ShowData and not a later update.
        freshCase();
        startWith();
        c.set(*team);
        ui::UICEO3DTasks* labels = buildLabels();
        labels->ShowData();
        UIContextualTaskBase* widget = c.widget(*labels);
        ASSERT_NE(widget, nullptr);
        EXPECT_NEAR(widget->filledImage->fillAmount(), c.fill, 1e-4f);
        // Both images carry the same amount although a widget shows one or the other by its
        // running state, so changing the task can swap them without a jump in the bar.
        EXPECT_NEAR(widget->fillingImage->fillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(widget->valueText->text(), c.value);
        EXPECT_EQ(widget->levelText->text(), c.level);
        EXPECT_EQ(shown(widget->fullBarGO), c.fullBar);
    }
}

TEST_F(RoomTaskWidgetsTest, LowEnergyShowsTheMarkerAndTheNormalTiredIconBelowTwentyFive) {
    // The two values sit on either side of the limit: the marker shows at 24.9 and is gone at
    // exactly 25.
    for (float energy : {24.9f, 25.0f}) {
        SCOPED_TRACE(energy);
        freshCase();
        startWith(energy);
        ui::UICEO3DTasks* labels = buildLabels();
        labels->ShowData();
        // The casts give both pointers the common base type, which the braced list needs to have a
        // single element type.
        for (UIContextualTaskBase* widget :
             {static_cast<UIContextualTaskBase*>(labels->restUI.get()),
              static_cast<UIContextualTaskBase*>(labels->sleepUI.get())}) {
            const bool low = energy < 25;
            EXPECT_EQ(shown(widget->lowEnergyGo), low);
            EXPECT_EQ(shown(widget->iconTiredNormal), low);
            EXPECT_EQ(shown(widget->iconTiredGrey), !low);
        }
    }
}

TEST_F(RoomTaskWidgetsTest, AChangeOfClubValueRewritesOnlyItsOwnWidget) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    // The setter alone has to refresh the label. 150 points is half way through the second
    // hundred, hence the fill of 0.5, while training keeps its "0".
    team->setScoutingPoints(150);
    EXPECT_EQ(labels->scoutingUI->valueText->text(), "150");
    EXPECT_NEAR(labels->scoutingUI->filledImage->fillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(labels->trainingUI->valueText->text(), "0");
}

TEST_F(RoomTaskWidgetsTest, SwitchingFromTrainingToHypeMovesTheRunningStateWithOneSound) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    changeTask(CEOTimerTask::TeamTraining, CEOTimerTask::None);
    // The capture starts after training was chosen, so a sound from that first change is not
    // counted and the one expected below belongs to the switch.
    engine::LogCapture log;
    changeTask(CEOTimerTask::TeamHype, CEOTimerTask::TeamTraining);

    ui::UIContextualTaskTraining& training = *labels->trainingUI;
    // The widget that stops shows its stroke and the filled image; the one that starts shows the
    // arrows and the filling image. Both sides are checked because one event has to change both
    // widgets.
    EXPECT_TRUE(shown(training.strokeGO));
    EXPECT_FALSE(shown(training.arrowsParent));
    EXPECT_TRUE(shown(training.filledImage));
    EXPECT_FALSE(shown(training.fillingImage));

    ui::UIContextualTaskHype& hype = *labels->hypeUI;
    EXPECT_FALSE(shown(hype.strokeGO));
    EXPECT_TRUE(shown(hype.arrowsParent));
    EXPECT_FALSE(shown(hype.filledImage));
    EXPECT_TRUE(shown(hype.fillingImage));
    EXPECT_EQ(linesWith(log, "marvek_audio_fx_action_interaction"), 1);
}

TEST_F(RoomTaskWidgetsTest, TheSleepWidgetNeverRuns) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    engine::LogCapture log;
    // The same kind of event that starts the hype widget names sleep here, yet it must log no
    // action sound and leave the filling image hidden.
    changeTask(CEOTimerTask::TeamSleep, CEOTimerTask::TeamHype);
    EXPECT_EQ(linesWith(log, "marvek_audio_fx_action_interaction"), 0);
    EXPECT_FALSE(shown(labels->sleepUI->fillingImage));
    // Its context and broken panel follow the bed, which is not broken.
    EXPECT_FALSE(shown(labels->sleepUI->contextGO));
    EXPECT_FALSE(shown(labels->sleepUI->brokenPanel));
}

TEST_F(RoomTaskWidgetsTest, WithoutEnergyTheChosenTaskShowsItsNoEnergyMarkerButRestNever) {
    startWith(0);
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    {
        // The block ends this capture before the next one begins, so the two sound counts cover
        // one change of task each.
        engine::LogCapture log;
        changeTask(CEOTimerTask::TeamHype, CEOTimerTask::None);
        EXPECT_TRUE(shown(labels->hypeUI->noEnergyGO));
        EXPECT_FALSE(shown(labels->trainingUI->noEnergyGO));
        EXPECT_EQ(linesWith(log, "marvek_audio_fx_no_energy"), 1);
    }
    engine::LogCapture log;
    // Choosing rest at zero energy takes the marker off hype, puts none on rest and logs no
    // warning sound.
    changeTask(CEOTimerTask::TeamRest, CEOTimerTask::TeamHype);
    EXPECT_FALSE(shown(labels->restUI->noEnergyGO));
    EXPECT_FALSE(shown(labels->hypeUI->noEnergyGO));
    EXPECT_EQ(linesWith(log, "marvek_audio_fx_no_energy"), 0);
    // A new day clears the marker.
    changeTask(CEOTimerTask::TeamHype, CEOTimerTask::TeamRest);
    core::GameMode_EventManager::TriggerEvent(club::CEONewDayEvent());
    EXPECT_FALSE(shown(labels->hypeUI->noEnergyGO));
}

TEST_F(RoomTaskWidgetsTest, TheRepairLinkOpensTheStructuresOnTheirUpgradesTab) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    // Starts on another tab, so that finding UPGRADES afterwards can only be the work of the
    // click.
    ui::ClubScreenTabs::infoHouse = ui::InfoHouseTabType::INFO;
    // Init twice: still one handler.
    labels->restUI->Init();
    labels->restUI->brokenButton->onClick.invoke();
    EXPECT_EQ(ui::ClubScreenTabs::infoHouse, ui::InfoHouseTabType::UPGRADES);
    // A handler added a second time by Init would send a second event, so the exact count is what
    // tests the repeated call.
    ASSERT_EQ(controller->events.size(), 1u);
    auto* show = dynamic_cast<club::CEOShowGenericGUIEvent*>(controller->events[0].get());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->guiType, ui::GUIType::CEO_STRUCTURES);
    EXPECT_EQ(show->returnGuiType, ui::GUIType::NONE);
    EXPECT_TRUE(show->request.plain());
}

TEST_F(RoomTaskWidgetsTest, ABrokenStructureShowsItsPanelUntilRepaired) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    // The event names its structure by this row. The rest widget is checked as well, since a
    // broken hype structure must not show there.
    auto row = club::GameMode_CEOTimer::convertTimerTaskToTaskDB(CEOTimerTask::TeamHype);
    core::GameMode_EventManager::TriggerEvent(
        house::CEOStructureChangeStateEvent(true, false, false, row));
    EXPECT_TRUE(shown(labels->hypeUI->brokenPanel));
    EXPECT_FALSE(shown(labels->restUI->brokenPanel));
    // The same row with the first flag off and the second on is the repair, and it has to hide the
    // panel again.
    core::GameMode_EventManager::TriggerEvent(
        house::CEOStructureChangeStateEvent(false, true, false, row));
    EXPECT_FALSE(shown(labels->hypeUI->brokenPanel));
}

TEST_F(RoomTaskWidgetsTest, ADestroyedWidgetStopsListening) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    // This raw pointer outlives the widget and serves as the key for the second lookup; the test
    // must not read through it after the destroy.
    UIContextualTaskBase* hype = labels->hypeUI.get();
    // Checked first, so that the later false means the listener was removed and not that it was
    // missing from the start.
    EXPECT_TRUE(core::GameMode_EventManager::HasListener<club::CEOTimerChangedTaskEvent>(
        hype, &UIContextualTaskBase::onNextGapEvent));
    engine::destroy(&labels->gameObject());
    // Runs a frame after the destroy call, so the widget has been torn down before the second
    // lookup.
    engine::Runtime::get().frame();
    EXPECT_FALSE(core::GameMode_EventManager::HasListener<club::CEOTimerChangedTaskEvent>(
        hype, &UIContextualTaskBase::onNextGapEvent));
}

}  // namespace
