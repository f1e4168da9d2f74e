#pragma once

// The club's own contract changes that gamer careers make: a release at the end of a contract
// and the signing of a free agent into an empty line-up position.

namespace DB {
class CGamer_Data_Ceo;
}

namespace league {

// The gamer's contract passes to team 0 and is marked retired, with a dismissal entry in the
// transfer register; then the gamer leaves the house.
void FreeGamerFromTeam(const DB::CGamer_Data_Ceo& gamer);

// A free agent signs for the team with his own salary and release clause for `years` seasons
// as contract role STARTER, without a transfer entry; his old contract's retired mark goes.
// Signing for the club goes through the market, which also gives him his line-up slot, the
// signing mails and news; without a market only the contract changes and his progression is
// revealed.
void signFreeAgent(int teamId, DB::CGamer_Data_Ceo& gamer, int years);

}  // namespace league
