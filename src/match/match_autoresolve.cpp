// The whole match at once: the win chance and its parts, and a resolution with one draw per
// round and the kills spread over the gamers.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "base/util/list_sort.h"
#include "base/util/utils.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "match/match_tables.h"

namespace match {

using core::Extensions;
using core::GameMode_EventManager;
using core::ListSort;
using core::Utils;

using Balance = DB::CCeo_GameBalance_MatchDAO;
using DB::SponsorChallengeType;
using DB::truncToInt;
using GamerList = std::vector<DB::CGamer_Data_CeoPtr>;

namespace {

// Resolves a match without playing its turns. SimulateAllMatch drafts bans and picks, then loops
// over rounds until checkMatchFinished accepts the result. Each round gets a win chance from the
// CalculateAutoresolveChance parts, one roll in autoresolveRoundWon, and kills spread by the skill
// gap between gamers of the same index. Gamer lists, weights and round results all share that
// index, so the sort by position in startersByPosition is what keeps opponents paired. Sponsor
// challenges are reported directly to their manager along the way.
constexpr int kSideSize = 5;

float teamSkills(const DB::Ckyn_team_dataPtr& team) {
    return team ? DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, true) : 0.0f;
}

// A missing team gives an empty list, which the callers handle by index checks. The position order
// matters: later code finds a gamer's role by its place in this list.
GamerList startersByPosition(const DB::Ckyn_team_dataPtr& team) {
    GamerList gamers;
    if (team) gamers = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true);
    ListSort::sort(gamers, [](const DB::CGamer_Data_CeoPtr& a, const DB::CGamer_Data_CeoPtr& b) {
        return a->current_position - b->current_position;
    });
    return gamers;
}

// Heroes are compared by id, not by pointer. A null or absent hero leaves the list as it is.
void removeHero(HeroList& heroes, const DB::CCeo_List_HeroesPtr& hero) {
    auto it = std::find_if(heroes.begin(), heroes.end(), [&](const DB::CCeo_List_HeroesPtr& h) {
        return h && hero && h->id == hero->id;
    });
    if (it != heroes.end()) heroes.erase(it);
}

// Every weight grows by |smallest| + 2 when the smallest is below 2.
void lift(std::vector<float>& weights) {
    // The list must not be empty, as the minimum is dereferenced. With -10, 0 and 10 the lift is
    // 12, giving 2, 12 and 22; the smallest lifted weight is thus at least 2 and the differences
    // stay the same.
    float smallest = *std::min_element(weights.begin(), weights.end());
    if (smallest < 2)
        for (float& w : weights)
            w += std::fabs(smallest) + 2;
}

std::string listed(const char* label, const std::vector<float>& weights) {
    std::ostringstream out;
    out << label;
    for (float w : weights)
        out << w << ",";
    return out.str();
}

// Returns null past the end, so a side with fewer than five results can be handled without a size
// check at each use. The index must not be negative.
MatchGamerRoundResult* at(GamerRoundResults& results, int index) {
    return index < static_cast<int>(results.size()) ? &results[static_cast<size_t>(index)]
                                                    : nullptr;
}

// n draws by the weights: the scorer's gamer i kills, the other side's gamer i dies.
void spreadKills(int n, const std::vector<float>& weights, GamerRoundResults& scorers,
                 GamerRoundResults& victims) {
    for (int k = 0; k < n; ++k) {
        int i = Utils::GetOneIndexRandom(weights);
        if (auto* scorer = at(scorers, i)) scorer->kills += 1;
        if (auto* victim = at(victims, i)) victim->deaths += 1;
    }
}

// The Bot_Carry (index 2) and Bot_Support (index 4) assist each other's kills.
void setAssists(GamerRoundResults& results) {
    // Clearing first means that a side too short to have both roles ends with no assists. With 4
    // kills for the carry and 1 for the support, the carry gets 1 assist and the support 4.
    for (auto& gamer : results)
        gamer.assists = 0;
    auto* carry = at(results, 2);
    auto* support = at(results, 4);
    if (carry && support) {
        carry->assists = support->kills;
        support->assists = carry->kills;
    }
}

void challenge(SponsorChallengeType type) {
    KYNSponsorChallengesManager::Instance()->OnChallengeEvent(type);
}

}  // namespace

// --- The win chance ---

float KYNMatchSimulator::CalculateAutoresolveChanceAverage() {
    float m = teamSkills(base::port<MatchClubPort>().kynTeam());
    float r = teamSkills(KYNNextMatchInfo::GetRivalTeamData());
    // The absolute difference keeps the base of the power non-negative, since a negative base with
    // a fractional exponent gives NaN. The sign comes back below as a bonus or a malus around 50.
    float d =
        std::pow(std::fabs(m - r), match_tables::value(&Balance::gb_automatch_average_bonus_expo));
    // Were the exponent 1, averages of 60 against 50 would give 60, and 50 against 60 would give
    // 40. Only this part is clamped, not the later sum.
    return std::clamp(m >= r ? 50.0f + d : 50.0f - d, 5.0f, 95.0f);
}

