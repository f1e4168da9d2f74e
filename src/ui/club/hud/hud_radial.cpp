// The HUD's side of the radial task menu: opening it on the hold key and filling its items.

#include <string_view>
#include <vector>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/house/task_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "ui/club/hud/club_screen_requests.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/club/hud/ui_common_radial_menu.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

using club::CEOTimerPresset;
using club::CoreValues;
using Block = DB::CEOHistoryBlock;
using Mission = DB::CEOMissions;

// Ties a timer preset to the story block that frees it.
struct PresetRule {
    Block block;
    std::vector<Mission> missions;  // active missions that allow it while not free
};

// A preset without a case gets Block::NONE and no missions, which IsAvailableScouting turns into
// false.
PresetRule ruleOf(CEOTimerPresset preset) {
    switch (preset) {
        case CEOTimerPresset::Hype:
            return {Block::HUD_PRESSET_HYPE, {Mission::TASK_MARKETING}};
        case CEOTimerPresset::Iniciative:
            return {Block::HUD_PRESSET_INICIATIVE, {Mission::TASK_TRAIN_INICIATIVE}};
        case CEOTimerPresset::Rest:
            return {Block::HUD_PRESSET_REST, {Mission::TASK_REST}};
        case CEOTimerPresset::Scouting:
            return {Block::HUD_PRESSET_SCOUTING,
                    {Mission::TASK_SCOUTING, Mission::TASK_SCOUTING_2, Mission::TASK_SCOUTING_3,
                     Mission::TASK_SCOUTING_4, Mission::TASK_OPEN_STRUCTURE}};
        case CEOTimerPresset::Training:
            return {Block::HUD_PRESSET_TRAIN, {Mission::TASK_TRAIN_2}};
        default:
            return {Block::NONE, {}};
    }
}

// Maps the radial menu's task to the timer preset that the availability check understands. A value
// outside the five cases gives None, and None is not available under ruleOf.
CEOTimerPresset presetOf(CoreValues task) {
    switch (task) {
        case CoreValues::Hype:
            return CEOTimerPresset::Hype;
        case CoreValues::Initiative:
            return CEOTimerPresset::Iniciative;
        case CoreValues::Relax:
            return CEOTimerPresset::Rest;
        case CoreValues::Scouting:
            return CEOTimerPresset::Scouting;
        case CoreValues::Training:
            return CEOTimerPresset::Training;
    }
    return CEOTimerPresset::None;
}

// Clicks the house area of the task, which selects its preset.
void clickTaskArea(CoreValues task) {
    // The mode and the area are looked up at the moment of the click, so the menu's listener has
    // to capture only the task.
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return;
    house::DayTaskArea* area = nullptr;
    switch (task) {
        case CoreValues::Hype:
            area = mode->GetHypeArea();
            break;
        case CoreValues::Initiative:
            area = mode->GetIniciativeArea();
            break;
        case CoreValues::Relax:
            area = mode->GetRestArea();
            break;
        case CoreValues::Scouting:
            area = mode->GetScoutingArea();
            break;
        case CoreValues::Training:
            area = mode->GetTrainingArea();
            break;
    }
    // An area the mode does not have leaves the click without effect.
    if (area) area->Click();
}

// Gives null when no game mode runs; both callers test for it.
GameMode_GUIManager* screens() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->GUIManager() : nullptr;
}

}  // namespace

