/*
 * Places structure models under the anchors of the house's task areas, switches their broken,
 * repairing, level-up and working objects, and turns clicks into a preset choice on the timer.
 * Init places the models, fills the object lists and subscribes to structure events. An event that
 * matches the area's task row then moves the visuals on: repair ends through a delayed call,
 * level-up through a routine that swaps the model. A day-task click runs the area's story hooks
 * before it sets the preset. The history-unlock component works beside this, switching a collider
 * and a canvas from the story's block events.
 */
#include "club/house/task_areas.h"

#include "assets/ts_resources_catalog.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/house_view_port.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/ceo_history_events.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"

namespace house {

using club::CEOTimerPresset;
using club::CEOTimerTask;
using club::GameMode_CEOHistory;
using Players = assets::TSResources::Players;

namespace {

constexpr const char* kWorldFxLayer = "WorldFx";

core::SoundManager& sounds() {
    return *core::SoundManager::Instance();
}

void resumeStoryTime() {
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->CEOHistoryCountTime();
}

// A preparation room waits for scouting to show that part of the next rival: the player is told
// so, or that there is no next rival to prepare for.
void tellTheRivalIsNotScouted(const char* notScoutedText) {
    const bool rivalAhead = DB::Ckyn_league_dataDAO::getMyNextMatch() != nullptr;
    core::screens().open(
        core::AlertRequest{rivalAhead ? "_ui_task_not_scouted_title" : "_ui_task_no_rival_title",
                           rivalAhead ? notScoutedText : "_ui_task_no_rival", false, nullptr});
}

bool missionInProgress(DB::CEOMissions mission) {
    return club::GameMode_CEOHistory::IsMissionActive(mission);
}

}  // namespace

engine::Transform* transformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.get();
    return found ? &found->transform() : nullptr;
}

// --- structure visuals ---

std::string CEOTaskGroup_Base::brokenSound() const {
    return Players::marvek_audio_fx_players_station_broken().Path();
}

// Returns null when the area has no task row, no anchor or no prefab path; the first two are
// logged, the last is silent. Callers skip such an anchor or go on without a model.
engine::GameObject* CEOTaskGroup_Base::placeModel(engine::GameObject* anchor, bool upgraded) {
    DB::CCeo_List_Team_TasksPtr task = teamTaskRow();
    if (!task) {
        engine::Log::warning("No task row for the area " + gameObject().name());
        return nullptr;
    }
    if (!anchor) {
        engine::Log::warning("No structure anchor in the area " + gameObject().name());
        return nullptr;
    }
    base::TSResourceEntry prefab = DB::CCeo_StructuresDAO::GetStructurePrefab(*task, upgraded);
    if (prefab.path.empty()) return nullptr;
    engine::GameObject* model =
        engine::Runtime::get().instantiate(prefab.path, &anchor->transform());
    if (model) model->transform().localPosition = {0, 0, 0};
    return model;
}

// Appends, so objects add up across the anchors. The lists must be emptied first once the old
// models are gone, or they would keep objects of destroyed models.
void CEOTaskGroup_Base::collectLists(engine::GameObject* model) {
    appendList(BrokenGOList, FetchGOList("BROKEN_GO", model));
    appendList(WorkingGOList, FetchGOWorking(model));
    appendList(RepairGOList, FetchGOList("REPAIRING_GO", model));
    appendList(UpgradeGOList, FetchGOList("LEVELUP_GO", model));
}

// Both lists are rebuilt from the whole of WorkingGOList, which must be filled first. The first is
// shown while the area's task runs, the second otherwise.
void CEOTaskGroup_Base::computeCosmetics() {
    CosmeticOnEnterGOList = GetCosmetic(WorkingGOList, false);
    CosmeticOnExitGOList = GetCosmetic(WorkingGOList, true);
}

void CEOTaskGroup_Base::refreshOutline() {
    if (view::OutlineObject* own = outline.get()) houseViewPort().RefreshRenderers(*own);
}

