/*
 * Runs the life of the story missions, from activation through counting to completion. A trigger,
 * a due calendar entry or a finished predecessor leads to activateNewMission, which creates the
 * progress row and adds the mission to activeMissions. Actions then raise the amounts in
 * OnHistoryAction, and once the objectives are reached completeMission closes the mission, checks
 * its parent and activates its successors. The calls nest, since completing one mission can
 * complete or activate others, so the completed flag and the order of steps in completeMission
 * matter. After a load, prepareActiveMissions rebuilds the list from the rows not yet collected.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/story_ports.h"
#include "core/analytics/my_analytics.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/ports/club_port.h"
#include "engine/core/log.h"
#include "input/input_event_manager.h"

namespace club {
namespace {

// The word the mission table uses for "no tutorial" and "no screen"; the code treats an empty cell
// the same way.
constexpr const char* kNone = "NONE";

std::string lowerName(std::string_view name) {
    std::string out(name);
    // The character passes through unsigned char because std::tolower is undefined for negative
    // values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The amount as the shortest text that reads back the same, "." as decimal separator.
std::string shortestText(float amount) {
    // 3.0 becomes "3" and 2.5 becomes "2.5", the form in which OnHistoryAction compares an amount
    // with the objective's text. The buffer has ample room for a float's shortest form.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    if (error != std::errc()) return std::to_string(amount);
    return std::string(buffer, end);
}

// Holds references into the mission and progress rows, so writing amount changes the progress
// itself. A SlotRef must not outlive the two rows it was made from.
struct SlotRef {
    const DB::DbString& type;
    const DB::DbString& value;
    float& amount;
};

// Slots are numbered 1 to 3; the default branch serves 3, so callers must keep to that range.
SlotRef slotOf(const DB::CCeo_List_Missions& mission, DB::CCeo_Missions& progress, int slot) {
    switch (slot) {
        case 1:
            return {mission.objective_type1, mission.objective_value1, progress.amount1};
        case 2:
            return {mission.objective_type2, mission.objective_value2, progress.amount2};
        default:
            return {mission.objective_type3, mission.objective_value3, progress.amount3};
    }
}

bool hasObjective(const DB::CCeo_List_Missions& mission, std::string_view objective) {
    return mission.objective_type1 == objective || mission.objective_type2 == objective ||
           mission.objective_type3 == objective;
}

// Mission ids are text in the table but enum values in the code. An id that matches no enum name
// is logged and gives none, and callers then leave that mission alone.
std::optional<DB::CEOMissions> missionName(const DB::CCeo_List_Missions& mission) {
    auto name = parseEnum<DB::CEOMissions>(mission.id.str());
    if (!name) engine::Log::error("Unknown story mission: " + mission.id.str());
    return name;
}

// The mission's tutorial, or none for "NONE", an empty cell or an unknown name (logged).
std::optional<DB::CEOMissionTutorial> tutorialOf(const DB::CCeo_List_Missions& mission) {
    const std::string& text = mission.trigger_tutorial.str();
    if (text.empty() || text == kNone) return std::nullopt;
    auto tutorial = parseEnum<DB::CEOMissionTutorial>(text);
    if (!tutorial)
        engine::Log::error("Mission " + mission.id.str() + " names no tutorial: " + text);
    return tutorial;
}

void startTutorial(const DB::CCeo_List_Missions& mission) {
    if (auto tutorial = tutorialOf(mission))
        CEOTutorialManager::Init(*tutorial, mission.has_tutorial_panel);
}

// The angry gamer's story, step by step: call him to the office, finish the meeting, solve it.
constexpr DB::CEOMissions kAngrySteps[] = {DB::CEOMissions::RESOLVE_ANGRY,
                                           DB::CEOMissions::RESOLVE_ANGRY_2,
                                           DB::CEOMissions::RESOLVE_ANGRY_3};

// Some member of the club is angry; also while the house has no members to tell.
bool someoneAngry() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    const std::vector<house::CEOTeamMember*> members =
        team ? team->getMembers() : std::vector<house::CEOTeamMember*>{};
    // An empty list counts as angry: before the members exist nobody can be seen to be calm, and a
    // false here would let settleAngryGamer complete the steps too early.
    if (members.empty()) return true;
    return std::any_of(members.begin(), members.end(), [](house::CEOTeamMember* member) {
        return member && member->Mood_State() == house::CEOTeamMember::MoodState::Angry;
    });
}

void blockTasks(std::initializer_list<CEOTimerTask> tasks) {
    for (CEOTimerTask task : tasks)
        core::GameMode_EventManager::TriggerEvent(CEOHistoryBlockTasksEvent(task));
}

}  // namespace

GameMode_CEOHistory* GameMode_CEOHistory::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_CEOHistory>() : nullptr;
}

bool GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions mission) {
    return DB::CCeo_MissionsDAO::isMissionCompleted(enumNameView(mission));
}

CEOCurrentMissionPtr GameMode_CEOHistory::findActive(DB::CEOMissions mission) const {
    // Compares the id text with the enum's name. The returned pointer shares ownership, so the
    // mission stays usable after it is removed from the list.
    for (const auto& active : activeMissions)
        if (active->missionDef->id == enumNameView(mission)) return active;
    return nullptr;
}

bool GameMode_CEOHistory::isInProgress(DB::CEOMissions mission) const {
    auto active = findActive(mission);
    // The completed check matters during completeMission, where a mission is already completed but
    // still in the list.
    return active && !active->missionProgress->completed;
}

std::vector<CEOCurrentMissionPtr> GameMode_CEOHistory::getActiveMissions() const {
    std::vector<CEOCurrentMissionPtr> out;
    for (const auto& active : activeMissions)
        if (active->missionDef->mission_type != enumNameView(DB::CEOMissionType::SUB_MISSION))
            out.push_back(active);
    return out;
}

// Searches getActiveMissions, which leaves sub-missions out, so an active sub-mission gives false
// here while isInProgress gives true.
bool GameMode_CEOHistory::IsMissionActive(DB::CEOMissions mission) {
    GameMode_CEOHistory* history = Get();
    if (!history) return false;
    for (const auto& active : history->getActiveMissions())
        if (active->missionDef->id == enumNameView(mission)) return true;
    return false;
}

// Walks the full list, so a blocking sub-mission counts too.
bool GameMode_CEOHistory::isActiveMissionBlockingTime() const {
    return std::any_of(activeMissions.begin(), activeMissions.end(),
                       [](const auto& active) { return active->missionDef->blocking; });
}

// Single entry point for starting a mission, whatever triggered it. It accepts null, so callers
// can pass a failed table lookup straight in, and a mission already in progress or completed is
// ignored.
void GameMode_CEOHistory::activateNewMission(const DB::CCeo_List_MissionsPtr& mission) {
    if (!mission) return;
    auto name = missionName(*mission);
    if (!name) return;
    // These two are never activated here; prepareActiveMissions deals with the second when an
    // existing save still holds it.
    if (*name == DB::CEOMissions::TASK_DIETS_POPUP || *name == DB::CEOMissions::TASK_DIETS_MISSION)
        return;
    if (isInProgress(*name) || isMissionCompleted(*name)) return;

    auto progress = DB::DAO::Ceo_Missions->getByid_mission(mission->id.str());
    // A row can exist although the mission is neither in the active list nor completed. That row
    // is reused with its amounts, so no second one is created for the same id.
    if (progress) {
        engine::Log::error("SHA INTENTAT TORNAR A CREAR LA MISSION: " + mission->id.str());
    } else {
        progress = std::make_shared<DB::CCeo_Missions>();
        progress->id_mission = mission->id;
        DB::DAO::Ceo_Missions->save(progress, true);
    }
    // Added before the event goes out, so a listener that asks for the active missions already
    // finds this one.
    activeMissions.push_back(std::make_shared<CEOCurrentMission>(mission, progress));
    core::GameMode_EventManager::TriggerEvent(CEONewMissionActiveEvent(mission));

    if (tutorialOf(*mission)) {
        const std::string& screen = mission->gui_trigger_tutorial.str();
        auto guiType = parseEnum<ui::GUIType>(screen);
        // The tutorial starts now when no screen is named or the named one is already open.
        // Otherwise OnScreenOpenedCheckTutorial starts it when that screen opens.
        if (screen.empty() || screen == kNone || (guiType && core::screens().isOpen(*guiType)))
            startTutorial(*mission);
    }
    // Paired with CEOHistoryCountTime in completeMission, which is called when the same blocking
    // mission completes.
    if (mission->blocking && core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->CEOHistoryStopTime();
    // The old value is restored instead of false because activations can nest: an inner one must
    // not lift the guard while the outer one's effects are still running.
    const bool wasActivating = m_activating;
    m_activating = true;
    applyActivationEffects(*name);
    m_activating = wasActivating;
}

void GameMode_CEOHistory::applyActivationEffects(DB::CEOMissions mission) {
    using T = CEOTimerTask;
    GameMode_CEO* mode = core::GMCEO::Get();
    switch (mission) {
        case DB::CEOMissions::REACH_CASH_1:
            blockTasks({T::None});
            break;
        case DB::CEOMissions::AFTER_TRAIN:
            blockTasks({T::None, T::TeamScouting});
            break;
        case DB::CEOMissions::TASK_SCOUTING_2:
        case DB::CEOMissions::TASK_SCOUTING_4:
            blockTasks({T::None, T::TeamRest, T::TeamIniciative});
            break;
        case DB::CEOMissions::TASK_TRAIN_2:
            blockTasks({T::None, T::TeamRest, T::TeamIniciative, T::TeamScouting});
            break;
        // Puts the members at index 1 and 2 into conflict, and does nothing unless both exist. The
        // caller has m_activating set, so mood events raised during this do not settle the mission
        // that has just begun.
        case DB::CEOMissions::RESOLVE_ANGRY: {
            GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
            DB::ClubMember* other = team ? team->GetTeamMemberByIndex(1) : nullptr;
            DB::ClubMember* angry = team ? team->GetTeamMemberByIndex(2) : nullptr;
            float now =
                core::ScheduleManager::Instance ? core::ScheduleManager::Instance->GetTime() : 0.0f;
            if (other && angry)
                DB::CCeo_My_TeamMembers_StateDAO::setConflicts(other, angry, now, 20);
            break;
        }
        case DB::CEOMissions::TASK_SPECIAL_CHARACTER_1:
            if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
                player->ManageEvent(std::make_shared<CEOPeopleWaitingOutsideEvent>(
                    core::CEOPeopleWaitingType::SPECIAL_CHARACTERS));
            break;
        // Selects the scouting preset first and then injures the member at index 1. Each part is
        // skipped on its own when the timer, the member or the member's saved data is missing.
        case DB::CEOMissions::TASK_BAN_PLAYER: {
            if (GameMode_CEOTimer* timer = GameMode_CEOTimer::Get())
                timer->setSelectedPressetTask(CEOTimerPresset::Scouting);
            GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
            DB::ClubMember* member = team ? team->GetTeamMemberByIndex(1) : nullptr;
            if (member && member->GamerDataCEO)
                DB::CCeo_My_TeamMembers_StateDAO::setInjury(*member->GamerDataCEO);
            break;
        }
        case DB::CEOMissions::TASK_BROKEN_STRUCTURE:
            storyClubPort().breakStructure("team_scouting");
            break;
        default:
            break;
    }
}

// Counts one player action for the active missions. The tutorial moves on before checkingMissions
// is tested, so switching the checks off stops the counting but not the tutorial.
void GameMode_CEOHistory::OnHistoryAction(CEOHistoryActionEvent& e) {
    // A solution chosen for the angry gamer before he was called to the office, or during the
    // meeting, answers the conflict: the steps before it would wait for a call that never comes.
    if (checkingMissions && e.objective == DB::CEOMissionObjective::EVENT_CONFLICT_RESOLVED &&
        (isInProgress(DB::CEOMissions::RESOLVE_ANGRY) ||
         isInProgress(DB::CEOMissions::RESOLVE_ANGRY_2))) {
        settleAngryGamer(true);
        return;
    }
    std::string_view objective = enumNameView(e.objective);
    // Completions remove and activations append while the pass runs: walk the list as it was.
    const std::vector<CEOCurrentMissionPtr> missions = activeMissions;
    // However many missions share the objective, the tutorial advances by one step per action.
    if (e.advanceTutorial && std::any_of(missions.begin(), missions.end(), [&](const auto& m) {
            return hasObjective(*m->missionDef, objective);
        }))
        CEOTutorialManager::nextStep();
    if (!checkingMissions) return;

    for (const auto& mission : missions) {
        DB::CCeo_Missions& progress = *mission->missionProgress;
        // The copied list can still hold a mission that was completed earlier in this same pass,
        // for example as a parent.
        if (progress.completed) continue;
        for (int slot = 1; slot <= 3; ++slot) {
            SlotRef s = slotOf(*mission->missionDef, progress, slot);
            // A slot whose amount already reads as its target is full and is passed over. The
            // comparison is between texts: an amount of 3 reads "3" and matches a target written
            // "3", but not one written "3.0".
            if (s.type != objective || shortestText(s.amount) == s.value.str()) continue;
            // An increment adds exactly 1 and ignores e.amount; otherwise e.amount replaces the
            // old value. With amount 2, an increment gives 3, while a plain action carrying 5
            // gives 5.
            s.amount = e.increment ? s.amount + 1 : e.amount;
            // Runs before the refresh event, so listeners may receive a mission that is already
            // completed and off the active list.
            checkMissionComplete(mission);
            core::GameMode_EventManager::TriggerEvent(CEORefreshMissionEvent(mission));
            // One action fills at most one slot per mission. If two slots ask for the same
            // objective, the second starts to count only when the first is full.
            break;
        }
    }
}

void GameMode_CEOHistory::OnMemberChangedMood(house::CEOMemberChangedMoodEvent&) {
    // Ignores mood changes caused by an activation's own effects, which could otherwise complete
    // the step being started.
    if (!m_activating) settleAngryGamer(false);
}

void GameMode_CEOHistory::settleAngryGamer(bool answered) {
    // Mood events arrive for many reasons, so this leaves early unless one of the three steps is
    // open.
    if (std::none_of(std::begin(kAngrySteps), std::end(kAngrySteps),
                     [this](DB::CEOMissions step) { return isInProgress(step); }))
        return;
    // An answered conflict skips the mood test: the solution itself closes the steps, even if a
    // member still counts as angry.
    if (!answered && someoneAngry()) return;
    // Each completion activates the next step, which is then completed in its turn.
    for (DB::CEOMissions step : kAngrySteps)
        if (isInProgress(step)) completeMission(step);
}

void GameMode_CEOHistory::checkMissionComplete(const CEOCurrentMissionPtr& mission) {
    if (!DB::CCeo_MissionsDAO::areObjectivesReached(*mission->missionDef,
                                                    *mission->missionProgress))
        return;
    if (auto name = missionName(*mission->missionDef)) completeMission(*name);
}

// Closes an active mission in a fixed order: completed flag, clock, parent, successors, collected
// flag, removal. A mission that is not active, or is already completed, is left untouched, which
// also ends any nested call for the same mission.
void GameMode_CEOHistory::completeMission(DB::CEOMissions mission) {
    CEOCurrentMissionPtr active = findActive(mission);
    if (!active || active->missionProgress->completed) return;
    // Together with the active pointer this keeps the definition and the progress alive until the
    // end, although the list may change in the nested calls and drops the mission below.
    const DB::CCeo_List_MissionsPtr definition = active->missionDef;
    DB::CCeo_Missions& progress = *active->missionProgress;

    core::MyAnalytics::LogHistoryEvent(definition->id.str());
    // Set before the parent check, which reads the completed flags of the missions the parent
    // waits for, this one included.
    progress.completed = true;
    CEOTutorialManager::clearTutorialObjects();
    if (definition->blocking && core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->CEOHistoryCountTime();
    if (definition->mission_type == enumNameView(DB::CEOMissionType::SUB_MISSION))
        checkCompletionParent(*definition);
    checkActivateNextMission(*definition);
    // Collected rows are no longer loaded by prepareActiveMissions, so the mission stays out of
    // the list after the next load.
    progress.collected = true;
    // Removes by pointer, not by position, because the activations above may have appended to the
    // list or nested completions may have shortened it.
    std::erase(activeMissions, active);
    if (mission == DB::CEOMissions::ANGRY_RESOLVED) blockTasks({CEOTimerTask::None});
}

// Looks for the first mission with a COMPLETE_MISSION slot naming this sub-mission, then requires
// all such slots of that parent to be completed. If a parent waits for A and B, finishing A stops
// at B's open or absent row, and finishing B afterwards completes the parent, provided it is
// active.
void GameMode_CEOHistory::checkCompletionParent(const DB::CCeo_List_Missions& sub) {
    constexpr std::string_view kCompleteMission = "COMPLETE_MISSION";
    DB::CCeo_List_MissionsPtr parent;
    for (const auto& row : *DB::DAO::Ceo_List_Missions->fill()) {
        for (int slot = 1; slot <= 3 && !parent; ++slot) {
            // A throwaway row, because slotOf also hands out an amount; only the type and value
            // are read here.
            DB::CCeo_Missions unused;
            SlotRef s = slotOf(*row, unused, slot);
            if (s.type == kCompleteMission && s.value == sub.id) parent = row;
        }
        if (parent) break;
    }
    if (!parent) return;
    for (int slot = 1; slot <= 3; ++slot) {
        DB::CCeo_Missions unused;
        SlotRef s = slotOf(*parent, unused, slot);
        if (s.type != kCompleteMission) continue;
        auto awaited = DB::DAO::Ceo_Missions->getByid_mission(s.value.str());
        if (!awaited || !awaited->completed) return;
    }
    if (auto name = missionName(*parent)) completeMission(*name);
}

// Successors are the missions whose trigger value is this mission's id. Sub-missions go first, so
// they are active before the missions that may wait for them. The partition is stable: main1,
// sub1, main2, sub2 becomes sub1, sub2, main1, main2.
void GameMode_CEOHistory::checkActivateNextMission(const DB::CCeo_List_Missions& mission) {
    auto successors = DB::DAO::Ceo_List_Missions->fillBytrigger_value(mission.id.str());
    std::stable_partition(successors.begin(), successors.end(), [](const auto& row) {
        return row->mission_type == enumNameView(DB::CEOMissionType::SUB_MISSION);
    });
    for (const auto& next : successors)
        activateNewMission(next);
}

void GameMode_CEOHistory::OnMissionTrigger(CEOMissionTriggerEvent& e) {
    std::string_view name = enumNameView(e.mission);
    // A progress row of any state means the mission was started before, so a repeated trigger does
    // nothing.
    if (DB::DAO::Ceo_Missions->getByid_mission(name)) return;
    activateNewMission(DB::DAO::Ceo_List_Missions->getByid(DB::DbString(name)));
}

void GameMode_CEOHistory::OnCalendarEvent(core::CalendarEvent& e) {
    // Works on a copy, so a change to the event's list during an activation cannot upset the loop.
    const auto entries = e.calendarDates;
    for (const auto& entry : entries)
        if (entry && entry->eventType == core::CalendarDateType::CEO_MISSION_TIME_TRIGGER)
            activateNewMission(DB::DAO::Ceo_List_Missions->getByid(DB::DbString(entry->extraId)));
}

// The counterpart of the screen check in activateNewMission. Only the first active mission naming
// the opened screen gets its tutorial, in activation order.
void GameMode_CEOHistory::OnScreenOpenedCheckTutorial(CEOScreenOpenedCheckTutorial& e) {
    std::string_view screen = enumNameView(e.guiType);
    for (const auto& active : activeMissions) {
        if (active->missionDef->gui_trigger_tutorial != screen) continue;
        startTutorial(*active->missionDef);
        return;
    }
}

// Returns at once; the wait runs as a routine on this component, and the action is raised through
// the event manager like any other.
void GameMode_CEOHistory::CompleteAfterWait(DB::CEOMissionObjective objective, float seconds) {
    startRoutine(waitThenRaise(objective, seconds));
}

engine::Routine GameMode_CEOHistory::waitThenRaise(DB::CEOMissionObjective objective,
                                                   float seconds) {
    co_await engine::seconds(seconds);
    core::GameMode_EventManager::TriggerEvent(CEOHistoryActionEvent(objective, 1, true, false));
}

std::string GameMode_CEOHistory::getMissionTitle(DB::CEOMissions mission) {
    // The id is lowered to build the key: TASK_TRAIN_2 gives "_ui_ceo_mission_task_train_2_title".
    return core::LocaleManager::getLiteral("_ui_ceo_mission_" + lowerName(enumNameView(mission)) +
                                           "_title");
}

std::string GameMode_CEOHistory::getObjectiveText(DB::CEOMissionObjective objective, float amount) {
    std::string key = "_ui_ceo_mission_objective_" + lowerName(enumNameView(objective));
    core::LocaleLabels labels{{"amount", core::LocaleManager::formatNumber(amount, 0)}};
    if (input::InputEventManager::IsGamePadControlled()) {
        std::string gamepadKey = key + "_gamepad";
        std::string text = core::LocaleManager::getLiteral(gamepadKey, labels);
        // A literal equal to its own key is taken to mean that no gamepad text exists, and the
        // plain key is used instead.
        if (text != gamepadKey) return text;
        return core::LocaleManager::getLiteral(key, labels);
    }
    // Only the two camera objectives have a separate text without a gamepad: MOVE_CAMERA ends in
    // "move_camera_mobile". The gamepad path returns earlier and does not get this suffix.
    if (objective == DB::CEOMissionObjective::MOVE_CAMERA ||
        objective == DB::CEOMissionObjective::ZOOM_CAMERA)
        key += "_mobile";
    return core::LocaleManager::getLiteral(key, labels);
}

void GameMode_CEOHistory::prepareActiveMissions() {
    // Cleared first, so calling this again rebuilds the list without doubling the missions.
    activeMissions.clear();
    for (const auto& progress : DB::DAO::Ceo_Missions->fillBycollected(false)) {
        auto definition = DB::DAO::Ceo_List_Missions->getByid(progress->id_mission);
        if (!definition) {
            engine::Log::error("Saved progress of an unknown story mission: " +
                               progress->id_mission.str());
            // Without a definition the row cannot be shown or counted, so it is left out of the
            // list and the remaining rows still load.
            continue;
        }
        activeMissions.push_back(std::make_shared<CEOCurrentMission>(definition, progress));
    }
    // A save may hold this mission although activateNewMission no longer starts it. Completing it
    // here moves the story on to its successors; this must wait until the loop has filled the
    // list, because completeMission changes it.
    if (findActive(DB::CEOMissions::TASK_DIETS_MISSION))
        completeMission(DB::CEOMissions::TASK_DIETS_MISSION);
}

}  // namespace club
