/*
 * Moves a gamer's contract out of a team and into one, finding it by gamer id; a gamer without a
 * contract gets a warning and no change. A release writes the transfer entry, then empties the
 * team and marks the contract retired. A signing clears that mark and, for the club, tries the
 * market port first, changing the contract here when the port declines or the team is another one.
 */
#include "league/careers/club_contracts.h"

#include <string>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/catalogs/negotiation_types.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/league_context.h"
#include "engine/core/log.h"
#include "league/careers/career_ports.h"

namespace league {

using DB::DAO;

void FreeGamerFromTeam(const DB::CGamer_Data_Ceo& gamer) {
    auto contract = DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    if (!contract) {
        engine::Log::warning("FreeGamerFromTeam: gamer " + std::to_string(gamer.id.get()) +
                             " has no contract");
        return;
    }
    // Must run before setTeam, since the entry takes the team being left from contract->id_team.
    DB::CGamer_Market_TransfersDAO::AddTransfer(
        gamer.id.get(), contract->id_team, 0, DB::MarketTransferType::Fire, 0, contract->salary,
        contract->clausule, contract->years, DB::league_context::now());
    DAO::kyn_team_member->setTeam(contract, 0);
    contract->is_retired = true;
    base::port<league::CareerClubPort>().leaveHouse(gamer);
}

void signFreeAgent(int teamId, DB::CGamer_Data_Ceo& gamer, int years) {
    auto contract = DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    if (!contract) {
        engine::Log::warning("signFreeAgent: gamer " + std::to_string(gamer.id.get()) +
                             " has no contract");
        return;
    }
    contract->is_retired = false;
    const bool forClub = teamId == DB::league_context::clubTeamId();
    // A true result ends the signing here, so the port has then handled team, years and roles.
    if (forClub && base::port<league::CareerSigningPort>().signForClub(gamer, contract->salary,
                                                                       contract->clausule, years))
        return;
    // Without a market the contract alone changes.
    DAO::kyn_team_member->setTeam(contract, teamId);
    contract->years = years;
    contract->role = DB::DbString(enumName(DB::TeamRoleType::BENCH));
    contract->contract_role = DB::DbString(enumName(DB::TeamRoleType::STARTER));
    if (forClub) gamer.progression_known = true;
}

}  // namespace league
