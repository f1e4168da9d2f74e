#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/assets/ts_resources.h"
#include "data/catalogs/gamer_data.h"
#include "data/league/kyn_league_type.h"
#include "data/league/league_ports.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team of the league world, the club's own included.
class Ckyn_team_data : public DAORow<Ckyn_team_data> {
  public:
    static constexpr const char* kTableName = "kyn_team_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_team_data(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                        \
    COLUMN(DbString, name)                            \
    COLUMN(DbString, CEO_name)                        \
    COLUMN(DbString, conference)                      \
    COLUMN(DbString, icon)                            \
    COLUMN(bool, real_licence)                        \
    COLUMN(DbString, torso_material)                  \
    COLUMN(int, ranking_exp)                          \
    COLUMN(int, previous_ranking_exp)                 \
    COLUMN(int, ranking_increment)                    \
    COLUMN(int, games_played)                         \
    COLUMN(int, wins)                                 \
    COLUMN(int, defeats)                              \
    COLUMN(int, id_country)                           \
    COLUMN(float, calculated_avg)                     \
    COLUMN(int, favourite_tactic)                     \
    COLUMN(DbString, current_division)                \
    COLUMN(int, natural_ranking)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_team_data)
};
using Ckyn_team_dataPtr = std::shared_ptr<Ckyn_team_data>;

class Ckyn_league_team;

class Ckyn_team_dataDAO : public TableAccess<Ckyn_team_data> {
  public:
    using StandingList = std::vector<std::shared_ptr<Ckyn_league_team>>;
    using GamerList = std::vector<CGamer_Data_CeoPtr>;

    List fillByconference(const std::string& _conference) const {
        return fillWhere(&Ckyn_team_data::conference, _conference);
    }
    List fillBycurrent_division(const std::string& _current_division) const {
        return fillWhere(&Ckyn_team_data::current_division, _current_division);
    }

    // --- Standings ---
    // The standings rows of the competition named by edition, conference, type and group:
    // club modes by points, round difference, team id; other modes by points alone.
    static StandingList getTeamsRankingInLeague(int edition, DB::KYNConferences conference,
                                                DB::KYNLeagueType type, int groupp);
    // The same with the club moved to index 3 (to the end with fewer than four rows) when it
    // stands in the first three without the fame to promote.
    static StandingList getTeamsRankingInLeagueEndSeason(int edition, DB::KYNConferences conference,
                                                         DB::KYNLeagueType type, int groupp);
    // The team rows of the first `max` standings rows (-1: all) of the competition.
    static List getTeamDataInLeague(int idLeague, int max);

    // --- Level and roster ---
    // The integer mean of the league points of the team's contracts; 0 without contracts.
    static int getTeamElo(const Ckyn_team_data& team);
    // The mean skill average of the starters, cut to a whole number; without penalties it is
    // stored, uncut, in calculated_avg.
    static float getTeamSkillsAvg(Ckyn_team_data& team, bool includePenalties);
    static int getTeamLevel(Ckyn_team_data& team, bool includePenalties);
    // Challenger 1 down to Bronze (and anything else) 6.
    static int GetDivision(const Ckyn_team_data& team);
    static GamerList getGamersCEOFromTeam(const Ckyn_team_data& team, bool titularsOnly);
    static GamerList getSuplentGamersFromTeam(const Ckyn_team_data& team);
    static GamerList getGamersCEOForTeamOrderedByLevel(int idTeam);
    static Ckyn_team_dataPtr getTeamForGamer(int idGamer);
    static bool isMyTeam(const Ckyn_team_data& team);
    static std::string getTeamName(const Ckyn_team_data& team) { return team.name.str(); }
    // Signs free agents for the lane positions 1 to 5 that none of the team's gamers holds.
    static void ReviewTeamHasAllGamerPositions(int id_team);

    // --- Initiative ---
    static float getIniciative(const Ckyn_team_data& team);
    static base::TSResourceEntry GetInitiativeIcon(bool isRival);
    static base::TSResourceEntry GetHiddenInitiativeIcon();

    // --- Look ---
    // A licensed team's icon at once to the callback; an invented team's generated logo.
    static void getTeamIcon(const Ckyn_team_data& team, const SpriteCallback& callback);
    static std::string getTeamIconURL(const Ckyn_team_data& team);
    // A copy of the team's shirt material (none when missing); an invented team's copy takes
    // the generated shirt texture when it arrives.
    static LeagueMaterialPtr getShirtTeamMaterial(const Ckyn_team_data& team, int sex);
    static void getShirtMaterialCB(const Ckyn_team_data& team, int sex,
                                   const MaterialCallback& callback);
    // The name of the cloth catalogue's shirt piece a character of the team wears.
    static std::string getShirtTeamCloth(int sex, int teamid);
    // The team's 3D logo; a new empty object, with a warning, when the catalog has none.
    static engine::GameObject* get3DLogo(const Ckyn_team_data& team);
    static LeagueSpritePtr getTeamCountryIcon(const Ckyn_team_data* team);
    // Whether the team shows its generated look: a customisation row and no licence.
    static bool usesGeneratedLook(const Ckyn_team_data& team);
};

}  // namespace DB
