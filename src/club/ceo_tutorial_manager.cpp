/*
 * Runs one tutorial at a time through class-wide state. Init loads the tutorial's sorted tips and
 * its mission, then shows it through the player's flow or as a screen; each nextStep call places
 * one tip on a tagged object and unlocks its story block. Past the last tip, finishTutorial
 * records the tutorial as done, settles its mission and starts the next one waiting. setAside
 * instead puts an interrupted tutorial back at the front of the queue without recording it.
 */
#include "club/ceo_tutorial_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "assets/ts_sorting_layers.h"
#include "assets/tutorial_tips.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "club/game_mode_ceo_history.h"
#include "club/story_ports.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/ports/core_ports.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace club {
namespace {

constexpr const char* kIdleStateName = "CEO_Idle";

// Going through unsigned char matters: std::tolower is undefined for negative char values.
std::string lowerName(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Builds the text key for the step after the current one, hence the + 1. Before the first step of
// TUTORIAL_MATCH_START, with stepCounter 0 and suffix "_title", the key is
// "_ui_ceo_tutorial_match_start_1_title".
std::string stepKey(DB::CEOMissionTutorial tutorial, const char* suffix) {
    return "_ui_ceo_" + lowerName(enumNameView(tutorial)) + "_" +
           std::to_string(CEOTutorialManager::stepCounter + 1) + suffix;
}

// Without a running mode or a player the event is dropped silently.
void toFlow(core::BaseEventPtr event) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(event);
}

// Matches the tip's order value, not its position in the list. A gap in the orders gives null, and
// of two tips with the same order only the first is found.
DB::CCeo_List_Tutorial_TipsPtr tipOfOrder(int order) {
    for (const auto& tip : CEOTutorialManager::tipsList)
        if (tip->order == order) return tip;
    return nullptr;
}

std::vector<DB::CCeo_List_Tutorial_TipsPtr> sortedTips(DB::CEOMissionTutorial tutorial) {
    auto tips = DB::DAO::Ceo_List_Tutorial_Tips->fillBytutorial(enumNameView(tutorial));
    std::stable_sort(tips.begin(), tips.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return tips;
}

// An unreadable block name is logged and gives no value; callers then skip the unlock but carry on
// with the tip.
std::optional<DB::CEOHistoryBlock> blockOf(const DB::CCeo_List_Tutorial_Tips& tip) {
    auto block = parseEnum<DB::CEOHistoryBlock>(tip.history_block.str());
    if (!block)
        engine::Log::error("Tutorial tip " + std::to_string(tip.id) +
                           " names no story block: " + tip.history_block.str());
    return block;
}

}  // namespace

CEOTutorialManager* CEOTutorialManager::Instance() {
    if (auto* object = engine::GameObject::find("CEOTutorialManager"))
        if (auto* manager = object->getComponent<CEOTutorialManager>()) return manager;
    return engine::GameObject::create("CEOTutorialManager")->addComponent<CEOTutorialManager>();
}

// The key holds the enum's numeric value, so renumbering CEOMissionTutorial would detach players'
// saved records from their tutorials.
std::string CEOTutorialManager::completedKey(DB::CEOMissionTutorial tutorial) {
    return kCompletedKeyPrefix + std::to_string(static_cast<int>(tutorial));
}

// Only the value 1, written by completeTutorial, counts as done.
bool CEOTutorialManager::hasToShowTutorial(DB::CEOMissionTutorial tutorial) {
    return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(completedKey(tutorial))->Value != 1;
}

void CEOTutorialManager::Init(DB::CEOMissionTutorial tutorial, bool hasTutorialPanel) {
    if (!hasToShowTutorial(tutorial)) return;
    if (currentTutorial != DB::CEOMissionTutorial::NONE && currentTutorial != tutorial) {
        // Taking over would lose the shown one's task stop and mission; it waits instead.
        bool waiting = std::any_of(waitingTutorials.begin(), waitingTutorials.end(),
                                   [&](const auto& w) { return w.tutorial == tutorial; });
        // A tutorial already in the queue keeps its place and its first panel setting.
        if (!waiting) waitingTutorials.push_back({tutorial, hasTutorialPanel});
        return;
    }
    // Asking again for the tutorial in progress also gets here and restarts it from step 0.
    setTutorialData(tutorial);
    currentHasPanel = hasTutorialPanel;
    // May be null for a tutorial that no mission triggers; endTutorial checks for that.
    currentMission = DB::DAO::Ceo_List_Missions->getBytrigger_tutorial(enumNameView(tutorial));
    // From the idle state the tutorial goes through the player's flow as an event, so endTutorial
    // has to stop that task. In other states it opens directly as a screen and there is no task to
    // stop.
    if (base::port<core::ClubStatePort>().managerStateName() == kIdleStateName) {
        hasToStopTask = true;
        toFlow(std::make_shared<CEOShowTutorialEvent>(tutorial));
    } else {
        hasToStopTask = false;
        core::screens().open(core::TutorialRequest{tutorial});
    }
    // Without a panel the first step runs at once; with one it waits for a later nextStep call.
    if (!hasTutorialPanel) nextStep();
}

void CEOTutorialManager::setTutorialData(DB::CEOMissionTutorial tutorial) {
    stepCounter = 0;
    currentTutorial = tutorial;
    tipsList = sortedTips(tutorial);
    tipsAmount = static_cast<int>(tipsList.size());
    tutorialHasTips = tipsAmount > 0;
}

// stepCounter is the order of the tip on show, 0 before the first. With three tips, calls one to
// three show orders 1 to 3, and the fourth raises the counter to 4 and finishes the tutorial.
void CEOTutorialManager::nextStep() {
    if (currentTutorial == DB::CEOMissionTutorial::NONE) return;
    if (!tutorialHasTips) {
        ++stepCounter;
        // With no tips the list is NONE alone, so this loop runs once.
        for (DB::CEOHistoryBlock block : getTutorialBlocks(currentTutorial))
            GameMode_CEOHistory::unlockHistoryBlock(block);
        finishTutorial();
        return;
    }
    // Runs before the counter moves, while it still names the tip on show. This also covers the
    // last tip, whose objects go before the tutorial finishes unless mantain_tip is set.
    if (stepCounter > 0) {
        auto previous = tipOfOrder(stepCounter);
        if (previous && !previous->mantain_tip) clearTutorialObjects();
    }
    ++stepCounter;
    if (stepCounter > static_cast<int>(tipsList.size())) {
        finishTutorial();
        return;
    }
    // A missing order shows nothing, yet the step still counts.
    if (auto tip = tipOfOrder(stepCounter)) showTip(*tip);
}

void CEOTutorialManager::showTip(const DB::CCeo_List_Tutorial_Tips& tip) {
    // Unlocked before the anchor is looked up, so story progress doesn't depend on the tagged
    // object being in the scene.
    if (auto block = blockOf(tip)) GameMode_CEOHistory::unlockHistoryBlock(*block);
    engine::GameObject* anchor = engine::GameObject::findWithTag(tip.tag.str());
    if (!anchor) return;

    auto tipTemplate = getSpawnableTutorialObject(tip.prefab.str());
    if (engine::GameObject* object =
            tipTemplate ? tipTemplate->instantiate(&anchor->transform()) : nullptr) {
        // clearTutorialObjects finds tips by this tag alone; an untagged tip would stay on screen.
        object->setTag(kTipTag);
        tutorialTipPort().InitTipObject(*object, tip.locale.str());
    }

    auto* canvas = anchor->getComponent<engine::ui::Canvas>();
    // Remembers whether the canvas is ours: only then is a raycaster added here, and the sorting
    // order below depends on it too.
    bool added = canvas == nullptr;
    if (added) {
        canvas = anchor->addComponent<engine::ui::Canvas>();
        if (tip.force_clicable && !anchor->getComponent<engine::ui::GraphicRaycaster>())
            anchor->addComponent<engine::ui::GraphicRaycaster>();
    }
    canvas->overrideSorting = true;
    if (currentTutorial == DB::CEOMissionTutorial::TUTORIAL_PLAYER_PROGRESSION) {
        canvas->setSortingLayerName(assets::TSSortingLayers::GUI_Alerts().Name());
        canvas->sortingOrder = 555;
    } else {
        canvas->setSortingLayerName(assets::TSSortingLayers::GUI_Popups().Name());
        // A clickable tip on an anchor that had no canvas gets 11; an anchor with its own canvas
        // gets 1, even when force_clicable is set.
        canvas->sortingOrder = added && tip.force_clicable ? 11 : 1;
    }
}

// Counts the catalog's tips afresh. With three tips it is true at steps 0 to 2 and false at step
// 3.
bool CEOTutorialManager::hasMoreSteps() {
    return stepCounter < getAmountOfSteps(currentTutorial);
}

int CEOTutorialManager::getAmountOfSteps(DB::CEOMissionTutorial tutorial) {
    return static_cast<int>(
        DB::DAO::Ceo_List_Tutorial_Tips->fillBytutorial(enumNameView(tutorial)).size());
}

std::string CEOTutorialManager::getTutorialTitle(DB::CEOMissionTutorial tutorial) {
    return core::LocaleManager::getLiteral(stepKey(tutorial, "_title"));
}

std::string CEOTutorialManager::getTutorialDescription(DB::CEOMissionTutorial tutorial) {
    core::GameMode_DataManager* data = core::DM::Get();
    // Without a data manager the text is filled with an empty player name.
    std::string player = data ? data->GetPlayerName() : std::string();
    return core::LocaleManager::getLiteral(stepKey(tutorial, "_desc"), {{"player", player}});
}

void CEOTutorialManager::finishTutorial() {
    endTutorial();
    startWaitingTutorial();
}

void CEOTutorialManager::startWaitingTutorial() {
    // The one that just ended may have started another itself.
    while (currentTutorial == DB::CEOMissionTutorial::NONE && !waitingTutorials.empty()) {
        // Copied before the pop, which would leave a reference to the front element dangling.
        WaitingTutorial next = waitingTutorials.front();
        waitingTutorials.pop_front();
        Init(next.tutorial, next.hasTutorialPanel);
    }
}

void CEOTutorialManager::setAside() {
    if (currentTutorial == DB::CEOMissionTutorial::NONE) return;
    // Taken before the reset below clears currentTutorial.
    const WaitingTutorial shown{currentTutorial, currentHasPanel};
    engine::Log::debug("The tutorial " + enumName(shown.tutorial) +
                       " was closed by another screen; it shows again later");
    clearTutorialObjects();
    // Needs tipsList, which still holds the interrupted tutorial's tips.
    restoreTipsLayerOrder();
    core::GameMode_EventManager::TriggerEvent(CEOMissionEnablerEvent(true));
    if (tipsAmount > 0) core::screens().close(ui::GUIType::CEO_TUTORIAL_BLACK);
    currentTutorial = DB::CEOMissionTutorial::NONE;
    stepCounter = 0;
    hasToStopTask = false;
    // Goes to the front, so it comes back before tutorials that were already waiting.
    waitingTutorials.push_front(shown);
}

bool CEOTutorialManager::resumeWaiting() {
    if (currentTutorial != DB::CEOMissionTutorial::NONE || waitingTutorials.empty()) return false;
    startWaitingTutorial();
    // Checked after the fact, since each waiting tutorial may have been skipped or finished at
    // once.
    return currentTutorial != DB::CEOMissionTutorial::NONE;
}

// Order matters here: the screens are closed and the tutorial recorded before its mission is
// completed, so that whatever the mission sets off finds no tutorial in progress.
void CEOTutorialManager::endTutorial() {
    core::ScreenService& screens = core::screens();
    restoreTipsLayerOrder();
    core::GameMode_EventManager::TriggerEvent(CEOMissionEnablerEvent(true));
    screens.close(ui::GUIType::CEO_TUTORIAL);
    if (hasToStopTask) toFlow(std::make_shared<core::StopTaskEvent>());
    if (tipsAmount > 0) screens.close(ui::GUIType::CEO_TUTORIAL_BLACK);
    // Saved because completeTutorial resets currentTutorial to NONE.
    DB::CEOMissionTutorial finished = currentTutorial;
    completeTutorial(currentTutorial);
    // A local copy keeps the mission valid if a tutorial started by the calls below replaces
    // currentMission.
    DB::CCeo_List_MissionsPtr mission = currentMission;
    // Without a mission the ending stops here, and none of the mission events below are raised.
    if (!mission) return;
    auto missionName = parseEnum<DB::CEOMissions>(mission->id.str());
    // An id that names no known mission leaves missionName empty, which equals none of the values
    // compared here.
    if (missionName == DB::CEOMissions::TASK_HIRE_COACH &&
        base::port<core::NextMatchPort>().nextMatchTime().has_value())
        storyClubPort().showGenericGUI(ui::GUIType::CEO_NEW_DAY_MATCH_INFO, ui::GUIType::NONE);
    tutorialEnded(mission);
    if (!mission->isAutoComplete)
        core::GameMode_EventManager::TriggerEvent(CEOMissionHideShowEvent(mission, true, true));
    if (missionName == DB::CEOMissions::REACH_CASH_1) clearTutorialObjects();
    if (finished == DB::CEOMissionTutorial::TUTORIAL_MATCH_START ||
        missionName == DB::CEOMissions::END_DAY)
        core::GameMode_EventManager::TriggerEvent(CEOTutorialClosed());
}

void CEOTutorialManager::completeTutorial(DB::CEOMissionTutorial tutorial) {
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(completedKey(tutorial))->Value = 1;
    currentTutorial = DB::CEOMissionTutorial::NONE;
}

// Missions that don't complete automatically are left alone; endTutorial raises a hide/show event
// for those.
void CEOTutorialManager::tutorialEnded(const DB::CCeo_List_MissionsPtr& mission) {
    if (!mission || !mission->isAutoComplete) return;
    auto name = parseEnum<DB::CEOMissions>(mission->id.str());
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    if (name && history) history->completeMission(*name);
}

void CEOTutorialManager::clearTutorialObjects() {
    for (engine::GameObject* object : engine::GameObject::findGameObjectsWithTag(kTipTag))
        engine::destroy(object);
}

// Leaves the waiting queue and the current mission as they are.
void CEOTutorialManager::clearTutorialData() {
    stepCounter = 0;
    currentTutorial = DB::CEOMissionTutorial::NONE;
    tipsList.clear();
}

std::shared_ptr<engine::TemplateAsset> CEOTutorialManager::getSpawnableTutorialObject(
    const std::string& name) {
    return assets::TutorialTips::PopupFor(name);
}

// Covers the whole list, including tips not reached yet, and skips anchors absent from the scene.
// The canvas that showTip added stays; only its sorting override is switched off.
void CEOTutorialManager::restoreTipsLayerOrder() {
    for (const auto& tip : tipsList) {
        engine::GameObject* anchor = engine::GameObject::findWithTag(tip->tag.str());
        if (!anchor) continue;
        if (!anchor->getComponent<engine::ui::GraphicRaycaster>())
            anchor->addComponent<engine::ui::GraphicRaycaster>();
        if (auto* canvas = anchor->getComponent<engine::ui::Canvas>())
            canvas->overrideSorting = false;
    }
}

std::vector<DB::CEOHistoryBlock> CEOTutorialManager::getTutorialBlocks(
    DB::CEOMissionTutorial tutorial) {
    auto tips = sortedTips(tutorial);
    if (tips.empty()) return {DB::CEOHistoryBlock::NONE};
    std::vector<DB::CEOHistoryBlock> blocks;
    // Tips with an unreadable block are left out, so the result can be shorter than the tip list.
    for (const auto& tip : tips)
        if (auto block = blockOf(*tip)) blocks.push_back(*block);
    return blocks;
}

// Also empties the waiting queue, which clearTutorialData keeps, so no tutorial carries over.
void CEOTutorialManager::resetForTesting() {
    clearTutorialData();
    tutorialHasTips = false;
    tipsAmount = 0;
    hasToStopTask = false;
    currentHasPanel = true;
    currentMission.reset();
    waitingTutorials.clear();
}

}  // namespace club
