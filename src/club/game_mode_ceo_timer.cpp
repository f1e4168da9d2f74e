/*
 * Runs the team's day in the house: it decides which task the team is on and moves members, staff,
 * task areas and loop sounds along with it. Init registers the listeners, and the first time tick
 * after the game has loaded restores the saved preset and plans the day. Calendar entries then
 * drive the meals, sleep, start of tasks and matches, and the start of tasks plans the next round.
 * Everything goes through ChangeCurrentTask. currentTask is what the team does now, while
 * selectedPressetTask is the player's choice, which can wait until the next start of tasks.
 */
#include "club/game_mode_ceo_timer.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "assets/ts_resources_catalog.h"
#include "base/club/ceo_flow_events.h"
#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "club/ceo_timer_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/house_areas.h"
#include "club/house/team_task_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/staff_state.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"

namespace club {

using core::CalendarDate;
using core::CalendarDatePtr;
using core::CalendarDateType;
using core::GameMode_EventManager;
using core::ScheduleManager;

namespace {

constexpr const char* kIdleStateName = "TMState_Idle";
constexpr const char* kWorldFxLayer = "WorldFx";

float sheetValue(const char* key) {
    return core::GameMode_DataManager::GetPlayerHistorySheet(key)->Value;
}

// A saved number as an integer; anything that is no number in the int range reads as 0.
int savedInteger(float value) {
    // Casting a float outside the int range is undefined in C++, so the limits come first. NaN
    // would pass both comparisons, which is why isfinite is needed.
    if (!std::isfinite(value) || value >= 2147483520.0f || value <= -2147483520.0f) return 0;
    return static_cast<int>(value);
}

bool isSeasonActive() {
    return savedInteger(sheetValue("ceo_season_active")) > 0;
}

// The loop sound of a task with an area; empty for the others.
std::string loopSoundOf(CEOTimerTask task) {
    using Players = assets::TSResources::Players;
    // SetActiveToWorkingGOList takes an empty sound to mean that a task has no area, so a task
    // given an area in taskArea needs a sound here too.
    switch (task) {
        case CEOTimerTask::TeamSleep:
            return Players::marvek_audio_fx_players_sleeping_working().Path();
        case CEOTimerTask::TeamIniciative:
            return Players::marvek_audio_fx_players_chemistry_working().Path();
        case CEOTimerTask::TeamRest:
            return Players::marvek_audio_fx_players_chill().Path();
        case CEOTimerTask::TeamHype:
            return Players::marvek_audio_fx_players_hype().Path();
        case CEOTimerTask::TeamTraining:
            return Players::marvek_audio_fx_players_train().Path();
        case CEOTimerTask::TeamScouting:
            return Players::marvek_audio_fx_players_scouting_working().Path();
        default:
            return {};
    }
}

void stopLoopSoundOf(CEOTimerTask task) {
    // The sound manager may be gone when this runs during teardown, so it is checked before use.
    core::SoundManager* sounds = core::SoundManager::existing();
    if (std::string sound = loopSoundOf(task); sounds && !sound.empty()) sounds->StopSound2D(sound);
}

// The house's area of a task with an area; none for the others or when the house lacks it.
house::CEOTaskGroup_Base* taskArea(CEOTimerTask task) {
    GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return nullptr;
    switch (task) {
        case CEOTimerTask::TeamSleep:
            return mode->GetSleepArea();
        case CEOTimerTask::TeamIniciative:
            return mode->GetIniciativeArea();
        case CEOTimerTask::TeamRest:
            return mode->GetRestArea();
        case CEOTimerTask::TeamHype:
            return mode->GetHypeArea();
        case CEOTimerTask::TeamTraining:
            return mode->GetTrainingArea();
        case CEOTimerTask::TeamScouting:
            return mode->GetScoutingArea();
        default:
            return nullptr;
    }
}

core::CalendarDatePtr firstOfType(const std::vector<core::CalendarDatePtr>& entries,
                                  core::CalendarDateType type) {
    // Null entries are skipped, and with several entries of one type the first in the list wins.
    for (const auto& entry : entries)
        if (entry && entry->eventType == type) return entry;
    return nullptr;
}

void setClockDate(const core::CalendarDate& entry) {
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->setCurrentDate(entry.date);
}

void sendToManager(const core::BaseEventPtr& e) {
    core::GameMode_Base* mode = core::GM::Get();
    // Without a mode or a player the event is dropped.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(e);
}

}  // namespace

GameMode_CEOTimer* GameMode_CEOTimer::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    // Null outside the CEO mode, so callers have to check.
    return mode ? mode->gameObject().getComponent<GameMode_CEOTimer>() : nullptr;
}

