#pragma once

// The new-club wizard's finish: the chosen team becomes the club with the five chosen gamers
// signed as its starters and its main sponsor. In founding mode (a career's first club) it also
// names the club, puts the player's CEO on its staff and rolls its first gamers.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"

namespace DB {
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace club_flow {

// What the wizard hands its finish.
struct NewClub {
    int teamId = 0;
    // The gamer chosen for each natural position 1 to 5.
    std::array<DB::CGamer_Data_CeoPtr, 5> gamers;
    std::shared_ptr<DB::CCeo_List_Sponsors> sponsor;
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> objective;
    bool founding = false;
    // Founding mode: the club's name as typed and its country.
    std::string name;
    int countryId = 0;
};

class ClubFounding {
  public:
    static constexpr int kContractYears = 2;
    static constexpr int kDefaultObjective = 3;

    // The founding team: the Bronze league team with the highest id; 0 without one.
    static int foundingTeamId();
    // The default team in table order (gamer records that exist).
    static std::vector<DB::CGamer_Data_CeoPtr> defaultGamers();
    // The default team as the roster step places it: each in the box of his natural position;
    // a gamer whose box is taken replaces the one before.
    static NewClub defaultClub();
    // A typed name as the club row stores it: control characters (TAB, line breaks) become
    // blanks, so that they cannot shift the cells of the saved row.
    static std::string storedName(const std::string& typed);

    // What the finish needs and the data lacks, one line each; empty when it can go on.
    static std::vector<std::string> missing(const NewClub& club);
    // Exchanges the rosters, signs the five starters, founds the club (founding mode), signs
    // the main sponsor (the current season when founding, the next one otherwise). False, with
    // an error naming what is missing and nothing written, when `missing` is not empty.
    static bool finish(const NewClub& club);
};

}  // namespace club_flow