// Answers for every preset, not just scouting. There are two ways to be available: the preset's
// story block is unlocked while no active mission blocks time, or one of the rule's missions is
// active. For example, while a mission blocks time, Rest is available only if TASK_REST is among
// the active missions, even when its block is unlocked.
bool UICEOHUD::IsAvailableScouting(CEOTimerPresset taskType) {
    PresetRule rule = ruleOf(taskType);
    club::GameMode_CEOHistory* history = club::GameMode_CEOHistory::Get();
    // With no history object nothing counts as blocking, so the unlocked block can still decide.
    bool blocking = history && history->isActiveMissionBlockingTime();
    if (!blocking && rule.block != Block::NONE &&
        club::GameMode_CEOHistory::isHistoryBlockUnlocked(rule.block)) {
        // Scouting needs more than its unlocked block: TASK_SCOUTING and TASK_MATCH must both be
        // completed.
        if (taskType != CEOTimerPresset::Scouting) return true;
        return club::GameMode_CEOHistory::isMissionCompleted(Mission::TASK_SCOUTING) &&
               club::GameMode_CEOHistory::isMissionCompleted(Mission::TASK_MATCH);
    }
    if (!history) return false;
    for (const club::CEOCurrentMissionPtr& active : history->getActiveMissions()) {
        if (!active || !active->missionDef) continue;
        // Missions are matched by text, so the definition's id must equal the name that
        // enumNameView gives for the enumerator. Renaming one without the other breaks the match.
        for (Mission mission : rule.missions)
            if (active->missionDef->id == enumNameView(mission)) return true;
    }
    return false;
}

void UICEOHUD::SetActiveRadialItem(CoreValues taskType, bool active,
                                   std::function<void()> onAction) {
    // Works on the menu's loaded screen, so OnRadialMenu opens the menu before it fills the items.
    // Without that screen the call does nothing.
    GameMode_GUIManager* manager = screens();
    CanvasLoader* loader = manager ? manager->GetGUI(GUIType::COMMON_RADIAL_MENU) : nullptr;
    auto* menu = loader ? dynamic_cast<UICommonRadialMenu*>(loader->screen.get()) : nullptr;
    if (!menu) return;
    UICommonRadialMenuItem* item = menu->SetActiveTask(taskType, active);
    // The listener is added whether or not the item is active; SetActiveTask alone receives that
    // flag.
    if (item && item->_button && onAction) item->_button->onClick.addListener(std::move(onAction));
}

// Only a press that passes all the checks opens the menu. A release, and also a press refused by a
// check, runs the second half, which gives the HUD its listeners and bars back and closes the
// menu.
void UICEOHUD::OnRadialMenu(bool isPressed) {
    bool promptOpen = pressetsParent && pressetsParent->IsOpenedAnyPresset();
    ConsoleUIManager* console = ConsoleUIManager::existing();
    bool tutorial = console && console->IsActiveTutorial();
    const bool bottomOpen = IsBottomScreenOpened();
    if (isPressed && !bottomOpen && !promptOpen && !tutorial && !IsOpenedPauseMenu()) {
        // The HUD's own listeners go before the menu opens, so that input meant for the ring does
        // not also reach the HUD underneath.
        RemovePlayersGroupListener();
        RemoveTimeListeners();
        RemovePlayerInfoListeners();
        setVerticalMenuActive(false);
        setBottomBarActive(false);
        openClubScreen(GUIType::COMMON_RADIAL_MENU);
        for (CoreValues task : {CoreValues::Hype, CoreValues::Initiative, CoreValues::Relax,
                                CoreValues::Scouting, CoreValues::Training})
            SetActiveRadialItem(task, IsAvailableScouting(presetOf(task)),
                                [task] { clickTaskArea(task); });
        return;
    }
    // What comes back depends on what else is open. With a bottom screen open and no preset, the
    // time and player info listeners and the bottom bar return, while the players group listener
    // and the vertical menu stay off.
    if (!bottomOpen && !_isOpenedAnyPresset) AddPlayersGroupListener();
    AddTimeListeners();
    AddPlayerInfoListeners();
    setVerticalMenuActive(!bottomOpen && !_isOpenedAnyPresset);
    setBottomBarActive(!_isOpenedAnyPresset);
    closeRadialMenu();
    // Focus is cleared after closing, so it does not stay on an item of the closed menu.
    if (GameMode_GUIManager* manager = screens()) manager->SetFocus(nullptr);
}

}  // namespace ui
