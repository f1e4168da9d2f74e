#pragma once

// A small league world for tests and benchmarks: six divisions of twelve teams, five starters
// per team with contracts and league profiles, and the experience, balance and calendar rows
// that the season organisation reads.

#include <memory>
#include <string>
#include <vector>

#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/profiles.h"
#include "data/league/tables.h"
#include "data/league/teams.h"
#include "league/kyn_tournament_generator.h"

namespace league_world {

inline const std::vector<std::string>& divisionNames() {
    static const std::vector<std::string> names{"LeagueBronze",  "LeagueSilver",
                                                "LeagueGold",    "LeaguePlatinum",
                                                "LeagueDiamond", "LeagueChallenger"};
    return names;
}

inline std::string section(const std::string& name, const std::string& header,
                           const std::vector<std::string>& rows) {
    std::string out = "###" + name + "\n" + header + "\n";
    for (const auto& row : rows)
        out += row + "\n";
    return out + "\n";
}

// Experience, balance and a division calendar of `matchDays` days, one match a day at 20:00.
inline std::string contentText(int matchDays = 22) {
    std::string text;
    text += section("Ceo_List_Experience_Teams", "id\texperience\t",
                    {"win_match\t30\t", "lose_match\t5\t", "win_champions\t800\t"});
    text += section("Ceo_List_Experience_Players", "id\texperience\t",
                    {"win_match\t20\t", "lose_match\t5\t", "kills\t2\t", "deaths\t-1\t",
                     "asistences\t1\t", "mvp\t10\t", "win_champions\t500\t"});
    text +=
        section("Ceo_List_Ceo_Experience", "id\texperience\t",
                {"win_match\t10\t", "lose_match\t3\t", "promotion\t50\t", "championship\t80\t"});
    text += section("Ceo_List_Gamer_State_History", "id\texperience\t",
                    {"win_match\t5\t", "lose_match\t-5\t", "win_any_champions_Final\t20\t",
                     "lost_any_champions_Final\t-10\t", "lost_any_champions\t-5\t"});
    text += section("KYN_Balance", "id\tvalue\t",
                    {"gb_tier_factor\t100\t", "gb_kyn_match_separation_hours\t2\t"});
    text += section("Ceo_GameBalance", "id\tvalue\t",
                    {"gb_ia_team_ranking_ponderator\t2\t", "gb_ia_team_level_ponderator\t1\t"});
    std::vector<std::string> calendar;
    for (size_t i = 0; i < divisionNames().size(); ++i)
        calendar.push_back(std::to_string(i + 1) + "\t" + divisionNames()[i] + "\t1\t" +
                           std::to_string(matchDays) + "\t1\t20\t");
    text += section("KYN_Ceo_Calendar",
                    "id\tleague_type\tstarting_day_delay\tmatch_amount\tdays_between_match\t"
                    "first_match_hour\t",
                    calendar);
    return text;
}

inline int gamerId(int team, int lane) {
    return team * 10 + lane;
}

// One team with five starters (lanes 1 to 5), each with a contract and a profile.
inline DB::Ckyn_team_dataPtr addTeam(int id, const std::string& division, int naturalRanking,
                                     float level, const std::string& conference) {
    using namespace DB;
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = id;
    team->name = DbString("Team " + std::to_string(id));
    team->current_division = DbString(division);
    team->natural_ranking = naturalRanking;
    team->calculated_avg = level;
    team->conference = DbString(conference);
    DAO::kyn_team_data->save(team, false);
    for (int lane = 1; lane <= 5; ++lane) {
        auto gamer = std::make_shared<CGamer_Data_Ceo>();
        gamer->id = gamerId(id, lane);
        gamer->current_position = lane;
        gamer->natural_position = lane;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = level;
        DAO::Gamer_Data_Ceo->save(gamer, false);
        auto contract = std::make_shared<Ckyn_team_member>();
        contract->id_gamer = gamer->id;
        contract->id_team = id;
        DAO::kyn_team_member->save(contract, true);
        auto profile = std::make_shared<Ckyn_profile>();
        profile->id = gamer->id;
        profile->league_points = 1000;
        DAO::kyn_profile->save(profile, false);
    }
    return team;
}

// Twelve teams per division, ids 1 to 72 from Bronze up; team levels rise with the division
// and fall with the natural ranking; the club row names `clubTeam` (0: no club row).
inline void build(int clubTeam) {
    using namespace DB;
    static const char* regions[] = {"west_europe", "east_europe", "asia_oceania", "america"};
    DAO::loadDinData(contentText());
    for (int id = 1; id <= 72; ++id) {
        int division = (id - 1) / 12;
        int ranking = (id - 1) % 12 + 1;
        addTeam(id, divisionNames()[static_cast<size_t>(division)], ranking,
                40.0f + 8.0f * static_cast<float>(division) - static_cast<float>(ranking),
                regions[id % 4]);
    }
    if (clubTeam != 0) {
        auto row = std::make_shared<CCeo_Team_Data>();
        row->id = clubTeam;
        DAO::Ceo_Team_Data->save(row, false);
    }
}

// The earliest undecided match of any league; none when every match is decided.
inline DB::Ckyn_league_match_dataPtr earliestUndecided() {
    DB::Ckyn_league_match_dataPtr first;
    for (const auto& match : DB::DAO::kyn_league_match_data->fillByidTeamWinner(0))
        if (!first || match->date < first->date) first = match;
    return first;
}

// Plays the current season out match day by match day: an hour after each day's matches the
// due computer matches are decided, then the club's match of the day by coin toss.
inline void playSeason(core::ScheduleManager& clock) {
    auto& generator = league::KYNTournamentGenerator::Instance();
    while (auto next = earliestUndecided()) {
        clock.setCurrentDate(core::ScheduleManager::GetTimeToDate(next->date).addHours(1));
        generator.resolveMatches();
        float now = clock.GetTime();
        while (auto mine = DB::Ckyn_league_dataDAO::getMyNextMatch()) {
            if (mine->date > now) break;
            generator.resolveAIMatch(mine, false);
        }
        if (next->idTeamWinner == 0) return;  // nothing decides it: stop rather than spin
    }
}

}  // namespace league_world