// ---------------------------------------------------------------- start-up and end

engine::Routine GameMode_CEOTimer::Init() {
    if (!core::SceneLoader::IsHome()) {
        engine::Log::debug("Si no estamos en casa, no necesitamos al CEOTIMER");
        // activeInHouse is not set on this path, so onDestroy will not remove listeners or save a
        // preset.
        co_return;
    }
    // Lets the first tick with a loaded game do the rest of the start-up.
    initialized = false;
    activeInHouse = true;
    AddListeners();
    core::GameMode_EventManager::AddListener<core::TimeJumpedToDayEvent>(
        this, &GameMode_CEOTimer::OnTimeJumpedToDayEvent);
    // May put the team on the match before the first tick. OnTimeTickEvent then stores the preset
    // without starting it, since a match makes the choice wait.
    CheckLoadDuringMatch();
    co_return;
}

void GameMode_CEOTimer::onDestroy() {
    if (!activeInHouse) return;
    RemoveListeners();
    core::GameMode_EventManager::RemoveListener<core::TimeJumpedToDayEvent>(
        this, &GameMode_CEOTimer::OnTimeJumpedToDayEvent);
    // A timer that never got to a preset keeps the saved one rather than writing Rest over it.
    if (selectedPressetTask != CEOTimerTask::None) SavePressetDB(currentTask);
    // The house's loops go with it; the sound manager outlives the scene and would play them on.
    for (CEOTimerTask task : {currentTask, taskCutShortByMatch})
        stopLoopSoundOf(task);
}

void GameMode_CEOTimer::AddListeners() {
    // Keeps a second call from registering the same handlers twice. The time jump listener is
    // handled apart, in Init and onDestroy.
    if (listening) return;
    listening = true;
    core::GameMode_EventManager::AddListener<core::TimeTickEvent>(
        this, &GameMode_CEOTimer::OnTimeTickEvent);
    core::GameMode_EventManager::AddListener<core::CalendarEvent>(
        this, &GameMode_CEOTimer::OnCalendarEvent);
}

void GameMode_CEOTimer::RemoveListeners() {
    // Cleared so that AddListeners can register again later.
    listening = false;
    core::GameMode_EventManager::RemoveListener<core::TimeTickEvent>(
        this, &GameMode_CEOTimer::OnTimeTickEvent);
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
        this, &GameMode_CEOTimer::OnCalendarEvent);
}

void GameMode_CEOTimer::OnTimeTickEvent(core::TimeTickEvent&) {
    // The set-up below runs once; later ticks end here.
    if (initialized) return;
    core::GameMode_Base* mode = core::GM::Get();
    // Tries again on the next tick until the game is loaded, because initialized stays false.
    if (!mode || !mode->GameLoaded()) return;
    // 0 means no saved preset and becomes Rest. A number that matches no preset also ends as rest,
    // through the default branch of convertPressetToTask.
    int saved = savedInteger(sheetValue(DB_PRESSET_TAG));
    if (selectedPressetTask == CEOTimerTask::None)
        setSelectedPressetTask(saved == 0 ? CEOTimerPresset::Rest
                                          : static_cast<CEOTimerPresset>(saved));
    GenerateCalendars();
    initialized = true;
}

// ---------------------------------------------------------------- presets