// May run more than once: later runs keep the models already placed and the cosmetic lists, but
// reset the visuals and renew the listener.
void CEOTaskGroup_Base::Init() {
    GamePropAreaBase_CEO::Init();
    if (severalModels()) {
        if (!initialized) {
            structureInstances.clear();
            BrokenGOList.clear();
            WorkingGOList.clear();
            RepairGOList.clear();
            UpgradeGOList.clear();
        }
        // Starting at the number of models already placed keeps a repeated Init from doubling
        // them: with 3 anchors the first run covers 0 to 2, and with 3 models standing the next
        // run does nothing.
        for (size_t i = structureInstances.size(); i < structureAnchorList.size(); ++i) {
            engine::GameObject* model = placeModel(structureAnchorList[i].get(), false);
            if (!model) continue;
            collectLists(model);
            if (!initialized) computeCosmetics();
            refreshOutline();
            structureInstances.emplace_back(model);
            structureInstance = model;
        }
    } else {
        // A model that is already there is kept, and the lists below are assigned, not appended,
        // so repeating this adds no duplicates.
        if (!structureInstance) structureInstance = placeModel(structureAnchor.get(), false);
        engine::GameObject* model = structureInstance.get();
        BrokenGOList = FetchGOList("BROKEN_GO", model);
        WorkingGOList = FetchGOWorking(model);
        RepairGOList = FetchGOList("REPAIRING_GO", model);
        UpgradeGOList = FetchGOList("LEVELUP_GO", model);
        if (!initialized) computeCosmetics();
        refreshOutline();
    }
    using Bus = core::GameMode_EventManager;
    // Removing first leaves one registration however often Init runs; otherwise one event could be
    // handled twice.
    Bus::RemoveListener<CEOStructureChangeStateEvent>(this,
                                                      &CEOTaskGroup_Base::onStructureStateChange);
    Bus::AddListener<CEOStructureChangeStateEvent>(this,
                                                   &CEOTaskGroup_Base::onStructureStateChange);
    listening_ = true;

    setListActive(RepairGOList, false);
    setListActive(UpgradeGOList, false);
    DB::CCeo_List_Team_TasksPtr task = teamTaskRow();
    // An area without a task row counts as not broken. The working objects are shown either way,
    // so a broken structure has both lists switched on.
    setListActive(BrokenGOList, task && DB::CCeo_StructuresDAO::IsStructureBroken(*task));
    setListActive(WorkingGOList, true);
    setListActive(CosmeticOnEnterGOList, false);
    setListActive(CosmeticOnExitGOList, true);
    initialized = true;
}

void CEOTaskGroup_Base::onDisable() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<CEOStructureChangeStateEvent>(
        this, &CEOTaskGroup_Base::onStructureStateChange);
    listening_ = false;
}

// The qualified call goes past this class's own onDisable, which drops just the structure
// listener.
void CEOTaskGroup_Base::onDestroy() {
    // Leaves the game mode's list and the click register with the object.
    GamePropBase::onDisable();
}

// Silences the broken loop and hides the broken objects first, then the first flag set among
// broken, repair and upgrade decides what is shown. With no flag set, only that first step takes
// effect.
void CEOTaskGroup_Base::onStructureStateChange(CEOStructureChangeStateEvent& e) {
    std::string broken = brokenSound();
    // Must stay above the row check below, which returns early for other areas' events.
    if (isBedroom()) sounds().StopSound2D(broken);
    DB::CCeo_List_Team_TasksPtr task = teamTaskRow();
    // Rows are matched by id text, not by pointer, so the event may carry a different row object
    // for the same task.
    if (!task || !e.teamTask || e.teamTask->id.str() != task->id.str()) return;
    sounds().StopSound2D(broken);
    if (!keepsBrokenOnRepair()) setListActive(BrokenGOList, false);
    if (e.broken) {
        sounds().PlaySound2D(broken, kWorldFxLayer, true);
        setListActive(BrokenGOList, true);
        setListActive(RepairGOList, false);
        setListActive(UpgradeGOList, false);
    } else if (e.repair) {
        sounds().PlaySound2D(Players::marvek_audio_fx_players_station_repairing().Path(),
                             kWorldFxLayer);
        setListActive(RepairGOList, true);
        setListActive(UpgradeGOList, false);
        // Repair ends by time, not by an event: after repairTime the repair objects go, and with
        // them the broken ones that the training area kept until then.
        delayedCalls.invoke("DisableRepair", repairTime, [this] { DisableRepair(); });
    } else if (e.upgrade) {
        sounds().PlaySound2D(Players::marvek_audio_fx_players_station_level_up().Path(),
                             kWorldFxLayer);
        setListActive(BrokenGOList, false);
        setListActive(RepairGOList, false);
        // The routine shows the level-up objects itself, and the old model stays in place until
        // its wait is over.
        startRoutine(UpgradeCosmeticStructure());
    }
}

void CEOTaskGroup_Base::DisableRepair() {
    setListActive(RepairGOList, false);
    setListActive(BrokenGOList, false);
}

