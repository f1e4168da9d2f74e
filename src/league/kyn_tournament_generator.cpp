#include "league/kyn_tournament_generator.h"

#include "data/league/gamer_match_results.h"
#include "engine/core/log.h"

KYNTournamentGenerator& KYNTournamentGenerator::Instance() {
    static KYNTournamentGenerator instance;
    return instance;
}

float KYNTournamentGenerator::calculeHeroExpAfterMatch(const DB::Ckyn_gamer_match_result&) {
    engine::Log::error("NOT BUILT: KYNTournamentGenerator.calculeHeroExpAfterMatch");
    return 0;
}

float KYNTournamentGenerator::calculeSkillExpAfterMatch(const DB::Ckyn_gamer_match_result&) {
    engine::Log::error("NOT BUILT: KYNTournamentGenerator.calculeSkillExpAfterMatch");
    return 0;
}