// The difference of the two relative bonuses is used as plain percentage points, so it can lower
// the chance as well as raise it.
float KYNMatchSimulator::CalculateAutoresolveChanceTraining() {
    auto* info = KYNNextMatchInfo::Instance();
    return static_cast<float>(info->getRelativeStatBonus(false) - info->getRelativeStatBonus(true));
}

float KYNMatchSimulator::CalculateAutoresolveChanceInitiative() {
    // The chance is cut to whole tens and 5 is neutral: 73 gives 7 and adds two bonuses, 50 to 59
    // add nothing, and 49 gives 4 and takes one away.
    int t = truncToInt(base::port<MatchClubPort>().relativeIniciativeAttackChance() / 10.0f);
    return match_tables::value(&Balance::gb_automatch_inicitive_bonus) * static_cast<float>(t - 5);
}

// There is no neutral case: not seeing the rival's tactic costs as much as seeing it would add.
float KYNMatchSimulator::CalculateAutoresolveChanceTactic() {
    float bonus = match_tables::value(&Balance::gb_automatch_tactic_bonus);
    return base::port<MatchClubPort>().canSeeRivalTactic() ? bonus : -bonus;
}

float KYNMatchSimulator::CalculateAutoresolveChanceTotal() {
    float total = CalculateAutoresolveChanceAverage() + CalculateAutoresolveChanceTraining() +
                  CalculateAutoresolveChanceInitiative();
    // Until this mission is completed the tactic part is left out altogether, so it gives neither
    // bonus nor malus.
    if (base::port<MatchClubPort>().isMissionCompleted("MATCH_END"))
        total += CalculateAutoresolveChanceTactic();
    return total;
}

bool KYNMatchSimulator::autoresolveRoundWon(float chance, float roll) {
    float centre = match_tables::value(&Balance::gb_autoresolve_multiplier_base);
    // A chance above the centre shrinks the roll and one below it stretches it. With a centre of
    // 50, a chance of 60 and a roll of 62, the adjusted roll is 62 * 0.9 = 55.8 and the round is
    // won. Because of the clamp, a chance of 95 or more wins on every roll and one below 5 loses
    // on every roll.
    float adjusted = std::clamp(roll * (1.0f + (centre - chance) / 100.0f), 5.0f, 95.0f);
    return chance >= adjusted;
}

// --- The whole match ---