engine::Routine CEOTaskGroup_Base::UpgradeCosmeticStructure() {
    setListActive(UpgradeGOList, true);
    // Control returns to the caller here and the rest runs updateTime seconds later, so anything
    // read before the wait may have changed by then.
    co_await engine::seconds(updateTime);

    if (severalModels()) {
        // The list is the record of the models to destroy, so it is cleared only after this loop.
        // The object lists go too, since they point into those models.
        for (const auto& model : structureInstances)
            engine::destroy(model.get());
        structureInstances.clear();
        BrokenGOList.clear();
        WorkingGOList.clear();
        RepairGOList.clear();
        UpgradeGOList.clear();
        CosmeticOnEnterGOList.clear();
        CosmeticOnExitGOList.clear();
        for (const auto& anchor : structureAnchorList) {
            engine::GameObject* model = placeModel(anchor.get(), true);
            if (!model) continue;
            collectLists(model);
            // Each model adds its own cosmetics to the lists emptied above; assigning here would
            // leave only the last model's objects.
            appendList(CosmeticOnEnterGOList, GetCosmetic(FetchGOWorking(model), false));
            appendList(CosmeticOnExitGOList, GetCosmetic(FetchGOWorking(model), true));
            structureInstances.emplace_back(model);
            structureInstance = model;
        }
    } else {
        if (engine::GameObject* old = structureInstance.get()) engine::destroy(old);
        structureInstance = placeModel(structureAnchor.get(), true);
        engine::GameObject* model = structureInstance.get();
        BrokenGOList = FetchGOList("BROKEN_GO", model);
        WorkingGOList = FetchGOWorking(model);
        RepairGOList = FetchGOList("REPAIRING_GO", model);
        UpgradeGOList = FetchGOList("LEVELUP_GO", model);
        computeCosmetics();
    }

    restartLevelUpAnimators();
    showWorkingState();
}

void CEOTaskGroup_Base::restartLevelUpAnimators() {
    for (const auto& ref : UpgradeGOList) {
        engine::GameObject* object = ref.get();
        if (!object) continue;
        object->setActive(true);
        std::vector<engine::Animator*> animators;
        if (isBedroom()) {
            animators = object->getComponentsInChildren<engine::Animator>(true);
        } else if (auto* first = object->getComponentInChildren<engine::Animator>(true)) {
            animators.push_back(first);
        }
        for (engine::Animator* animator : animators) {
            if (isBedroom() && animator->currentStateLength(0) <= 0) continue;
            animator->stopPlayback();
            animator->play(animator->currentState(0), 0, 0.58f);
        }
    }
}

void CEOTaskGroup_Base::showWorkingState() {
    setListActive(RepairGOList, false);
    setListActive(UpgradeGOList, false);
    setListActive(BrokenGOList, false);
    setListActive(WorkingGOList, true);
    club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
    // One cosmetic list is shown at a time. With the timer on TeamRest, the rest area shows its
    // enter list and the training area its exit list; without a timer, running is false and the
    // exit list is shown.
    bool running = timer && timer->getCurrentTimerTask() == timerTask();
    setListActive(CosmeticOnEnterGOList, running);
    setListActive(CosmeticOnExitGOList, !running);
    refreshOutline();
}

// --- day-task areas ---

void DayTaskArea::selectPresset() {
    // The gate check is left to the callers. Without a timer the click and the story hooks still
    // take effect, but no preset is set.
    propClick();
    storyHooks();
    if (club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get())
        timer->setSelectedPressetTask(presset());
}

DB::CCeo_List_Team_TasksPtr CEOTaskGroup_Training::teamTaskRow() const {
    return DB::DAO::Ceo_List_Team_Tasks->team_communication.row();
}
DB::CCeo_List_Team_TasksPtr CEOTaskGroup_Iniciative::teamTaskRow() const {
    return DB::DAO::Ceo_List_Team_Tasks->team_analisys.row();
}
DB::CCeo_List_Team_TasksPtr CEOTaskGroup_Hype::teamTaskRow() const {
    return DB::DAO::Ceo_List_Team_Tasks->team_marketing.row();
}
DB::CCeo_List_Team_TasksPtr CEOTaskGroup_Rest::teamTaskRow() const {
    return DB::DAO::Ceo_List_Team_Tasks->team_rest.row();
}
DB::CCeo_List_Team_TasksPtr CEOTaskGroup_Scouting::teamTaskRow() const {
    return DB::DAO::Ceo_List_Team_Tasks->team_scouting.row();
}
DB::CCeo_List_Team_TasksPtr CEOTaskGroup_NightSleep::teamTaskRow() const {
    return DB::DAO::Ceo_List_Team_Tasks->team_sleep.row();
}

