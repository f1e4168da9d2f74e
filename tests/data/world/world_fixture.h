/*
 * Builds tab-separated table text that tests derived from WorldTest load before they run the
 * generation. worldText writes the init, design, member, gamer and biography sections from one
 * list of team specs, so their ids agree, and balanceText supplies the tuning. Gamer ids follow
 * from team and lane, which lets a test name a gamer without searching. The helpers are static and
 * keep no state of their own between calls.
 */
#pragma once

// Small initial world tables for the world generation: teams by level and licence, five
// starters each (gamer rows, contracts, new-game biographies), design rows, free agents, and
// the balance values the generation reads.

#include <memory>
#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/league_fixture.h"
#include "data/league/profiles.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "data/world/init_characters.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "data/world/tables.h"

// Level and licence go into the team's init row; in some game types the licence decides whether
// its gamers get new identities.
struct InitTeamSpec {
    int id;
    int level;
    bool licensed;
};

class WorldTest : public LeagueTest {
  protected:
    // Team 3, lane 2 gives 1032. Lanes stay below 10, so ids of different teams do not meet, and
    // they stay below the free agents at 5001 as long as the team id is under 400.
    static int gamerOf(int team, int lane) { return 1000 + team * 10 + lane; }

    // Each cell, the last included, ends in a tab, matching the header lines, which also end in
    // one before the line break.
    static std::string row(const std::vector<std::string>& cells) {
        std::string out;
        for (const auto& cell : cells)
            out += cell + "\t";
        return out + "\n";
    }

    // Balance values of the generation; `staffCount` free staff.
    static std::string balanceText(const std::string& staffCount = "0") {
        // Margin and ponderator of 0 make a skill roll equal the level it is given, within the
        // skill bounds, so tests can predict the result.
        return "###Ceo_GameBalance\nid\tvalue\t\n" + row({"gb_teamlevel_skills_margin", "0"}) +
               row({"gb_teamlevel_skills_ponderator", "0"}) +
               row({"gb_Gamers_Girls_Percentaje", "25"}) +
               row({"gb_init_staff_member_generation", staffCount}) +
               row({"gb_toptier_gamers_min_level", "80"}) +
               row({"gb_midtier_gamers_min_level", "60"}) +
               "\n###Ceo_GameBalance_Progression\nid\tvalue\t\n" +
               row({"gb_gamer_retire_min_age", "27"}) + row({"gb_gamer_retire_max_age", "33"}) +
               row({"gb_gamer_min_age", "16"}) + row({"gb_gamer_max_age", "35"}) +
               row({"gb_renew_min_years", "1"}) + row({"gb_renew_max_years", "3"}) + "\n";
    }

    // The initial tables of the teams, with ages of the new-game biographies, and free agents.
    static std::string worldText(const std::vector<InitTeamSpec>& teams, int freeAgents = 2,
                                 int age = 22) {
        std::string init =
            "###Ceo_List_Init_Teams_Data\nid\tteam_level\tname\tinvented_name\t"
            "real_licence\tconference\tid_country\ttorso_material\tCEO_name\t"
            "icon\tprefab\t\n";
        std::string design = "###Ceo_List_Init_Teams_Customize_Data\nid\ttshirt_team\t\n";
        std::string members =
            "###Ceo_List_Init_team_members\nid\tid_gamer\tid_team\trole\t"
            "contract_role\t\n";
        std::string gamers =
            "###Ceo_List_Init_Gamer_Data\nid\tnatural_position\t"
            "current_position\tisCaptain\t\n";
        std::string bios = "###Character_Bio\nid\tName\tsex\tage\tid_Country\t\n";
        // Contract ids run on across all teams and free agents, so none repeats.
        int contract = 1;
        // Writes one gamer into three sections at once, so contract, gamer and biography share the
        // id. Lane 1 is the captain, and each biography starts with sex 1.
        auto addGamer = [&](int id, int team, int lane) {
            members += row({std::to_string(contract++), std::to_string(id), std::to_string(team),
                            lane == 1 ? "CAPTAIN" : "STARTER", lane == 1 ? "CAPTAIN" : "STARTER"});
            gamers += row({std::to_string(id), std::to_string(lane), std::to_string(lane),
                           lane == 1 ? "true" : "false"});
            bios += row(
                {std::to_string(id), "Gamer" + std::to_string(id), "1", std::to_string(age), "1"});
        };
        for (const auto& team : teams) {
            std::string id = std::to_string(team.id);
            init += row({id, std::to_string(team.level), "Own " + id, "Invented " + id,
                         team.licensed ? "true" : "false", "west_europe", "1", "generic",
                         "Boss " + id, "icon_" + id, "torso_m_tshirt_team"});
            design += row({id, "1"});
            for (int lane = 1; lane <= 5; ++lane)
                addGamer(gamerOf(team.id, lane), team.id, lane);
        }
        // Free agents are rows with team 0. Their lanes run 2, 3, 4, 5, 1, so the default two get
        // lanes 2 and 3.
        for (int i = 1; i <= freeAgents; ++i)
            addGamer(5000 + i, 0, 1 + i % 5);
        return init + "\n" + design + "\n" + members + "\n" + gamers + "\n" + bios + "\n";
    }

    // `count` teams besides 129, levels falling with the place: the club team 127 strongest
    // (unlicensed; another id without the club), then ids 1, 2, ... (even ids licensed); 129
    // above them all.
    static std::vector<InitTeamSpec> descendingTeams(int count, bool withClub = true) {
        std::vector<InitTeamSpec> teams;
        // A count of 4 gives 127 at level 1000, then 1, 2 and 3 at 999, 998 and 997, then 129 at
        // 2000. Without the club the first id is the count itself, which the loop does not reach.
        // With the club, keep the count at 127 or below, or 127 appears twice.
        teams.push_back({withClub ? 127 : count, 1000, false});
        for (int id = 1; id < count; ++id)
            teams.push_back({id, 1000 - id, id % 2 == 0});
        teams.push_back({129, 2000, true});
        return teams;
    }

    static void loadWorld(const std::vector<InitTeamSpec>& teams, const std::string& staff = "0") {
        // Both texts go into one load, with worldText's defaults of two free agents and an age of
        // 22.
        load(balanceText(staff) + worldText(teams));
    }

    static DB::Ckyn_team_memberDAO::List contractsOf(int team) {
        return DB::DAO::kyn_team_member->fillByid_team(team);
    }
};