void GameMode_CEOTimer::setSelectedPressetTask(CEOTimerPresset presset) {
    CEOTimerTask task = convertPressetToTask(presset);
    // Choosing the same preset again must not restart the task, which would stop members and loops
    // for nothing.
    if (task == selectedPressetTask) {
        engine::Log::info("Es el mismo");
        return;
    }
    // While the team sleeps, eats or plays, the choice is just stored. Training picked at night
    // starts with the next start of tasks, when OnCalendarEvent applies selectedPressetTask.
    bool waits = currentTask == CEOTimerTask::TeamSleep || currentTask == CEOTimerTask::TeamEat ||
                 currentTask == CEOTimerTask::TeamPlayMatch;
    if (!waits) ChangeCurrentTask(task);
    // Set after the change, so listeners of the change event still find the former choice here.
    selectedPressetTask = task;
}

void GameMode_CEOTimer::restoreTeamPressetTask() {
    // A stored choice starts at once, even during sleep, a meal or a match, unlike in
    // setSelectedPressetTask.
    if (selectedPressetTask != CEOTimerTask::None) {
        ChangeCurrentTask(selectedPressetTask);
    } else {
        setSelectedPressetTask(CEOTimerPresset::Rest);
    }
}

// The argument is ignored. What is saved is the player's choice, so leaving the house at night
// does not store sleep in place of Training.
void GameMode_CEOTimer::SavePressetDB(CEOTimerTask) {
    core::GameMode_DataManager::GetPlayerHistorySheet(DB_PRESSET_TAG)->Value =
        static_cast<float>(convertTaskToPresset(selectedPressetTask));
}

int GameMode_CEOTimer::convertTaskToPresset(CEOTimerTask task) {
    switch (task) {
        case CEOTimerTask::TeamTraining:
            return static_cast<int>(CEOTimerPresset::Training);
        case CEOTimerTask::TeamIniciative:
            return static_cast<int>(CEOTimerPresset::Iniciative);
        case CEOTimerTask::TeamHype:
            return static_cast<int>(CEOTimerPresset::Hype);
        case CEOTimerTask::TeamScouting:
            return static_cast<int>(CEOTimerPresset::Scouting);
        // Sleep, meals, matches and None have no preset of their own and map to Rest.
        default:
            return static_cast<int>(CEOTimerPresset::Rest);
    }
}

CEOTimerTask GameMode_CEOTimer::convertPressetToTask(CEOTimerPresset presset) {
    switch (presset) {
        case CEOTimerPresset::Training:
            return CEOTimerTask::TeamTraining;
        case CEOTimerPresset::Iniciative:
            return CEOTimerTask::TeamIniciative;
        case CEOTimerPresset::Hype:
            return CEOTimerTask::TeamHype;
        case CEOTimerPresset::Scouting:
            return CEOTimerTask::TeamScouting;
        default:
            return CEOTimerTask::TeamRest;
    }
}

// The catalogue uses other names for some tasks: initiative is team_analisys, hype is
// team_marketing and training is team_communication. convertTeamtaskDBToTimerTask must keep the
// same pairs.
std::shared_ptr<DB::CCeo_List_Team_Tasks> GameMode_CEOTimer::convertTimerTaskToTaskDB(
    CEOTimerTask task) {
    auto& tasks = DB::DAO::Ceo_List_Team_Tasks;
    switch (task) {
        case CEOTimerTask::TeamSleep:
            return tasks->team_sleep;
        case CEOTimerTask::TeamEat:
            return tasks->team_eat;
        case CEOTimerTask::TeamIniciative:
            return tasks->team_analisys;
        case CEOTimerTask::TeamRest:
            return tasks->team_rest;
        case CEOTimerTask::TeamHype:
            return tasks->team_marketing;
        case CEOTimerTask::TeamTraining:
            return tasks->team_communication;
        case CEOTimerTask::TeamScouting:
            return tasks->team_scouting;
        default:
            engine::Log::warning("Unexpected Entry: " + enumName(task));
            return tasks->team_rest;
    }
}

