/*
 * Ties thirty challenge ids to the thirty row fields of the challenge table's access class. One
 * function holds the fixed list of pairs, each an id text and a pointer to the member that stands
 * for that row. The other walks the list, looks each id up in the table and stores the result in
 * the member, so the lookups need the table's rows to be there first.
 */
#include "data/store/challenges.h"

namespace DB {

// The list is built on the first call and shared by later ones, so the returned reference stays
// good for the rest of the run.
const std::array<CList_Challenges_MarvekDAO::NamedRow, 30>&
CList_Challenges_MarvekDAO::namedRows() {
    // This list is written out by hand beside VANTARO_CHALLENGE_ROWS, so a new challenge needs an
    // entry in both and a new size in both array types here. The texts are lookup keys: respelling
    // one, even "SUSCRIBERS" or "HEROE", changes which row is found.
    static const std::array<NamedRow, 30> rows{
        {NamedRow{"ACH_WELCOME", &CList_Challenges_MarvekDAO::ACH_WELCOME},
         NamedRow{"ACH_BRONZE_CHAMPIONSHIP", &CList_Challenges_MarvekDAO::ACH_BRONZE_CHAMPIONSHIP},
         NamedRow{"ACH_SILVER_CHAMPIONSHIP", &CList_Challenges_MarvekDAO::ACH_SILVER_CHAMPIONSHIP},
         NamedRow{"ACH_GOLD_CHAMPIONSHIP", &CList_Challenges_MarvekDAO::ACH_GOLD_CHAMPIONSHIP},
         NamedRow{"ACH_PLATINUM_CHAMPIONSHIP",
                  &CList_Challenges_MarvekDAO::ACH_PLATINUM_CHAMPIONSHIP},
         NamedRow{"ACH_DIAMOND_CHAMPIONSHIP",
                  &CList_Challenges_MarvekDAO::ACH_DIAMOND_CHAMPIONSHIP},
         NamedRow{"ACH_PRO_CHAMPIONSHIP", &CList_Challenges_MarvekDAO::ACH_PRO_CHAMPIONSHIP},
         NamedRow{"ACH_PERFECT_LEAGUE", &CList_Challenges_MarvekDAO::ACH_PERFECT_LEAGUE},
         NamedRow{"ACH_1K_SUSCRIBERS", &CList_Challenges_MarvekDAO::ACH_1K_SUSCRIBERS},
         NamedRow{"ACH_1M_SUSCRIBERS", &CList_Challenges_MarvekDAO::ACH_1M_SUSCRIBERS},
         NamedRow{"ACH_SIGN_PLAYER", &CList_Challenges_MarvekDAO::ACH_SIGN_PLAYER},
         NamedRow{"ACH_FULL_TEAM", &CList_Challenges_MarvekDAO::ACH_FULL_TEAM},
         NamedRow{"ACH_MVP_10", &CList_Challenges_MarvekDAO::ACH_MVP_10},
         NamedRow{"ACH_MATCH_WIN", &CList_Challenges_MarvekDAO::ACH_MATCH_WIN},
         NamedRow{"ACH_MATCH_WIN_50", &CList_Challenges_MarvekDAO::ACH_MATCH_WIN_50},
         NamedRow{"ACH_MATCH_WIN_100", &CList_Challenges_MarvekDAO::ACH_MATCH_WIN_100},
         NamedRow{"ACH_MOVE_APARTMENT", &CList_Challenges_MarvekDAO::ACH_MOVE_APARTMENT},
         NamedRow{"ACH_MOVE_LUXURY_APARTMENT",
                  &CList_Challenges_MarvekDAO::ACH_MOVE_LUXURY_APARTMENT},
         NamedRow{"ACH_MOVE_MANSION", &CList_Challenges_MarvekDAO::ACH_MOVE_MANSION},
         NamedRow{"ACH_MOVE_SPACE_MANSION", &CList_Challenges_MarvekDAO::ACH_MOVE_SPACE_MANSION},
         NamedRow{"ACH_MONEY_100K", &CList_Challenges_MarvekDAO::ACH_MONEY_100K},
         NamedRow{"ACH_MONEY_1M", &CList_Challenges_MarvekDAO::ACH_MONEY_1M},
         NamedRow{"ACH_FIRST_PLAY_MATCH_WIN",
                  &CList_Challenges_MarvekDAO::ACH_FIRST_PLAY_MATCH_WIN},
         NamedRow{"ACH_PLAYER_90", &CList_Challenges_MarvekDAO::ACH_PLAYER_90},
         NamedRow{"ACH_HEROE_5_STARS", &CList_Challenges_MarvekDAO::ACH_HEROE_5_STARS},
         NamedRow{"ACH_HIRE_COACH", &CList_Challenges_MarvekDAO::ACH_HIRE_COACH},
         NamedRow{"ACH_HIRE_MKT", &CList_Challenges_MarvekDAO::ACH_HIRE_MKT},
         NamedRow{"ACH_HIRE_PSICHOLOGYST", &CList_Challenges_MarvekDAO::ACH_HIRE_PSICHOLOGYST},
         NamedRow{"ACH_FULL_EQUIP", &CList_Challenges_MarvekDAO::ACH_FULL_EQUIP},
         NamedRow{"ACH_OBJECTIVE_SPONSORS", &CList_Challenges_MarvekDAO::ACH_OBJECTIVE_SPONSORS}}};
    return rows;
}

// Every call assigns all thirty fields again, replacing what they held. A field gets whatever
// getByid returns for its id, with no check here, so code that uses a field must allow for a row
// the text lacks. The fields do not follow later changes to the table by themselves; they keep
// their value until the next call.
void CList_Challenges_MarvekDAO::bindNamedRows() {
    for (const auto& named : namedRows())
        this->*named.field = getByid(named.id);
}

}  // namespace DB
