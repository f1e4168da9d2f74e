/*
 * Runs the sale of a gamer to other teams. candidates() lists the teams and remembers each one's
 * chance, send() tests that chance and quotes a price, and acceptSale() or declineSale() finishes
 * an accepted offer. Call candidates() first, since an unlisted team has a chance of 0.
 */
#include "club/ceo_sell_offers.h"

#include <string>

#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/analytics/my_analytics.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/market.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {

namespace {

// Added to the time of the last attempt, so the times passed as now are counted in days.
constexpr float kWeekDays = 7;
constexpr const char* kAngryKey = "_ceo_mail_sell_player_angry";

// A null gamer becomes id 0, so the callers below need no null check for the id.
int gamerIdOf(const DB::CGamer_Data_CeoPtr& gamer) {
    return gamer ? gamer->id.get() : 0;
}

}  // namespace

std::vector<GamerSellOffers::Candidate> GamerSellOffers::candidates(
    const DB::CGamer_Data_CeoPtr& gamer) {
    std::vector<Candidate> list;
    for (const auto& team : GameMode_CEOMarket::GetSellingPlayerTeamCandidates(gamer)) {
        const int id = team->id.get();
        // Keeps the first chance worked out for a team, so listing again does not change the value
        // send() tests. The calculation itself still runs each time, as arguments are evaluated
        // before the call.
        chances_.try_emplace(id, GameMode_CEOMarket::CalculateSellingPlayerChance(*team, gamer));
        list.push_back({team, chances_[id]});
    }
    return list;
}

float GamerSellOffers::chanceOf(int teamId) const {
    auto found = chances_.find(teamId);
    return found == chances_.end() ? 0 : found->second;
}

// A percentage of the contract's release clause: a clause of 200000 at 80 percent gives 160000.
// Without a contract the price is 0.
float GamerSellOffers::price(const DB::Ckyn_team_data& team, const DB::CGamer_Data_CeoPtr& gamer) {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerIdOf(gamer));
    const float clause = contract ? contract->clausule : 0;
    return clause * GameMode_CEOMarket::CalculateSellingPlayerPricePercentage(team, gamer) / 100;
}

GamerSellOffers::Offer GamerSellOffers::send(const DB::CGamer_Data_CeoPtr& gamer,
                                             const DB::Ckyn_team_data& team, float now) {
    const int teamId = team.id.get();
    if (auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(teamId);
        relation && relation->players_sold_this_season >= 1)
        return {Outcome::LimitedOnePlayer, 0};
    // A new attempt row starts at time 0: a team never tried is not made to wait out the
    // game's first week.
    bool tried = false;
    // Must run before getGamerSellAttempt(), whose new row would otherwise count as an earlier
    // try.
    for (const auto& row : DB::DAO::ceo_gamer_team_sell_attempt->fillByid_gamer(gamerIdOf(gamer)))
        tried = tried || row->id_team == teamId;
    auto attempt = GameMode_CEOMarket::getGamerSellAttempt(gamerIdOf(gamer), teamId);
    // The seventh day still refuses: after a try on day 3, day 10 is too early and 10.5 is
    // accepted for a roll.
    if (tried && now <= attempt->time + kWeekDays) return {Outcome::NextWeek, 0};
    const int roll = engine::Random::Range(0, 101);
    // The comparison is strict: a chance of 40 wins on a roll of 39 and loses on 40, and a chance
    // of 0 cannot win.
    if (!(chanceOf(teamId) > static_cast<float>(roll))) {
        GameMode_CEOMarket::updateGamerSellAttempt(gamerIdOf(gamer), teamId, now);
        return {Outcome::Failed, 0};
    }
    // Only quotes the price; the gamer is sold in acceptSale().
    return {Outcome::Accepted, price(team, gamer)};
}

void GamerSellOffers::acceptSale(const DB::CGamer_Data_CeoPtr& gamer, int teamId, float price) {
    if (GameMode_CEOTeam* club = GameMode_CEOTeam::Get())
        club->SellPlayer(gamer, teamId, price);
    else
        engine::Log::error("No club team to sell gamer " + std::to_string(gamerIdOf(gamer)));
    core::MyAnalytics::LogActionEvent(core::AnalyticsActionTags::SELL_GAMER);
    // Raises the count that send() checks, so this team gets no second gamer this season.
    DB::CCeo_Team_RelationDAO::IncreasePlayersSoldThisSeason(teamId);
}

void GamerSellOffers::declineSale(const DB::CGamer_Data_CeoPtr& gamer, int teamId, float now) {
    engine::Log::error(std::string("se ha intentado enviar un mail angry con locale: ") +
                       kAngryKey);
    // The mood change needs both a club and the gamer among its members; otherwise it is skipped.
    if (GameMode_CEOTeam* club = GameMode_CEOTeam::Get())
        if (house::CEOTeamMember* member = club->GetTeamMemberById(gamerIdOf(gamer)))
            member->changeToSpecialMoodState(DB::ClubMember::MoodState::Angry, 100, false,
                                             core::LocaleManager::getLiteral(kAngryKey), true,
                                             true);
    // Recorded whether or not the mood changed, so a refused sale starts the same seven-day wait
    // as a failed roll.
    GameMode_CEOMarket::updateGamerSellAttempt(gamerIdOf(gamer), teamId, now);
}

}  // namespace club
