/*
 * Picks the season objective that a league place meets, and builds the sprite path of sponsor
 * events and the localised texts of challenges.
 */
#include "data/catalogs/sponsor_catalogs.h"

#include "base/util/list_sort.h"
#include "data/hub/dao.h"
#include "data/ports/text_port.h"

using core::ListSort;

namespace DB {

base::TSResourceEntry CCeo_List_Sponsors_EventsDAO::GetEventSprite(
    const CCeo_List_Sponsors_Events& sponsorEvent) {
    return {"SponsorEvents/" + std::to_string(sponsorEvent.id)};
}

CCeo_List_Sponsors_ObjectivesDAO::RowPtr
CCeo_List_Sponsors_ObjectivesDAO::GetObjectiveMetFromLeaguePosition(int leaguePosition) {
    // A copy: the shared list stays in table order.
    List objectives = *DAO::Ceo_List_Sponsors_Objectives->fill();
    ListSort::sort(objectives, [](const RowPtr& a, const RowPtr& b) {
        return a->min_pos < b->min_pos ? -1 : (a->min_pos > b->min_pos ? 1 : 0);
    });
    // Ascending order makes the first match the tightest one: with min_pos 1, 4 and 10, place 3
    // gives the objective of 4, and place 11 gives none.
    for (const auto& objective : objectives)
        if (objective->min_pos >= leaguePosition) return objective;
    return nullptr;
}

std::string CCeo_List_Sponsor_ChallengesDAO::getChallengeName(
    const CCeo_List_Sponsor_Challenges& challenge) {
    return base::port<DB::TextPort>().getLiteral(
        challenge.name.str(), {{"amount", std::to_string(challenge.amount_required)}});
}

std::string CCeo_List_Sponsor_ChallengesDAO::getChallengeDesc(
    const CCeo_List_Sponsor_Challenges& challenge) {
    // The description has no column of its own: its text key is the name's key plus "_desc", so
    // both texts must exist under matching keys.
    return base::port<DB::TextPort>().getLiteral(
        challenge.name.str() + "_desc", {{"amount", std::to_string(challenge.amount_required)}});
}

}  // namespace DB
