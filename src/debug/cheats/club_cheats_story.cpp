// The club's story: completion, the jump to a mission, team creation and achievements.

#include <algorithm>
#include <memory>
#include <vector>

#include "base/events/base_event.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/achievements/achievements_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/store/challenges.h"
#include "data/time/calendar_date.h"
#include "debug/cheats/cheat_screens.h"
#include "debug/cheats/club_cheats.h"

namespace debug {

namespace {

// Where the calendar's first day stops counting as the story's start (09:36).
constexpr float kStoryStartLimit = 0.4f;

// Removes the matches stored under league id -1, from the last to the first; with none stored it
// does nothing.
void deleteWarmUpMatches() {
    const auto matches = DB::DAO::kyn_league_match_data->fillByidLeague(-1);
    for (auto it = matches.rbegin(); it != matches.rend(); ++it)
        DB::DAO::kyn_league_match_data->Delete(*it);
}

}  // namespace

// Writes the story's end state directly into the tables instead of playing the missions. Steps
// that need the schedule manager are skipped when there is none, but the tables are still filled.
void ClubCheats::autocompleteHistory() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (clock) clock->ClearAllEventsOfType(core::CalendarDateType::CEO_MISSION_TIME_TRIGGER);

    // Old progress goes first, so the rows saved below are the whole table and a repeated call
    // does not pile up a second set.
    DB::DAO::Ceo_Missions->clear();
    for (const auto& mission : *DB::DAO::Ceo_List_Missions->fill()) {
        if (!mission) continue;
        auto progress = std::make_shared<DB::CCeo_Missions>();
        progress->id_mission = mission->id;
        progress->collected = true;
        progress->completed = true;
        DB::DAO::Ceo_Missions->save(progress, true);
    }
    deleteWarmUpMatches();
    // Each story block is stored under its enum name, which is also how startHistoryAt reads block
    // names back from the tips.
    for (DB::CEOHistoryBlock block : EnumUtil::GetValues<DB::CEOHistoryBlock>()) {
        auto row = std::make_shared<DB::CCeo_HistoryBlocks>();
        row->id_block = DB::DbString(enumName(block));
        DB::DAO::Ceo_HistoryBlocks->save(row, true);
    }
    for (DB::CEOMissionTutorial tutorial : EnumUtil::GetValues<DB::CEOMissionTutorial>())
        club::CEOTutorialManager::completeTutorial(tutorial);

    // Only within the calendar's first day is the clock put back to 09:36's hour; a later
    // clock would be sent back weeks, before matches already played.
    const float now = core::ScheduleManager::CurrentTime();
    // The cast cuts toward zero, so whole hours are taken off: at 0.75 (18:00) the difference is
    // -8.4 hours and -8 is passed, which means 10:00. Less than an hour past the limit gives 0.
    if (clock && now > kStoryStartLimit && now < 1.0f)
        clock->AddHoursHard(static_cast<int>((kStoryStartLimit - now) * 24), false);

    club::GameMode_CEO::setCurrentTimePeriod(club::GameMode_CEO::CEOGamePeriod::Period_League);
    club::GameMode_CEO::setPendingSpecialState(
        club::GameMode_CEO::CEOPendingSpecialState::LeagueStart);
    if (clock) clock->CEOHistoryCountTime();
}

// The story is completed before the LEAGUES block is unlocked and the team creation scene is
// requested, so that scene is asked for with the mission tables already filled.
void ClubCheats::goToTeamCreation() {
    autocompleteHistory();
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::LEAGUES);
    core::SceneLoader::LoadScene(core::SceneType::CEO_CREATE_TEAM, false);
    // autocompleteHistory has already cleared these; this second pass takes out matches of league
    // -1 that were added after it.
    deleteWarmUpMatches();
}

