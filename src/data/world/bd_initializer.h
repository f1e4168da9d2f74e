#pragma once

// The row creation of the league world of a new game: league teams and their looks,
// contracts, gamer records, league profiles, free agents and staff.

#include <memory>

#include "data/league/kyn_league_type.h"

namespace DB {

class CCeo_List_Init_Teams_Data;
class CCeo_List_Init_team_members;
class CCeo_List_Init_Gamer_Data;
class CCeo_List_Init_Character_Bio;
class CGamer_Data_Ceo;

// The career ranges of contracts and ages, whole numbers read from the progression balance.
struct CareerRanges {
    int renewMinYears = 0;
    int renewMaxYears = 0;
    int retireMinAge = 0;
    int retireMaxAge = 0;
    int gamerMinAge = 0;
    int gamerMaxAge = 0;

    static CareerRanges read();
};

class BDInitializer {
  public:
    static void GenerateKYNTeamData(const CCeo_List_Init_Teams_Data& initTeam,
                                    DB::KYNLeagueType division, int index);
    static void GenerateKYNTeamCustomizeData(const CCeo_List_Init_Teams_Data& initTeam);
    // forceID -1 keeps the row's gamer id.
    static void GenerateTeamMember(const CCeo_List_Init_team_members& initMember, int forceID);
    static std::shared_ptr<CGamer_Data_Ceo> GenerateGamerDataCeo(
        const CCeo_List_Init_Gamer_Data& initGamer, int forceID);
    static void GenerateKYNProfile(const CCeo_List_Init_Gamer_Data& initGamer);
    // A named step of the generation; the new-game data already holds the biographies.
    static void GenerateCharacterBio(const std::shared_ptr<CCeo_List_Init_Character_Bio>&) {}
    static void generateFreeMembers();
    static void generateStaff();
    static void generateRemainingBios() {}

    // A whole number drawn from [low, high], both ends included.
    static int rangeInclusive(int low, int high);
};

}  // namespace DB
