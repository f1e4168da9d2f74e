/*
 * Reports each hook to base::notBuilt by name, adding the gamer's id for a renewal.
 */
#include "club/club_house_port.h"

#include <string>

namespace club {

void NotBuiltClubTeamHooksPort::refreshHudTeam() {
    base::notBuilt("UICEOHUD.InitTeam");
}
void NotBuiltClubTeamHooksPort::startRenewalNegotiation(int gamerId) {
    base::notBuilt("CEOState_Negotiation " + std::to_string(gamerId));
}

}  // namespace club
