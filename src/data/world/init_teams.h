#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "data/league/league_ports.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class CGamer_Data_Ceo;

// A team that may enter the world of a new game.
class CCeo_List_Init_Teams_Data : public DAORow<CCeo_List_Init_Teams_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Teams_Data";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Teams_Data(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(int, team_level)                                      \
    COLUMN(DbString, name)                                       \
    COLUMN(DbString, invented_name)                              \
    COLUMN(bool, real_licence)                                   \
    COLUMN(DbString, conference)                                 \
    COLUMN(int, id_country)                                      \
    COLUMN(DbString, torso_material)                             \
    COLUMN(DbString, CEO_name)                                   \
    COLUMN(DbString, icon)                                       \
    COLUMN(DbString, prefab)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Teams_Data)
};
using CCeo_List_Init_Teams_DataPtr = std::shared_ptr<CCeo_List_Init_Teams_Data>;

class CCeo_List_Init_Teams_DataDAO : public TableAccess<CCeo_List_Init_Teams_Data> {
  public:
    // Initial teams taken per division from the level-sorted list.
    static constexpr int BATCH_SIZE = 20;
    // The team that always enters its batch's division, in front.
    static constexpr int kFrontTeamId = 1;
    // The team whose gamers become the player's first gamers.
    static constexpr int kClubTeamId = 127;
    // The team that stays out of the generated world.
    static constexpr int kExcludedTeamId = 129;
    // The level budget of the player's five first gamers.
    static constexpr int kClubLevelBudget = 275;

    // A new list of the initial teams whose licence equals the flag (1 or 0), in table order.
    List fillByreal_licence(int flag) const {
        return fillWhere(&CCeo_List_Init_Teams_Data::real_licence, flag != 0);
    }
    // The own name of a licensed team, else the invented name.
    static std::string getName(const CCeo_List_Init_Teams_Data& team);
    // The team's logo through the callback: the rendered shield of an unlicensed team with a
    // shirt design, else the sprite "kyn_Team_Icons/" + icon (only when a callback is given).
    static void getTeamIcon(const CCeo_List_Init_Teams_Data& team, const SpriteCallback& callback);
    // A copy of the team's shirt material, with the rendered shirt of an unlicensed team with a
    // design row as its main texture once it arrives; none (logged) when it is missing.
    static LeagueMaterialPtr getShirtTeamMaterial(const CCeo_List_Init_Teams_Data& team, int sex);

    // --- The league world of a new game (init_world_selection.cpp) ---
    // What the initial tables lack for the world: one line per missing row; empty when sound.
    static std::vector<std::string> checkInitTables();
    // The 72 league teams with their contracts, gamer records and profiles.
    static void selectInitTeams();
    // The first twelve teams of a batch into the division.
    static void setTeamsDivision(List batch, DB::KYNLeagueType division);
    static void generateKYNTeam(const CCeo_List_Init_Teams_Data& initTeam,
                                DB::KYNLeagueType division, int index);
    static void generateMembers(const CCeo_List_Init_Teams_Data& team);
    static void generateGamers(const CCeo_List_Init_Teams_Data& team);

    // --- The first start of the club mode (init_world_gamers.cpp) ---
    // Countries, skills, pay, captains, favourite heroes and identities of the league.
    static void generateInitGamers();
    // The skills of the club's own first gamers and their random biographies; the club's
    // league team is 127 until the new-club wizard founds another.
    static void generateMyInitGamers(int teamId = kClubTeamId);
    // Rolls the gamer's skills, personality, captain talent and tier and prices his contract;
    // returns his new skill average.
    static float setInitAttributes(int teamLevel, CGamer_Data_Ceo& gamer);
    // Salary and release clause of the gamer's contract from the band of the level.
    static void calculeSalary(const CGamer_Data_Ceo& gamer, int level);
    // Re-rolls the identity of every gamer under contract with the team (0: the free agents);
    // a percentage of -1 stands for the balance share of women.
    static void checkConvertTeamMembersToFemales(int teamId, float percentage);
    static void checkConvertGamerToFemale(int gamerId, float percentage);
    // A random favourite tactic for every league team.
    static void setFavouriteTactics();
};

// The shirt and logo design of an initial team.
class CCeo_List_Init_Teams_Customize_Data : public DAORow<CCeo_List_Init_Teams_Customize_Data> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_Teams_Customize_Data";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Teams_Customize_Data(COLUMN, KEYED) \
    COLUMN(int, id)                                                        \
    COLUMN(int, tshirt_team)                                               \
    COLUMN(DbString, shirt_color_01)                                       \
    COLUMN(DbString, shirt_color_02)                                       \
    COLUMN(DbString, shirt_color_03)                                       \
    COLUMN(DbString, logo_color_01)                                        \
    COLUMN(DbString, logo_color_02)                                        \
    COLUMN(DbString, logo_color_03)                                        \
    COLUMN(int, logo_background)                                           \
    COLUMN(int, logo_screen)                                               \
    COLUMN(int, logo_icon)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Teams_Customize_Data)
};
using CCeo_List_Init_Teams_Customize_DataPtr = std::shared_ptr<CCeo_List_Init_Teams_Customize_Data>;

class CCeo_List_Init_Teams_Customize_DataDAO
    : public TableAccess<CCeo_List_Init_Teams_Customize_Data> {};

// An initial contract: a gamer in a team, or a free agent (team 0).
class CCeo_List_Init_team_members : public DAORow<CCeo_List_Init_team_members> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Init_team_members";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_team_members(COLUMN, KEYED) \
    COLUMN(int, id)                                                \
    COLUMN(int, id_gamer)                                          \
    COLUMN(int, id_team)                                           \
    COLUMN(DbString, role)                                         \
    COLUMN(DbString, contract_role)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_team_members)
};
using CCeo_List_Init_team_membersPtr = std::shared_ptr<CCeo_List_Init_team_members>;

class CCeo_List_Init_team_membersDAO : public TableAccess<CCeo_List_Init_team_members> {
  public:
    // A new list of the contracts of that team (0: the free agents), in table order.
    List fillByid_team(int _id_team) const {
        return fillWhere(&CCeo_List_Init_team_members::id_team, _id_team);
    }
    // The first contract of that gamer in table order, or none.
    CCeo_List_Init_team_membersPtr getByid_gamer(int _id_gamer) const {
        return findFirst(&CCeo_List_Init_team_members::id_gamer, _id_gamer);
    }
};

}  // namespace DB
