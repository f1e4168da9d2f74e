#pragma once

// NOT BUILT: the season generator of the league organisation. Only what the gamer rules reach
// is here; each operation logs an error beginning "NOT BUILT:" and gives the neutral value.

namespace DB {
class Ckyn_gamer_match_result;
}

class KYNTournamentGenerator {
  public:
    // The single instance, made on first use.
    static KYNTournamentGenerator& Instance();

    // The hero mastery experience a gamer earns from his match result.
    float calculeHeroExpAfterMatch(const DB::Ckyn_gamer_match_result& result);
    // The skill experience a gamer earns from his match result (0 or more).
    float calculeSkillExpAfterMatch(const DB::Ckyn_gamer_match_result& result);
};
