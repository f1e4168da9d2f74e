/*
 * Decides whether today calls for a notice about a round 1 match of the player's club, and builds
 * it from the league's icon, trophy and name. Every condition that fails ends the search with no
 * message.
 */
#include <cmath>

#include "base/util/utils.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_info.h"

namespace club {
namespace {

// The team component answers when it exists; otherwise the id comes from the saved history value,
// so the check also works without that component.
int clubTeamId() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) return team->TeamId();
    return static_cast<int>(
        core::GameMode_DataManager::GetPlayerHistorySheet("mode_CEO_team_id")->Value);
}

base::TSResourceEntry entryOf(const std::map<DB::KYNLeagueType, base::TSResourceEntry>& sprites,
                              DB::KYNLeagueType type) {
    // A league type without a sprite yields an empty entry, and the message is still built.
    auto it = sprites.find(type);
    return it == sprites.end() ? base::TSResourceEntry{} : it->second;
}

}  // namespace

std::optional<GameMode_CEO::MessageInfo> GameMode_CEO::GetRoundOneMessagesToShow() {
    if (!DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("LEAGUES")) return std::nullopt;
    float now = core::ScheduleManager::Instance ? core::ScheduleManager::Instance->GetTime() : 0;
    // Times carry a fraction, so both sides are cut to whole days: a match at 12.5 counts as today
    // when the clock reads 12.75. Without a clock the day is 0.
    int today = static_cast<int>(now);
    int club = clubTeamId();
    DB::Ckyn_league_match_dataDAO::List todays;
    for (const auto& match : DB::DAO::kyn_league_match_data->fillByround(1))
        if (static_cast<int>(match->date) == today &&
            (match->idTeam1 == club || match->idTeam2 == club))
            todays.push_back(match);
    if (todays.empty()) return std::nullopt;
    // The message describes a single league, so two matches on one day are logged and nothing is
    // shown.
    if (todays.size() > 1) {
        engine::Log::error(
            "hoy hay más de un aviso de match de round 1 en el que juega nuestro equipo");
        return std::nullopt;
    }
    auto league = DB::DAO::kyn_league_data->getByid(todays.front()->idLeague);
    if (!league) return std::nullopt;
    auto type = core::Utils::ParseEnum<DB::KYNLeagueType>(league->type.str(), true);
    if (!type) return std::nullopt;
    return MessageInfo{entryOf(DB::Ckyn_league_dataDAO::LeagueIcons(), *type),
                       entryOf(DB::Ckyn_league_dataDAO::LeagueTrophies(), *type),
                       league::KYNTournamentInfo::getLeagueName(*type)};
}

}  // namespace club