std::string CEOTaskGroup_Scouting::brokenSound() const {
    return Players::marvek_audio_fx_players_scouting_broken().Path();
}

// Either path is enough: canInteract together with the team's permission to see training, or the
// TASK_TRAIN_2 mission, which opens the area even when canInteract is false.
bool CEOTaskGroup_Training::IsInteractable() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return (canInteract && team && team->canSeeTraining()) ||
           missionInProgress(DB::CEOMissions::TASK_TRAIN_2);
}

// An area with canInteract off ignores the click in silence. With it on, reaching the alert means
// that the team check failed and the mission is not active.
void CEOTaskGroup_Training::Click() {
    if (IsInteractable())
        selectPresset();
    else if (canInteract)
        tellTheRivalIsNotScouted("_ui_task_training_not_scouted");
}

void CEOTaskGroup_Training::storyHooks() {
    if (missionInProgress(DB::CEOMissions::TASK_TRAIN) ||
        missionInProgress(DB::CEOMissions::TASK_TRAIN_2))
        resumeStoryTime();
}

bool CEOTaskGroup_Iniciative::IsInteractable() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return (canInteract && team && team->canSeeRivalIniciative()) ||
           missionInProgress(DB::CEOMissions::TASK_TRAIN_INICIATIVE);
}

void CEOTaskGroup_Iniciative::Click() {
    // The gate leaves `canInteract` out.
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // A click can therefore select the preset while IsInteractable() is false, when canInteract is
    // off but the team check passes. Without a team no alert is shown.
    if ((team && team->canSeeRivalIniciative()) ||
        missionInProgress(DB::CEOMissions::TASK_TRAIN_INICIATIVE))
        selectPresset();
    else if (team)
        tellTheRivalIsNotScouted("_ui_task_initiative_not_scouted");
}

// Tests for not completed, not for in progress, so story time resumes even before the mission has
// begun.
void CEOTaskGroup_Iniciative::storyHooks() {
    if (!club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_TRAIN_INICIATIVE))
        resumeStoryTime();
}

void CEOTaskGroup_Hype::Click() {
    selectPresset();
}

// Until TASK_MARKETING is completed, each click resumes story time and asks again for the delayed
// completion of its objective; afterwards the hook does nothing.
void CEOTaskGroup_Hype::storyHooks() {
    if (club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MARKETING)) return;
    resumeStoryTime();
    if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get())
        story->CompleteAfterWait(DB::CEOMissionObjective::EVENT_PRESSET_MARKETING, 5);
}

void CEOTaskGroup_Rest::Click() {
    selectPresset();
}

void CEOTaskGroup_Rest::storyHooks() {
    if (club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_REST)) return;
    resumeStoryTime();
    if (club::GameMode_CEOHistory* story = club::GameMode_CEOHistory::Get())
        story->CompleteAfterWait(DB::CEOMissionObjective::EVENT_PRESSET_REST, 4);
}

void CEOTaskGroup_Scouting::Click() {
    selectPresset();
}

void CEOTaskGroup_Scouting::storyHooks() {
    if (missionInProgress(DB::CEOMissions::TASK_SCOUTING) ||
        missionInProgress(DB::CEOMissions::TASK_SCOUTING_2) ||
        missionInProgress(DB::CEOMissions::TASK_SCOUTING_3) ||
        missionInProgress(DB::CEOMissions::TASK_SCOUTING_4))
        resumeStoryTime();
}

// --- night areas ---

TaskNightAnchor_Sleep* CEOTaskGroup_NightSleep::GetBed(int memberIndex) const {
    // Indexes outside 1 to 4 share the first bed: 0, 5 and -1 each give Bead1, while 4 gives
    // Bead5.
    switch (memberIndex) {
        case 1:
            return Bead2.get();
        case 2:
            return Bead3.get();
        case 3:
            return Bead4.get();
        case 4:
            return Bead5.get();
        default:
            return Bead1.get();
    }
}

TaskNightAnchor_Eat* CEOTaskGroup_NightEat::GetStartPosition(int i) const {
    if (startPositions.empty()) {
        engine::Log::warning("The dinner area " + gameObject().name() + " has no start positions");
        return nullptr;
    }
    int count = static_cast<int>(startPositions.size());
    // The remainder of a negative number is not positive in C++, so count is added and the
    // remainder taken again. With 4 positions, -1 gives -1, then 3, and stays 3; 5 gives 1, then
    // 5, then 1.
    int index = ((i % count) + count) % count;
    return startPositions[static_cast<size_t>(index)].get();
}

