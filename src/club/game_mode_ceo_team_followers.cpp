/*
 * Keeps the club's follower count within the cap of its house and works out how many followers the
 * next division asks for. The TeamFollowers setter clamps and stores the value, then informs the
 * challenges, the event listeners and the weekly summary, and checks for the cap mail when the
 * player is at home. The promotion queries share fameLevelToPromote, which goes from the current
 * division to the next one, its league this season and the fame level required there.
 */
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "base/club/ceo_followers_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/club_event_hooks.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/food_talents.h"
#include "data/club/balance.h"
#include "data/club/ceo_history_events.h"
#include "data/club/condition_chances.h"
#include "data/club/fame_levels.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/club/team_relation.h"
#include "data/club/weekly_summary.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace club {

namespace {

constexpr const char* kCapMailHouseKey = "_ceo_max_followers_last_house_sent";

std::string lowerCase(std::string text) {
    // std::tolower is only defined for values that fit an unsigned char (or EOF), so a negative
    // plain char has to be converted first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

int GameMode_CEOTeam::TeamFollowers() {
    auto row = CEOTeamData();
    return row ? row->followers : 0;
}

void GameMode_CEOTeam::TeamFollowers(int value) {
    auto row = CEOTeamData();
    if (!row) {
        engine::Log::warning("The club has no team row for its followers");
        return;
    }
    int old = row->followers;
    int max = GetMaxFollowers();
    // With a cap of 1000, going from 990 to 1020 stores 1000, and the change reported below is 10,
    // not 30.
    row->followers = std::clamp(value, 0, max);
    int followers = row->followers;
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    if (core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
        challenges->checkFollowerChallenges(followers);
    _lastDeltaFollowers = static_cast<float>(followers - old);
    core::GameMode_EventManager::TriggerEvent(CEOTeamFollowersChangedEvent());
    core::GameMode_EventManager::TriggerEvent(CEOHistoryActionEvent(
        DB::CEOMissionObjective::REACH_FOLLOWERS, static_cast<float>(followers), false, false));
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::FOLLOWERS, -1));
    if (followers >= max && core::SceneLoader::IsHome()) checkSendMaxFollowersMail();
    if (auto summary = DB::DAO::Ceo_Weekly_Summary_State->GetSummary())
        summary->fame_difference = followers - old;
}

// Max_Followers names a fame level, and the cap is one above that level's top: 4999 gives 5000.
// With no house or level there is no cap, and the INT_MAX test keeps the + 1 from overflowing.
int GameMode_CEOTeam::GetMaxFollowers() {
    auto house = GameMode_CEO::GetHouseData();
    auto level =
        house ? DB::DAO::Ceo_List_Fame_Levels->getByid(house->Max_Followers.str()) : nullptr;
    if (!level) {
        engine::Log::warning("The house has no follower cap");
        return INT_MAX;
    }
    return level->Followers_Max < INT_MAX ? level->Followers_Max + 1 : INT_MAX;
}

void GameMode_CEOTeam::checkSendMaxFollowersMail() {
    auto house = GameMode_CEO::GetHouseData();
    if (!house) return;
    auto sent = core::GameMode_DataManager::GetPlayerHistorySheet(kCapMailHouseKey);
    // The sheet holds the id of the last house mailed about, so once house 2 has had its mail only
    // a house with a higher id can send another.
    if (sent->Value >= static_cast<float>(house->id) || TeamFollowers() < GetMaxFollowers()) return;
    DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::MAX_FOLLOWERS_HOUSE,
                                                   -1);
    sent->Value = static_cast<float>(house->id);
}

// Null means there is no level to aim for: no team, an unreadable or top division, no league of
// this season, or no matching level.
std::shared_ptr<DB::CCeo_List_Fame_Levels> GameMode_CEOTeam::fameLevelToPromote() {
    auto kynTeam = KynTeam();
    if (!kynTeam) return nullptr;
    std::optional<DB::KYNLeagueType> division =
        parseEnum<DB::KYNLeagueType>(kynTeam->current_division.str());
    if (!division || *division == DB::KYNLeagueType::LeagueChallenger) return nullptr;
    auto next = static_cast<DB::KYNLeagueType>(static_cast<int>(*division) + 1);
    if (!enumIsDefined(next)) return nullptr;
    core::GameMode_DataManager* data = core::DM::Get();
    int season = data ? data->getCurrentSeason() : 0;
    for (const auto& league : DB::DAO::kyn_league_data->fillBytype(enumName(next))) {
        if (league->edition != season) continue;
        auto type = parseEnum<DB::KYNLeagueType>(league->type.str());
        if (!type) return nullptr;
        std::string required =
            lowerCase(DB::CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeagueIds(*type));
        // Only the required id was put in lower case, so a level matches only if its own id is
        // stored that way.
        for (const auto& level : *DB::DAO::Ceo_List_Fame_Levels->fill())
            if (level->id.str() == required) return level;
        return nullptr;
    }
    return nullptr;
}

bool GameMode_CEOTeam::IsCurrentFameLevelOkToPromote() {
    auto level = fameLevelToPromote();
    return level && TeamFollowers() >= level->Followers_Min;
}

// Gives 0 when there is no level to reach, a case in which IsCurrentFameLevelOkToPromote answers
// false, so 0 does not mean that promotion is open.
int GameMode_CEOTeam::MinFollowersToPromote() {
    auto level = fameLevelToPromote();
    return level ? level->Followers_Min : 0;
}

}  // namespace club
