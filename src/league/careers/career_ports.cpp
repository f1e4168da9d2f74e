/*
 * Reports the signing's house, mail and news steps as not built.
 */
#include "league/careers/career_ports.h"

namespace league {

void NotBuiltCareerSigningPort::joinClub(const DB::CGamer_Data_Ceo&) {
    base::notBuilt("GameMode_CEOMarket.PlayerEndNegotiation_Success (house, mails, news)");
}

}  // namespace league
