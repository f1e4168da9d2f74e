/*
 * Starts the story phase of the club mode and can skip it whole. Init clears the running state,
 * waits a frame, rebuilds missions, starting values, timed mission triggers and practice matches,
 * and then subscribes to events. What gets rebuilt depends on saved state: unlocked history
 * blocks, completed missions and existing match rows, so a later start leaves finished steps
 * alone. When the skip flag is set inside a club house, skipStory marks the story done through
 * autocompleteHistory and then sees to a main sponsor. Times are in days, the fraction being the
 * time of day.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "base/events/event_manager.h"
#include "club/ceo_tutorial_manager.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/member_events.h"
#include "club/story_ports.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/current_house.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace club {
namespace {

using core::CalendarDateType;
using core::ScheduleManager;

// League id that marks practice rows in the shared match table, so they can be found and deleted
// without touching real league matches.
constexpr int kPracticeLeague = -1;
// Length in days of the window that gets filled, not a number of matches: with play on odd days
// only, 100 days give 50 matches.
constexpr int kPracticeDays = 100;
// 20:00 of a day.
constexpr float kPracticeHour = 0.8333333f;
// Day 0 at 09:36, since 0.4 of 24 hours is 9.6 hours.
constexpr float kSkippedStoryTime = 0.4f;

// Parses a number only if it fills the whole text apart from outer spaces: " 1.5 " gives 1.5,
// while "1.5x", "+1.5" and blank text give nothing. from_chars ignores the locale, so the decimal
// sign is a point on every machine.
std::optional<float> decimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

bool isClubHouse(core::SceneType scene) {
    using core::SceneType;
    return scene == core::SceneType::HOUSE_CEO_1 || scene == core::SceneType::HOUSE_CEO_2 ||
           scene == core::SceneType::HOUSE_CEO_3 || scene == core::SceneType::HOUSE_CEO_4 ||
           scene == core::SceneType::HOUSE_CEO_5;
}

// Missions left out of the clock even when their row has a TIME trigger; prepareHouseTimeCalendars
// passes over them before scheduling.
bool skipsTimeEntry(std::string_view mission) {
    return mission == "TASK_ASSIGN_CAPTAIN" || mission == "TASK_ASSIGN_CAPTAIN_2" ||
           mission == "TASK_ASSIGN_BONUS_POINTS";
}

struct Opponent {
    int teamId;
    int level;
};

// The Bronze teams other than the club, by ascending initial level.
std::vector<Opponent> bronzeOpponents(int clubTeamId) {
    std::vector<Opponent> out;
    for (const auto& team : DB::DAO::kyn_team_data->fillBycurrent_division("LeagueBronze")) {
        if (team->id == clubTeamId) continue;
        auto initial = DB::DAO::Ceo_List_Init_Teams_Data->getByid(team->id);
        // A team without an initial row has no level to sort by, so it is left out and the rest
        // still play.
        if (!initial) {
            engine::Log::warning("Practice matches: no initial team for team " +
                                 std::to_string(team->id));
            continue;
        }
        out.push_back({team->id, initial->team_level});
    }
    // The stable sort keeps teams of equal level in table order, so the same data gives the same
    // fixture list.
    std::stable_sort(out.begin(), out.end(),
                     [](const Opponent& a, const Opponent& b) { return a.level < b.level; });
    return out;
}

}  // namespace

// Runs in two parts: the state is reset at once, and the rest follows when the routine resumes on
// the next frame.
engine::Routine GameMode_CEOHistory::Init() {
    mostrarGUIInicioLiga = true;
    mostrarIntroHouse = true;
    activeMissions.clear();
    checkingMissions = true;
    co_await engine::nextFrame();

    prepareActiveMissions();
    prepareStartingValues();
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    // Triggers are rebuilt only while the camera mission is open and none is waiting in the
    // future; otherwise the entries already on the clock stay as they are.
    if (!isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA) && clock &&
        !clock->GetFutureCalendar(core::CalendarDateType::CEO_MISSION_TIME_TRIGGER))
        prepareHouseTimeCalendars();
    prepareInitMatches();
    listen();

    // Comes last because the skip wipes the triggers and practice matches prepared above; run
    // earlier, it would have them prepared after the story was closed.
    if (ignoreTutorialHard && isClubHouse(core::SceneLoader::ActualScene())) skipStory();
}

// The flag makes a second call harmless: without it, a repeated Init would register each handler
// twice. A handler added here needs its matching removal in onDestroy.
void GameMode_CEOHistory::listen() {
    if (m_listening) return;
    m_listening = true;
    using core::GameMode_EventManager;
    core::GameMode_EventManager::AddListener<core::CalendarEvent>(
        this, &GameMode_CEOHistory::OnCalendarEvent);
    core::GameMode_EventManager::AddListener<CEOHistoryActionEvent>(
        this, &GameMode_CEOHistory::OnHistoryAction);
    core::GameMode_EventManager::AddListener<CEOMissionTriggerEvent>(
        this, &GameMode_CEOHistory::OnMissionTrigger);
    core::GameMode_EventManager::AddListener<CEOMissionEnablerEvent>(
        this, &GameMode_CEOHistory::OnMissionEnabler);
    core::GameMode_EventManager::AddListener<CEOScreenOpenedCheckTutorial>(
        this, &GameMode_CEOHistory::OnScreenOpenedCheckTutorial);
    core::GameMode_EventManager::AddListener<house::CEOMemberChangedMoodEvent>(
        this, &GameMode_CEOHistory::OnMemberChangedMood);
}

void GameMode_CEOHistory::onDestroy() {
    // Does nothing if Init never got as far as listen, for example when the object goes away
    // during the one-frame wait.
    if (!m_listening) return;
    m_listening = false;
    using core::GameMode_EventManager;
    core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
        this, &GameMode_CEOHistory::OnCalendarEvent);
    core::GameMode_EventManager::RemoveListener<CEOHistoryActionEvent>(
        this, &GameMode_CEOHistory::OnHistoryAction);
    core::GameMode_EventManager::RemoveListener<CEOMissionTriggerEvent>(
        this, &GameMode_CEOHistory::OnMissionTrigger);
    core::GameMode_EventManager::RemoveListener<CEOMissionEnablerEvent>(
        this, &GameMode_CEOHistory::OnMissionEnabler);
    core::GameMode_EventManager::RemoveListener<CEOScreenOpenedCheckTutorial>(
        this, &GameMode_CEOHistory::OnScreenOpenedCheckTutorial);
    core::GameMode_EventManager::RemoveListener<house::CEOMemberChangedMoodEvent>(
        this, &GameMode_CEOHistory::OnMemberChangedMood);
}

void GameMode_CEOHistory::skipStory() {
    // Only a new game's first start skips: a repeat would reset the story and move the clock.
    ignoreTutorialHard = false;
    autocompleteHistory(false);
    // The skip leaves the league start pending, and the season start counts the season on: the
    // sponsor is signed for the season that start begins, which pays its quarter and its weekly
    // shares.
    const int season = DB::truncToInt(core::GameMode_DataManager::GetPlayerHistorySheet(
                                          DB::SheetKey::ceo_current_season)
                                          ->Value) +
                       1;
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    // A club taken over has signed its own main sponsor for that season at the manager's
    // start: it stays.
    for (const auto& contract : team->GetActiveSponsors())
        if (contract && contract->is_main_sponsor == 1 && contract->season == season) return;
    team->SetMainSponsor(DB::DAO::Ceo_List_Sponsors->getByid(1),
                         DB::DAO::Ceo_List_Sponsors_Objectives->getByid(1), season);
}

bool GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock block) {
    return DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked(enumNameView(block));
}

// Announces the block only when the table reports a successful unlock. autocompleteHistory writes
// to the table directly, so its unlocks do not send this event.
void GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock block) {
    if (DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock(enumNameView(block)))
        core::GameMode_EventManager::TriggerEvent(CEOHistoryBlockUnlockedEvent(block));
}

// Holds the club at its opening values for as long as the matching HUD block is locked, so each
// Init before the unlock applies them again. Once a block is unlocked, its values belong to play
// and are left alone.
void GameMode_CEOHistory::prepareStartingValues() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    if (!isHistoryBlockUnlocked(DB::CEOHistoryBlock::HUD_PRESSET_INICIATIVE)) {
        team->setTeamEnergy(100);
        team->setIniciative(1);
        // Money is brought to zero by booking the negative of the balance: 500 in hand gives a
        // change of -500.
        if (core::GameMode_DataManager* data = core::DM::Get())
            data->ChangeMoney(core::DataMoneyChangedEvent(-data->GetMoney()));
    }
    if (!isHistoryBlockUnlocked(DB::CEOHistoryBlock::HUD_FOLLOWERS))
        base::port<core::ClubStatePort>().setTeamFollowers(0);
}

// Rebuilds the timed triggers of the current house. Mission times count in story time, and the
// offset turns them into clock time: with story time 2.0 and offset 3.0, a mission at 2.5 is
// scheduled for 5.5, and one at 1.5 is dropped as past.
void GameMode_CEOHistory::prepareHouseTimeCalendars() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    core::GameMode_DataManager* data = core::DM::Get();
    if (!clock || !data) return;
    const int house = DB::currentHouseId();
    const float storyTime = data->getCurrentHistoryTime();
    const float offset = data->getHistoryTimeOffset();

    struct Due {
        DB::CCeo_List_MissionsPtr mission;
        float time;
    };
    std::vector<Due> due;
    for (const auto& mission : DB::DAO::Ceo_List_Missions->fillBytrigger_type("TIME")) {
        if (mission->house_number != house) continue;
        auto time = decimal(mission->trigger_value.str());
        if (!time) {
            engine::Log::error("Mission " + mission->id.str() +
                               " has no time trigger: " + mission->trigger_value.str());
            continue;
        }
        // Strictly later: a mission set for exactly the current story time is not scheduled.
        if (*time > storyTime) due.push_back({mission, *time});
    }

    // Old triggers go first, or a rebuild would leave a mission on the clock twice.
    clock->ClearAllEventsOfType(core::CalendarDateType::CEO_MISSION_TIME_TRIGGER);
    for (const Due& entry : due) {
        const std::string& name = entry.mission->id.str();
        if (skipsTimeEntry(name) || DB::CCeo_MissionsDAO::isMissionCompleted(name)) continue;
        clock->ScheduleEvent(std::make_shared<core::CalendarDate>(
            core::ScheduleManager::GetTimeToDate(entry.time + offset),
            core::CalendarDateType::CEO_MISSION_TIME_TRIGGER, name, 1));
    }
}

void GameMode_CEOHistory::prepareInitMatches() {
    if (isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES)) return;
    // Existing practice rows mean the list was already made. generateWeeklyMatches does not check
    // this itself, so calling it directly would add a second set.
    if (!DB::DAO::kyn_league_match_data->fillByidLeague(kPracticeLeague).empty()) return;
    generateWeeklyMatches(true);
}

// Fills the coming days with evening practice matches, the club as first team, against Bronze
// teams from weakest to strongest and round again. The argument is ignored.
void GameMode_CEOHistory::generateWeeklyMatches(bool) {
    if (!core::SceneLoader::IsHome() || isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES))
        return;
    core::GameMode_DataManager* data = core::DM::Get();
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!data || !clock) return;
    const int club = data->getCEOTeamId();
    const std::vector<Opponent> opponents = bronzeOpponents(club);
    // Also protects the modulo below from dividing by zero.
    if (opponents.empty()) {
        engine::Log::warning("No Bronze team to play practice matches against");
        return;
    }
    // Dropping the fraction gives the current day, so the first candidate is tomorrow: at 12.7
    // today is 12, and matches fall on days 13, 15 and so on up to 111.
    const int today = static_cast<int>(clock->GetTime());
    for (int i = 0; i < kPracticeDays; ++i) {
        int day = today + 1 + i;
        if (day % 2 == 0) continue;
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->idLeague = kPracticeLeague;
        match->idTeam1 = club;
        match->idTeam2 = opponents[static_cast<size_t>(i) % opponents.size()].teamId;
        match->date = static_cast<float>(day) + kPracticeHour;
        DB::DAO::kyn_league_match_data->save(match, true);
    }
}

// Deletes the rows of all leagues, not just practice ones. It walks a copy of the list, last row
// first, so the deletions cannot disturb the loop.
void GameMode_CEOHistory::cleanAllHistoryMatches() {
    const auto matches = *DB::DAO::kyn_league_match_data->fill();
    for (auto it = matches.rbegin(); it != matches.rend(); ++it)
        DB::DAO::kyn_league_match_data->Delete(*it);
}

// Puts the save in the state of a finished story: missions completed and collected, blocks
// unlocked, tutorials done, league start pending. The argument is ignored.
void GameMode_CEOHistory::autocompleteHistory(bool) {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (clock) clock->ClearAllEventsOfType(core::CalendarDateType::CEO_MISSION_TIME_TRIGGER);

    activeMissions.clear();
    // Old progress is removed before the new rows are written, so a mission already begun does not
    // end up with two rows.
    const auto progress = *DB::DAO::Ceo_Missions->fill();
    for (const auto& row : progress)
        DB::DAO::Ceo_Missions->Delete(row);
    for (const auto& mission : *DB::DAO::Ceo_List_Missions->fill()) {
        auto row = std::make_shared<DB::CCeo_Missions>();
        row->id_mission = mission->id;
        row->completed = true;
        row->collected = true;
        DB::DAO::Ceo_Missions->save(row, true);
    }

    for (const auto& match : DB::DAO::kyn_league_match_data->fillByidLeague(kPracticeLeague))
        DB::DAO::kyn_league_match_data->Delete(match);
    for (const auto& block : enumEntries<DB::CEOHistoryBlock>())
        DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock(block.name);
    for (const auto& tutorial : enumEntries<DB::CEOMissionTutorial>())
        if (tutorial.value != DB::CEOMissionTutorial::NONE)
            CEOTutorialManager::completeTutorial(tutorial.value);

    // The clock is only ever moved back: at 3.2 it returns to 0.4, at 0.1 it stays.
    if (clock && clock->GetTime() > kSkippedStoryTime)
        clock->setCurrentDate(core::ScheduleManager::GetTimeToDate(kSkippedStoryTime));
    GameMode_CEO::setCurrentTimePeriod(GameMode_CEO::CEOGamePeriod::Period_League);
    GameMode_CEO::setPendingSpecialState(GameMode_CEO::CEOPendingSpecialState::LeagueStart);
    if (clock) clock->CEOHistoryCountTime();
}

}  // namespace club
