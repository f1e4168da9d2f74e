/*
 * Answers the ports through which lower layers ask about the running club mode. Nothing is cached
 * here: each call fetches the current mode, manager or controller again, so an answer follows a
 * change of scene. Where that object is absent, commands do nothing and queries return a neutral
 * value such as false, 0, an empty string or no value. The work itself stays with the object
 * found.
 */
#include "club/club_services.h"

#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/analytics/my_analytics.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/club/houses.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/store/challenges.h"

namespace club {

DB::ClubTeam* ClubModePort::team() {
    return GameMode_CEOTeam::Get();
}

void ClubModePort::restoreTeamPressetTask() {
    // Without a day timer the request is dropped silently; the caller gets no sign of it.
    if (GameMode_CEOTimer* timer = GameMode_CEOTimer::Get()) timer->restoreTeamPressetTask();
}

void ClubModePort::ProcesarMovimientoDeDinero(FinancesType type, float amount,
                                              const std::string& related_id, bool setProcessed,
                                              bool checkTutorialHistoryBlock) {
    // No finances manager means that the movement is not booked at all, nor kept for later.
    if (GameMode_Finances* finances = GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(type, amount, related_id, setProcessed,
                                             checkTutorialHistoryBlock);
}

bool GameSessionPort::CompleteChallenge(
    const std::shared_ptr<DB::CList_Challenges_Marvek>& challenge, bool clubModeOnly) {
    // With clubModeOnly the club-mode accessor is asked, which yields null while another kind of
    // mode runs; the challenge is then left alone and the result is false.
    core::GameMode_Base* mode = clubModeOnly ? core::GMCEO::Get() : core::GameMode_Base::Get();
    core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr;
    if (!challenges) return false;
    challenges->CompleteChallenge(challenge);
    return true;
}

// True means that a player controller was there to be given the event, not that it acted on it.
bool GameSessionPort::playerManageEvent(const core::BaseEventPtr& e) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (!player) return false;
    player->ManageEvent(e);
    return true;
}

// The data manager's name, which the player controller only passes on: the tournament venue and
// the pre-season have no player walking, and their mails name the manager all the same.
std::string GameSessionPort::GetPlayerName() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->GetPlayerName() : std::string();
}

// An empty result means that there is no data manager, which the caller can tell apart from
// whatever id the manager holds.
std::optional<int> GameSessionPort::getCEOTeamId() {
    if (core::GameMode_DataManager* data = core::DM::Get()) return data->getCEOTeamId();
    return std::nullopt;
}

std::string GameSessionPort::ActualSceneName() {
    return std::string(enumNameView(core::SceneLoader::ActualScene()));
}

void GameSessionPort::LogUpgradeSkill(int skillNum) {
    core::MyAnalytics::LogUpgradeSkill(skillNum);
}

int CurrentHousePort::currentHouseId() {
    auto house = GameMode_CEO::GetHouseData();
    // 0 stands for no house row, so callers must not take it for a house.
    return house ? house->id : 0;
}

bool ClubModeState::clubModeActive() {
    return core::GMCEO::Get() != nullptr;
}

int ClubModeState::teamFollowers() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->TeamFollowers() : 0;
}

void ClubModeState::setTeamFollowers(int followers) {
    // The same name reads and writes: TeamFollowers() returns the count, TeamFollowers(n) sets it.
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->TeamFollowers(followers);
}

bool ClubModeState::missionBlocksTime() {
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    return history && history->isActiveMissionBlockingTime();
}

bool ClubModeState::isMissionCompleted(const std::string& mission) {
    return DB::CCeo_MissionsDAO::isMissionCompleted(mission);
}

bool ClubModeState::teamSleepingOrEating() {
    GameMode_CEOTimer* timer = GameMode_CEOTimer::Get();
    if (!timer) return false;
    CEOTimerTask task = timer->getCurrentTimerTask();
    // Both tasks count alike; any other current task gives false.
    return task == CEOTimerTask::TeamSleep || task == CEOTimerTask::TeamEat;
}

std::string ClubModeState::managerStateName() {
    PlayerControllerCEO* controller = PlayerControllerCEO::Current();
    return controller ? controller->CurrentStateName() : std::string();
}

bool ClubModeState::managerCanSave() {
    PlayerControllerCEO* controller = PlayerControllerCEO::Current();
    return controller && controller->canSaveGameInIdle();
}

std::optional<float> ClubNextMatch::nextMatchTime() {
    // Only the date leaves this function; a club with no next match gives an empty optional rather
    // than a date of 0.
    if (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch()) return match->date;
    return std::nullopt;
}

}  // namespace club
