/*
 * Gives callers one shared generator, built on the first call.
 */
#include "league/kyn_tournament_generator.h"

namespace league {

KYNTournamentGenerator& KYNTournamentGenerator::Instance() {
    static KYNTournamentGenerator instance;
    return instance;
}

}  // namespace league