CEOTimerTask GameMode_CEOTimer::convertTeamtaskDBToTimerTask(
    const std::shared_ptr<DB::CCeo_List_Team_Tasks>& row) {
    // A null row reads as an empty id, which matches nothing and ends in the fallback.
    std::string id = row ? row->id.str() : std::string();
    if (id == "team_sleep") return CEOTimerTask::TeamSleep;
    if (id == "team_analisys") return CEOTimerTask::TeamIniciative;
    if (id == "team_rest") return CEOTimerTask::TeamRest;
    if (id == "team_marketing") return CEOTimerTask::TeamHype;
    if (id == "team_communication") return CEOTimerTask::TeamTraining;
    if (id == "team_scouting") return CEOTimerTask::TeamScouting;
    engine::Log::warning("Unexpected Entry: " + id);
    return CEOTimerTask::TeamHype;
}

// ---------------------------------------------------------------- task changes

core::BaseEventPtr GameMode_CEOTimer::CalculateComingStateEvent(CEOTimerTask newTask) {
    // A match has no row in the task catalogue, so it needs its own event and must not reach the
    // conversion.
    if (newTask == CEOTimerTask::TeamPlayMatch) return std::make_shared<house::TMPlayMatchEvent>();
    return std::make_shared<house::TMTeamTaskEvent>(convertTimerTaskToTaskDB(newTask));
}

void GameMode_CEOTimer::deliverUnderMemberRule(house::CEOTeamMember& member,
                                               const core::BaseEventPtr& e) {
    ClubHousePort& house = clubHousePort();
    // A member with no individual task follows the team.
    if (house.storedNextIndividualTask(member) == CEOTimerTask::None) {
        member.ManageEvent(e);
        return;
    }
    // A member with an individual task is left to it, unless idle and in a special mood; then the
    // team's event is delivered after all.
    if (house.GetCurrentStateName(member) == kIdleStateName && member.isInSpecialMoodState())
        member.ManageEvent(e);
}

void GameMode_CEOTimer::RestoreIndividualTask(house::CEOTeamMember& member) {
    // Brings one member back to what the team is doing now, under the same rule as a change for
    // the whole team.
    deliverUnderMemberRule(member, CalculateComingStateEvent(currentTask));
}

void GameMode_CEOTimer::sendToStaffAtMeal(const core::BaseEventPtr& e) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    // All staff are stopped first; the meal then goes just to those with a state row for this team
    // who are not busy.
    team->SendEventToAllStaffMembers(std::make_shared<house::TMStopTeamTaskEvent>());
    for (const auto& row : DB::DAO::Ceo_Staff_State->fillByid_team(team->TeamId())) {
        auto type = parseEnum<CEOStaffType>(row->type.str());
        // A type text that is no known staff type is skipped, and the other rows still get their
        // turn.
        if (!type) continue;
        house::CEOStaffMember* staff = team->GetStaffByType(*type, false);
        if (staff && !clubHousePort().isStaffBusy(*staff)) staff->ManageEvent(e);
    }
}

// The order matters: members stop, get the new task, then sounds and areas switch, listeners are
// told, and currentTask changes last.
void GameMode_CEOTimer::ChangeCurrentTask(CEOTimerTask newTask) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // Goes to all members, including those that deliverUnderMemberRule then leaves without the new
    // event.
    if (team) team->SendEventToAllTeamMembers(std::make_shared<house::TMStopTeamTaskEvent>());
    core::BaseEventPtr coming = CalculateComingStateEvent(newTask);
    if (team) {
        // Positions without a member are skipped.
        for (int position = 1; position <= 5; ++position)
            if (house::CEOTeamMember* member = team->GetTeamMemberByCurrentPosition(position))
                deliverUnderMemberRule(*member, coming);
    }
    if (newTask == CEOTimerTask::TeamEat) sendToStaffAtMeal(coming);
    // Stops the loop left over from before a match, and the exchange clears the field so that this
    // happens once. It must come before the new task is switched on: if Training was cut short and
    // Training follows, a later stop would silence the new loop.
    if (taskCutShortByMatch != CEOTimerTask::None && newTask != CEOTimerTask::TeamPlayMatch)
        stopLoopSoundOf(std::exchange(taskCutShortByMatch, CEOTimerTask::None));
    // Off before on, so that a change to the same task ends with its area and loop on.
    SetActiveToWorkingGOList(currentTask, false);
    SetActiveToWorkingGOList(newTask, true);
    // currentTask still holds the old task while listeners run; they get both tasks from the
    // event.
    core::GameMode_EventManager::TriggerEvent(CEOTimerChangedTaskEvent(newTask, currentTask));
    currentTask = newTask;
}