MatchCEOResult KYNMatchSimulator::SimulateAllMatch() {
    MatchCEOResult result;
    if (!matchData) {
        // Without match data the result has no rounds and CEOMatchFinished is not raised; the
        // caller still gets a result marked as simulated.
        engine::Log::error("No match to resolve");
        result.isSimulated = true;
        return result;
    }
    result.match = matchData->leagueMatch;

    // The catalog itself is shuffled and keeps that order.
    auto catalog = DB::DAO::Ceo_List_Heroes->fill();
    Extensions::Shuffle(*catalog);
    // The draft works on this copy, so removing heroes does not take them out of the catalog.
    HeroList remaining = *catalog;
    HeroList banned;
    for (int turn = 0; turn < 6; ++turn) {
        DB::CCeo_List_HeroesPtr ban;
        // The club bans on even turns by taking the front hero, which is a random one after the
        // shuffle.
        if (turn % 2 == 0)
            ban = remaining.empty() ? nullptr : remaining.front();
        else
            ban = calculeRivalBan(banned);
        if (!ban) continue;
        banned.push_back(ban);
        removeHero(remaining, ban);
    }

    GamerList myGamers = startersByPosition(matchData->myTeam);
    GamerList rivalGamers = startersByPosition(matchData->rivalTeam);
    // This only warns. The loops below check each index, so a short side plays on with fewer
    // picks.
    if (myGamers.size() < kSideSize || rivalGamers.size() < kSideSize)
        engine::Log::warning("A side has fewer than five starters for the automatic resolution");
    std::vector<HeroPick> myPicks;
    std::vector<HeroPick> rivalPicks;
    for (int turn = 0; turn < 2 * kSideSize; ++turn) {
        bool club = turn % 2 == 0;
        const GamerList& gamers = club ? myGamers : rivalGamers;
        // Two turns share one index, club first: turns 6 and 7 are the fourth gamer of the club
        // and then of the rival.
        auto index = static_cast<size_t>(turn / 2);
        if (index >= gamers.size()) continue;
        const auto& gamer = gamers[index];
        auto hero = IAPickHero(gamer->id.get(), club, banned, remaining);
        if (!hero) continue;
        (club ? myPicks : rivalPicks).emplace_back(gamer->id.get(), hero);
        // Taking the hero out at once keeps either side from picking it again.
        removeHero(remaining, hero);
        if (club) gamer->last_selected_hero = hero->id;
    }

    auto* challenges = KYNSponsorChallengesManager::Instance();
    while (!checkMatchFinished(result)) {
        auto round = prepareRoundData(myGamers, rivalGamers, myPicks, rivalPicks, matchData->myTeam,
                                      matchData->rivalTeam);
        clearIniciativeDices();

        // The chance is worked out anew for every round, after the initiative dice have been
        // cleared.
        float chance = CalculateAutoresolveChanceTotal();
        bool won = autoresolveRoundWon(chance, engine::Random::Range(0.1f, 100.0f));
        round->myTeamWin = won;

        std::vector<float> winners(kSideSize);
        std::vector<float> losers(kSideSize);
        for (int i = 0; i < kSideSize; ++i) {
            auto index = static_cast<size_t>(i);
            float a = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(
                index < myGamers.size() ? myGamers[index].get() : nullptr, true);
            float b = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(
                index < rivalGamers.size() ? rivalGamers[index].get() : nullptr, true);
            // The gap is seen from the winner's side. In a won round, 70 against 60 gives 10 in
            // winners and -10 in losers, so the stronger gamer of a pair is drawn more often for
            // kills.
            float d = won ? a - b : b - a;
            winners[index] = d;
            losers[index] = -d;
        }
        lift(winners);
        lift(losers);
        engine::Log::info(listed("win=", winners));
        engine::Log::info(listed("los=", losers));

        // A win against the odds has a margin of 0. A win at a chance of 70 has margin 20, so f is
        // 4, n runs from 8 to 14, and k is drawn from -4 to 3 with negatives turned into 0. A
        // larger margin means more kills for the winner and fewer for the loser.
        float margin = std::max(0.0f, (won ? chance : 100.0f - chance) - 50.0f);
        int f = static_cast<int>(std::floor(margin / 5.0f));
        int n = engine::Random::Range(8, f + 11);
        int k = std::max(0, engine::Random::Range(-f, 4));
        engine::Log::info("ROUND " + std::to_string(n) + " " + std::to_string(k));

        auto& winnerResults = won ? round->myTeamResult : round->rivalTeamResult;
        auto& loserResults = won ? round->rivalTeamResult : round->myTeamResult;
        spreadKills(n, winners, winnerResults, loserResults);
        spreadKills(k, losers, loserResults, winnerResults);
        setAssists(round->myTeamResult);
        setAssists(round->rivalTeamResult);

        // The order follows the gamer index of the round results, and a gamer with several kills
        // still reports its type once.
        static constexpr SponsorChallengeType kKillWith[kSideSize] = {
            SponsorChallengeType::KILL_WITH_TOP, SponsorChallengeType::KILL_WITH_MID,
            SponsorChallengeType::KILL_WITH_ADC, SponsorChallengeType::KILL_WITH_JUNGLE,
            SponsorChallengeType::KILL_WITH_SUPPORT};
        for (int i = 0; i < kSideSize; ++i)
            if (auto* gamer = at(round->myTeamResult, i); gamer && gamer->kills > 0)
                challenge(kKillWith[i]);
        // As in a played match: one of each kill type per rival gamer killed, one of each
        // no-death type per club gamer killed.
        for (const auto& gamer : round->myTeamResult) {
            for (int kill = 0; kill < gamer.kills; ++kill) {
                challenge(SponsorChallengeType::KILL_ENEMIES_ROUND);
                challenge(SponsorChallengeType::KILL_ENEMIES_TOTAL);
            }
            for (int death = 0; death < gamer.deaths; ++death) {
                challenge(SponsorChallengeType::NO_DIE_ROUND);
                challenge(SponsorChallengeType::NO_DIE_TOTAL);
            }
        }
        // The round must be added before the loop condition is tested again, since
        // checkMatchFinished judges by this result.
        result.rounds.push_back(round);
        challenges->CheckClearRoundResults();
        if (won) {
            challenge(SponsorChallengeType::WIN_ROUNDS);
            // No nexus life is tracked in this resolution, so a draw of about 15 in 100 decides
            // whether the round counts as won at full life.
            if (engine::Random::Range(0.0f, 100.0f) < 15.0f)
                challenge(SponsorChallengeType::WIN_ROUND_MAXHP);
            challenge(SponsorChallengeType::DESTROY_TOWERS);
        } else {
            // A whole number from -1 to 2, the top excluded as in every integer draw.
            if (engine::Random::Range(-1, 2) >= 1) challenge(SponsorChallengeType::DESTROY_TOWERS);
            challenge(SponsorChallengeType::WIN_ALL_ROUNDS);
        }
    }

    GameMode_EventManager::TriggerEvent(CEOMatchFinished());
    result.isSimulated = true;
    return result;
}

}  // namespace match
