#include "club/career_club_port.h"

#include "characters/photocall.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "match/kyn_sponsor_challenges_manager.h"

namespace club {

void CareerClub::leaveHouse(const DB::CGamer_Data_Ceo& gamer) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    if (auto record = DB::DAO::Gamer_Data_Ceo->getByid(gamer.id.get()))
        team->ClearGamerFromScene(record, -1);
}

void CareerClub::deletePhotosForGamer(int gamerId, bool withShirt) {
    characters::Photocall::DeletePhotosForGamer(gamerId, withShirt);
}

void CareerClub::onChallengeEvent(DB::SponsorChallengeType type) {
    if (match::KYNSponsorChallengesManager* challenges =
            match::KYNSponsorChallengesManager::Instance())
        challenges->OnChallengeEvent(type);
}

}  // namespace club