void GameMode_CEOTimer::SetActiveToWorkingGOList(CEOTimerTask task, bool active) {
    std::string sound = loopSoundOf(task);
    if (sound.empty()) return;
    if (house::CEOTaskGroup_Base* area = taskArea(task)) {
        for (const auto& object : area->WorkingGOList)
            if (object && !object->activeSelf()) object->setActive(true);
        // The two cosmetic lists are opposites: at the start of a task the enter objects show and
        // the exit objects hide, and at its end this turns round.
        for (const auto& object : area->CosmeticOnEnterGOList)
            if (object) object->setActive(active);
        for (const auto& object : area->CosmeticOnExitGOList)
            if (object) object->setActive(!active);
    } else {
        // The loop sound below is still switched, since it does not depend on the area.
        engine::Log::warning("No task area in this house for " + enumName(task));
    }
    core::SoundManager* sounds = core::SoundManager::Instance();
    if (active) {
        // A task asked for again while it starts (from a listener of the change) keeps its one
        // loop: a second would outlive the single stop that the task's end gives.
        if (!sounds->isLooping(sound)) sounds->PlaySound2D(sound, kWorldFxLayer, true);
    } else {
        sounds->StopSound2D(sound);
    }
}

// ---------------------------------------------------------------- matches

void GameMode_CEOTimer::PrepareMatch() {
    // Remembers whose loop is still playing. The check keeps a repeated call from replacing that
    // task with the match itself.
    if (currentTask != CEOTimerTask::TeamPlayMatch) taskCutShortByMatch = currentTask;
    // Set before the stop event, so its listeners already see a match and a preset chosen now
    // waits. As a result, ChangeCurrentTask reports the match as both the old and the new task,
    // and the loop of the task before plays on until the match ends.
    currentTask = CEOTimerTask::TeamPlayMatch;
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
    ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
}

void GameMode_CEOTimer::CheckLoadDuringMatch() {
    GameMode_CEO* mode = core::GMCEO::Get();
    bool storyExists = mode && mode->gameObject().getComponent<GameMode_CEOHistory>();
    // Without the story component, or before LEAGUES is unlocked, loading never leads straight
    // into a match.
    if (!storyExists || !DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("LEAGUES")) return;
    auto match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // A clock exactly at the match date counts as due.
    if (!match || !clock || clock->GetTime() < match->date) return;
    // An entry left in the calendar would start the same match a second time through
    // OnCalendarEvent.
    clock->ClearAllEventsOfType(core::CalendarDateType::CEO_PLAY_MATCH);
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
    PrepareMatch();
}

// ---------------------------------------------------------------- the calendar

void GameMode_CEOTimer::GenerateCalendars() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!clock) return;
    // Once GO_TO_TOURNAMENT is completed, no days are planned while no season is active.
    if (!isSeasonActive() && DB::CCeo_MissionsDAO::isMissionCompleted("GO_TO_TOURNAMENT")) return;
    // A sleep entry ahead means this round is already planned, so calling again adds no
    // duplicates.
    if (clock->GetFutureCalendar(core::CalendarDateType::CEO_TEAM_SLEEP)) return;
    // Clock time counts days, with the hour in the fraction: 12.75 is cut to 12, the midnight that
    // day 12 began with.
    core::GameDate midnight = core::ScheduleManager::GetTimeToDate(
        static_cast<float>(static_cast<int>(clock->GetTime())));
    auto schedule = [clock](core::GameDate date, core::CalendarDateType type) {
        clock->ScheduleEvent(std::make_shared<core::CalendarDate>(date, type, "-1", 1));
    };
    // Dinner and sleep belong to the clock's day, breakfast and the start of tasks to the next.
    // That start entry calls this method again, which keeps the chain going.
    schedule(midnight.addHours(DINNER_HOUR), core::CalendarDateType::CEO_TEAM_DINNER);
    schedule(midnight.addHours(SLEEP_HOUR), core::CalendarDateType::CEO_TEAM_SLEEP);
    schedule(midnight.addHours(BREAKFAST_HOUR).addDays(1),
             core::CalendarDateType::CEO_TEAM_BREAKFAST);
    schedule(midnight.addHours(TASKS_START_HOUR).addDays(1),
             core::CalendarDateType::CEO_TEAM_START_TASKS);
    // Keeps one match entry ahead at a time, as the match can lie several rounds away.
    if (clock->GetFutureCalendar(core::CalendarDateType::CEO_PLAY_MATCH)) return;
    if (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch())
        schedule(core::ScheduleManager::GetTimeToDate(match->date),
                 core::CalendarDateType::CEO_PLAY_MATCH);
}