// Brings the story to the given mission by activating and completing the ones before it, then
// activates the mission itself. With a null mission or no history component the replay is skipped,
// yet the mission enabler event is still raised.
void ClubCheats::startHistoryAt(const DB::CCeo_List_MissionsPtr& mission) {
    club::GameMode_CEOHistory* history = club::GameMode_CEOHistory::Get();
    if (mission && history) {
        std::vector<DB::CCeo_List_MissionsPtr> earlier;
        for (const auto& row : *DB::DAO::Ceo_List_Missions->fill())
            if (row && row->order < mission->order) earlier.push_back(row);
        // Missions are replayed in story order, whatever order the table returns; those that share
        // an order value with the target were left out above.
        std::stable_sort(earlier.begin(), earlier.end(),
                         [](const auto& a, const auto& b) { return a->order < b->order; });
        core::GameMode_Base* mode = core::GM::Get();
        for (const auto& row : earlier) {
            const auto id = parseEnum<DB::CEOMissions>(row->id.str());
            // A mission already in progress is not activated a second time. An id that is not in
            // the enum is neither activated nor completed, though its tutorial is still dealt with
            // below.
            if (id && !history->isInProgress(*id)) history->TESTActivateNewMission(row);
            const std::string tutorialName = row->trigger_tutorial.str();
            // The text NONE marks a mission without a tutorial. Otherwise both tutorial screens
            // are closed before the tutorial is marked complete, so neither stays open over the
            // next mission.
            if (tutorialName != "NONE") {
                closeScreen(ui::GUIType::CEO_TUTORIAL);
                closeScreen(ui::GUIType::CEO_TUTORIAL_BLACK);
                if (auto tutorial = parseEnum<DB::CEOMissionTutorial>(tutorialName))
                    club::CEOTutorialManager::completeTutorial(*tutorial);
                // Tips can name a story block that playing the tutorial would have opened; since
                // it is skipped here, those blocks are unlocked by hand. Names that match no block
                // are passed over.
                for (const auto& tip :
                     DB::DAO::Ceo_List_Tutorial_Tips->fillBytutorial(tutorialName))
                    if (auto block = tip ? parseEnum<DB::CEOHistoryBlock>(tip->history_block.str())
                                         : std::nullopt)
                        club::GameMode_CEOHistory::unlockHistoryBlock(*block);
            }
            // Missions with a tutorial panel also need the CEO's controller told to stop its task,
            // as the player never goes through the panel.
            if (row->has_tutorial_panel && mode && mode->PlayerCEO())
                mode->PlayerCEO()->ManageEvent(std::make_shared<core::StopTaskEvent>());
            // FIRST_TOURNAMENT is the exception: the replay may activate it but does not complete
            // it.
            if (id && *id != DB::CEOMissions::FIRST_TOURNAMENT) history->completeMission(*id);
        }
    }
    // The enabler event goes out after the replay and before the target mission starts, so
    // listeners have had it by the time the target is activated.
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionEnablerEvent(true));
    if (mission && history) history->TESTActivateNewMission(mission);
}

// The story is moved to GO_TO_TOURNAMENT first and the invitation is asked for afterwards. If the
// catalog lacks that mission, startHistoryAt takes the null and the invitation is still requested
// when there is a CEO controller.
void ClubCheats::showHistoryInvitation() {
    startHistoryAt(DB::DAO::Ceo_List_Missions->getByid(DB::DbString("GO_TO_TOURNAMENT")));
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(std::make_shared<club::CEOShowGenericGUIEvent>(
            ui::GUIType::CEO_HISTORY_INVITATION_LEAGUE));
}

// The table lookup serves as a filter: an id without a challenge row never reaches the
// achievements manager, so a mistyped id does nothing.
void ClubCheats::unlockAchievement(const std::string& id) {
    if (DB::DAO::List_Challenges_Marvek->getByid(DB::DbString(id)))
        core::AchievementsManager::UnlockAchievement(id);
}

void ClubCheats::clearAchievement(const std::string& id) {
    if (DB::DAO::List_Challenges_Marvek->getByid(DB::DbString(id)))
        core::AchievementsManager::ClearAchievement(id);
}

}  // namespace debug
