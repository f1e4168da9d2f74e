/*
 * Forwards what gamer careers ask for to the club team, the photo store, the sponsor challenges
 * and the market. Where a game mode or manager is fetched, its absence is handled by doing nothing
 * or returning false.
 */
#include "club/career_club_port.h"

#include "characters/photocall.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/negotiation_types.h"
#include "data/hub/dao.h"
#include "data/league/league_context.h"
#include "engine/core/log.h"
#include "match/kyn_sponsor_challenges_manager.h"

namespace club {

// Looks the gamer up again by id, because the scene call is given the stored record and not the
// reference. With no record, nothing is cleared.
void CareerClub::leaveHouse(const DB::CGamer_Data_Ceo& gamer) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    if (auto record = DB::DAO::Gamer_Data_Ceo->getByid(gamer.id.get()))
        team->ClearGamerFromScene(record, -1);
}

void CareerClub::deletePhotosForGamer(int gamerId, bool withShirt) {
    characters::Photocall::DeletePhotosForGamer(gamerId, withShirt);
}

// Without a challenges manager the event is dropped, not queued.
void CareerClub::onChallengeEvent(DB::SponsorChallengeType type) {
    if (match::KYNSponsorChallengesManager* challenges =
            match::KYNSponsorChallengesManager::Instance())
        challenges->OnChallengeEvent(type);
}

// False means there was no market to close the deal; true means the signing was handed to it, as a
// starter of the club's team.
bool CareerSigning::signForClub(const DB::CGamer_Data_Ceo& gamer, float salary, float clausule,
                                int years) {
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    if (!market) return false;
    market->PlayerEndNegotiation_Success(DB::league_context::clubTeamId(), gamer.id.get(), salary,
                                         clausule, years, DB::TeamRoleType::STARTER, -1, false);
    return true;
}

}  // namespace club