void GameMode_CEOTimer::OnCalendarEvent(core::CalendarEvent& e) {
    // Listeners may change the event's list; the entries of this step are taken first.
    const std::vector<core::CalendarDatePtr> entries = e.calendarDates;
    auto dinner = firstOfType(entries, core::CalendarDateType::CEO_TEAM_DINNER);
    auto sleep = firstOfType(entries, core::CalendarDateType::CEO_TEAM_SLEEP);
    auto breakfast = firstOfType(entries, core::CalendarDateType::CEO_TEAM_BREAKFAST);
    auto startTasks = firstOfType(entries, core::CalendarDateType::CEO_TEAM_START_TASKS);
    auto match = firstOfType(entries, core::CalendarDateType::CEO_PLAY_MATCH);
    // Entries that fall in one step are handled in the order of the day, with the match last. If
    // dinner and sleep come together, the team gets both changes and ends asleep.
    if (dinner) {
        setClockDate(*dinner);
        // The manager gets the sleep event at dinner, ahead of the team's own sleep entry.
        sendToManager(std::make_shared<CEOTeamSleepEvent>());
        ChangeCurrentTask(CEOTimerTask::TeamEat);
    }
    if (sleep) {
        setClockDate(*sleep);
        ChangeCurrentTask(CEOTimerTask::TeamSleep);
    }
    if (breakfast) {
        setClockDate(*breakfast);
        // Breakfast is the same task as dinner, so the staff are called to this meal too.
        ChangeCurrentTask(CEOTimerTask::TeamEat);
    }
    if (startTasks) {
        // Must come before GenerateCalendars, which takes the day to plan from the clock.
        setClockDate(*startTasks);
        GenerateCalendars();
        if (!DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("LEAGUES")) {
            auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
            core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
            // More than one full day ahead: at 10.4 a match at 12.0 is 1.6 days away and counts,
            // while at 11.4 it is 0.6 away and does not.
            bool matchAhead = next && clock && next->date - clock->GetTime() > 1;
            bool tiring = selectedPressetTask == CEOTimerTask::TeamTraining ||
                          selectedPressetTask == CEOTimerTask::TeamIniciative;
            // Replaces the player's choice itself, so onDestroy would save Rest. It is assigned
            // directly because the call below starts the task anyway.
            if (matchAhead && tiring) selectedPressetTask = CEOTimerTask::TeamRest;
        }
        // Here a preset chosen during sleep or a meal takes effect.
        ChangeCurrentTask(selectedPressetTask);
    }
    if (match) {
        setClockDate(*match);
        PrepareMatch();
    }
}

void GameMode_CEOTimer::OnTimeJumpedToDayEvent(core::TimeJumpedToDayEvent&) {
    // The jump may have passed calendar entries, so the team goes back to its preset at once.
    restoreTeamPressetTask();
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) {
        // Stop comes before idle, so that staff leave a meal or other team task before they take
        // up their idle work.
        team->SendEventToAllStaffMembers(std::make_shared<house::TMStopTeamTaskEvent>());
        team->SendEventToAllStaffMembers(std::make_shared<house::TMStaffWorkingIdleEvent>());
    }
}

}  // namespace club
