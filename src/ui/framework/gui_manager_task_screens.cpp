// The screen manager's openers of the club's hover tooltips, team task, training result and
// time-lapse screens.

#include "engine/core/log.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/overlays/overlay_screens_port.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

namespace {

// Gives null when there is no canvas, when the canvas has no screen, or when the screen is of
// another class, so callers need just one check. Asking for UIScreenBase accepts a screen of any
// class.
template <class Screen>
Screen* fetched(GameMode_GUIManager& manager, GUIType guiType) {
    CanvasLoader* loader = manager.GetGUI(guiType, "");
    return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
}

// A hover card opened while a context menu is open would cover the menu's options.
bool menuOpen(const GameMode_GUIManager& manager) {
    return manager.IsScreenOpen(GUIType::CONTEXTUAL);
}

}  // namespace

void GameMode_GUIManager::ShowCEOContextualInfo(house::CEOTeamMember* teamMember,
                                                engine::Vec3 pointerPosition) {
    // Only the context menu blocks the card. A card that is already open doesn't, so pointing at
    // another member sets the new data and calls Open again.
    if (menuOpen(*this)) return;
    auto* tooltip = fetched<UICEONPCTolltipInfo>(*this, GUIType::CEO_CONTEXTUAL_INFO);
    if (!tooltip) return;
    tooltip->SetData(teamMember, pointerPosition);
    tooltip->Open();
}

void GameMode_GUIManager::ShowCEOContextualStaffInfo(house::CEOStaffMember* staffMember,
                                                     engine::Vec3 pointerPosition) {
    // The same rule as for team members: the menu is checked first, so while it is open the
    // tooltip isn't fetched and its data stays as it was.
    if (menuOpen(*this)) return;
    auto* tooltip = fetched<UICEOStaffTolltipInfo>(*this, GUIType::CEO_CONTEXTUAL_STAFF_INFO);
    if (!tooltip) return;
    tooltip->SetData(staffMember, pointerPosition);
    tooltip->Open();
}

void GameMode_GUIManager::ShowCEOTimeLapse(const DB::CCeo_List_Team_TasksPtr&, float, float,
                                           float) {
    // Logged on each call, including those that return below because the screen is already open.
    engine::Log::warning("DEPRECATED");
    if (IsScreenOpen(GUIType::CEO_TIME_LAPSE)) return;
    if (UIScreenBase* screen = fetched<UIScreenBase>(*this, GUIType::CEO_TIME_LAPSE))
        screen->Open();
}

void GameMode_GUIManager::ShowCEOTimeLapseSeason(float timeLapseDuration, float startTime,
                                                 float endTime) {
    // A call while the screen is open is ignored, so the running time lapse keeps the duration and
    // times it was opened with.
    if (IsScreenOpen(GUIType::CEO_TIME_LAPSE_SEASON)) return;
    auto* screen = fetched<UICEOTimeLapseSeason>(*this, GUIType::CEO_TIME_LAPSE_SEASON);
    if (!screen) return;
    screen->SetData(timeLapseDuration, startTime, endTime);
    screen->Open();
}

void GameMode_GUIManager::ShowCEOTaskInfo(const DB::CCeo_List_Team_TasksPtr& task) {
    // Checked before SetData, so that a second task can't replace the one being shown. The new
    // task isn't queued; the caller has to ask again after the screen closes.
    if (IsScreenOpen(GUIType::CEO_TEAMTASK)) return;
    auto* screen = fetched<UICEOTaskInfo>(*this, GUIType::CEO_TEAMTASK);
    if (!screen) return;
    screen->SetData(task);
    screen->Open();
}

void GameMode_GUIManager::ShowCEOTaskResult(const DB::CCeo_List_Team_TasksPtr& task) {
    // Guards the result in the same way: while one result is open, another is dropped and the
    // shown one keeps its task.
    if (IsScreenOpen(GUIType::CEO_TEAMTASK_RESULT)) return;
    auto* screen = fetched<UICEOTaskResult>(*this, GUIType::CEO_TEAMTASK_RESULT);
    if (!screen) return;
    screen->SetData(task);
    screen->Open();
}

void GameMode_GUIManager::ShowCEOTeamTrainingResult(const DB::CCeo_Tactics_QorPtr& tactic) {
    if (IsScreenOpen(GUIType::CEO_TEAM_TRAINING_RESULT)) return;
    // Fetched as the base class because the tactic is handed over through the overlay port, which
    // takes the screen as a UIScreenBase. The screen's own class therefore isn't needed here.
    UIScreenBase* screen = fetched<UIScreenBase>(*this, GUIType::CEO_TEAM_TRAINING_RESULT);
    if (!screen) return;
    // Has to come before Open, like SetData in the other openers, so that the screen opens with
    // its tactic.
    overlayScreens().SetTeamTrainingResultTactic(*screen, tactic);
    screen->Open();
}

}  // namespace ui
