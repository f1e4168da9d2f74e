#include "league/kyn_tournament_generator.h"

KYNTournamentGenerator& KYNTournamentGenerator::Instance() {
    static KYNTournamentGenerator instance;
    return instance;
}