// --- story unlock ---

void CEOTaskGroup_HistoryUnlock::prepareBlock() {
    switch (taskType) {
        case club::CEOTimerPresset::Training:
            block = DB::CEOHistoryBlock::HUD_PRESSET_TRAIN;
            break;
        case club::CEOTimerPresset::Iniciative:
            block = DB::CEOHistoryBlock::HUD_PRESSET_INICIATIVE;
            break;
        case club::CEOTimerPresset::Hype:
            block = DB::CEOHistoryBlock::HUD_FOLLOWERS;
            break;
        case club::CEOTimerPresset::Rest:
            block = DB::CEOHistoryBlock::HUD_PRESSET_REST;
            break;
        case club::CEOTimerPresset::Scouting:
            block = DB::CEOHistoryBlock::HUD_PRESSET_SCOUTING;
            break;
        default:
            break;
    }
}

// The block is worked out first because the check and the handlers below compare against it.
// Listeners are removed before they are added, so Init can be repeated.
void CEOTaskGroup_HistoryUnlock::Init() {
    prepareBlock();
    using Bus = core::GameMode_EventManager;
    Bus::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(
        this, &CEOTaskGroup_HistoryUnlock::onHistoryUnlock);
    Bus::RemoveListener<club::CEOHistoryBlockTasksEvent>(this,
                                                         &CEOTaskGroup_HistoryUnlock::onBlockTask);
    Bus::AddListener<club::CEOHistoryBlockUnlockedEvent>(
        this, &CEOTaskGroup_HistoryUnlock::onHistoryUnlock);
    Bus::AddListener<club::CEOHistoryBlockTasksEvent>(this,
                                                      &CEOTaskGroup_HistoryUnlock::onBlockTask);
    // The block may have been unlocked before this component listened, so the current state is
    // read here and not left to the event.
    bool unlocked = club::GameMode_CEOHistory::isHistoryBlockUnlocked(block);
    setCollider(unlocked);
    setCanvas(unlocked);
}

void CEOTaskGroup_HistoryUnlock::onHistoryUnlock(club::CEOHistoryBlockUnlockedEvent& e) {
    if (e.block != block) return;
    setCollider(true);
    setCanvas(true);
}

void CEOTaskGroup_HistoryUnlock::onBlockTask(club::CEOHistoryBlockTasksEvent& e) {
    // None lifts the task block. The collider returns only where the story block is unlocked;
    // without that test, lifting it would open areas the story still holds back.
    if (e.blockedTask == club::CEOTimerTask::None) {
        if (club::GameMode_CEOHistory::isHistoryBlockUnlocked(block)) setCollider(true);
        return;
    }
    club::CEOTimerPresset blocked = club::CEOTimerPresset::None;
    switch (e.blockedTask) {
        case club::CEOTimerTask::TeamIniciative:
            blocked = club::CEOTimerPresset::Iniciative;
            break;
        case club::CEOTimerTask::TeamRest:
            blocked = club::CEOTimerPresset::Rest;
            break;
        case club::CEOTimerTask::TeamHype:
            blocked = club::CEOTimerPresset::Hype;
            break;
        case club::CEOTimerTask::TeamTraining:
            blocked = club::CEOTimerPresset::Training;
            break;
        case club::CEOTimerTask::TeamScouting:
            blocked = club::CEOTimerPresset::Scouting;
            break;
        default:
            return;
    }
    // The canvas stays as it was. For example, TeamHype turns off the Hype collider and leaves
    // Rest alone; a later None turns Hype back on if HUD_FOLLOWERS is unlocked.
    if (blocked == taskType) setCollider(false);
}

void CEOTaskGroup_HistoryUnlock::onDisable() {
    using Bus = core::GameMode_EventManager;
    Bus::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(
        this, &CEOTaskGroup_HistoryUnlock::onHistoryUnlock);
    Bus::RemoveListener<club::CEOHistoryBlockTasksEvent>(this,
                                                         &CEOTaskGroup_HistoryUnlock::onBlockTask);
}

void CEOTaskGroup_HistoryUnlock::setCollider(bool enabled) {
    if (engine::BoxCollider* collider = propCollider.get()) collider->setEnabled(enabled);
}

void CEOTaskGroup_HistoryUnlock::setCanvas(bool shown) {
    if (engine::GameObject* canvas = propCanvas.get()) canvas->setActive(shown);
}

}  // namespace house
