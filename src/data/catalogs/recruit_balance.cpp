/*
 * Works out what a gamer asks for in a contract and how he answers an offer, with the tuning
 * values read from the balance table. The asking contract comes first, built from his salary band,
 * his level against the team's, his age and a multiplier. Each offer is then scored against that
 * contract, and the gap to a needed score, taken from bands and divisions, picks the reaction.
 * Scoring also rewrites the asking contract, so the next offer meets the moved terms and the same
 * object must be passed through the whole negotiation.
 */
#include "data/catalogs/recruit_balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/league_lookup.h"
#include "data/characters/character_bio.h"
#include "data/club/salaries.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace DB {

namespace {

using Recruit = CCeo_GameBalance_RecruitDAO;

// The balance table (before the first load an empty one: every key then reads 0).
const Recruit& recruit() {
    return *DAO::Ceo_GameBalance_Recruit;
}

// A balance value truncated to a whole number.
int whole(const Recruit::Key& key) {
    return truncToInt(key.value());
}

// Integer division drops the remainder: 1299 becomes 1200, and anything under 100 becomes 0.
int roundDownTo100(int value) {
    return value / 100 * 100;
}

// The band number of a level; none is logged and reads 0.
int bandId(int level, const char* whose) {
    if (auto band = CCeo_List_Player_SalariesDAO::GetSalaryRange(level)) return band->id;
    engine::Log::warning(std::string("No salary band holds the ") + whose + " level " +
                         std::to_string(level));
    return 0;
}

// The level of a team without penalties: its starters' mean skill average, truncated; 0 without
// starters.
int teamLevelNoPenalties(const Ckyn_team_data& team) {
    auto starters = league_lookup::teamGamers(team, true);
    // Without this the mean would divide zero by zero.
    if (starters.empty()) return 0;
    float sum = 0;
    for (const auto& gamer : starters)
        sum += CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, false);
    return truncToInt(sum / static_cast<float>(starters.size()));
}

// Truncated like the team level, so both are looked up in the salary bands as whole numbers.
int gamerLevel(const CGamer_Data_Ceo& gamer) {
    return truncToInt(CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, false));
}

}  // namespace

// The bounds are inclusive: 19 still gives three years and 25 still gives two.
int CCeo_GameBalance_RecruitDAO::contractYearsForAge(int age) {
    if (age <= 19) return 3;
    if (age <= 25) return 2;
    return 1;
}

std::shared_ptr<ContractInfo> CCeo_GameBalance_RecruitDAO::CalculateAskingContract(
    const CGamer_Data_Ceo& gamer, float multiplier, float offeringTeamAverageLevel) {
    const Recruit& b = recruit();
    const float teamLevel = offeringTeamAverageLevel;
    auto asking = std::make_shared<ContractInfo>();

    const int level = gamerLevel(gamer);
    auto band = CCeo_List_Player_SalariesDAO::GetSalaryRange(level);
    if (!band)
        engine::Log::warning("No salary band holds the gamer level " + std::to_string(level) +
                             "; he asks for nothing");
    // The ask starts from the top of the band; without a band both amounts stay 0 through all the
    // steps below.
    int salary = band ? band->max_salary : 0;
    int clause = band ? band->max_clausula : 0;

    const float diff = static_cast<float>(level) - teamLevel;
    if (diff >= static_cast<float>(whole(b.gb_negotiation_reduced_clause_threshold)))
        clause = truncToInt((1.0f - b.gb_negotiation_reduced_clause_multiplier.value()) *
                            static_cast<float>(clause));
    if (static_cast<float>(level) > teamLevel) {
        // Only whole levels above the team raise the salary. Level 70 against 67.6 counts as 2, so
        // a rate of 0.25 per point multiplies the salary by 1.5; a lead of 0.4 changes nothing.
        const float increments = static_cast<float>(truncToInt(diff));
        salary = truncToInt(
            (increments * b.gb_negotiation_increased_salary_per_extra_point.value() + 1.0f) *
            static_cast<float>(salary));
    }

    // The multiplier comes after the level adjustments and the rounding comes last, so both asks
    // end on a full hundred.
    salary = roundDownTo100(truncToInt(static_cast<float>(salary) * multiplier));
    clause = roundDownTo100(truncToInt(static_cast<float>(clause) * multiplier));
    asking->salary = salary;
    asking->negotiatedSalary = salary;
    asking->clause = clause;

    const int teamBand = bandId(truncToInt(teamLevel), "offering team");
    // Positive when the gamer's band id is above the team's. A team level outside the bands counts
    // as band 0, while a gamer without a band gets 0 steps.
    const int steps = band ? band->id - teamBand : 0;
    if (steps <= whole(b.gb_negotiation_objective_steps_to_ask_captain))
        asking->role = TeamRoleType::CAPTAIN;
    else if (steps > whole(b.gb_negotiation_objective_steps_to_ask_bench))
        asking->role = TeamRoleType::STARTER;
    else
        asking->role = TeamRoleType::BENCH;

    auto bio = DAO::Character_Bio->getByid(gamer.id.get());
    if (!bio)
        engine::Log::warning("Gamer data id " + std::to_string(gamer.id.get()) +
                             " has no character bio; he asks for a one-year contract");
    asking->duration = bio ? contractYearsForAge(bio->age) : 1;
    return asking;
}

int CCeo_GameBalance_RecruitDAO::CalculateNeededScoreToRecruit(const CGamer_Data_Ceo& gamer,
                                                               const Ckyn_team_data& kynTeamData) {
    const Recruit& b = recruit();
    const int teamBand = bandId(teamLevelNoPenalties(kynTeamData), "team");
    const int gamerBand = bandId(gamerLevel(gamer), "gamer");
    // Starts from the same-band score and shifts it by each band between the two. With values of
    // 50 and 10, a team in band 4 and a gamer in band 2 need 70; a gamer in band 5 needs 40.
    int needed =
        whole(b.gb_negotiation_points_same_objective) +
        (teamBand - gamerBand) * whole(b.gb_negotiation_points_player_objective_higher_step);

    const int gamerDivision = CGamer_Data_CeoDAO::GetDivision(gamer);
    const int teamDivision = league_lookup::divisionOf(kynTeamData);
    // A gamer division of -1 leaves the score as it is. Otherwise a difference is added once,
    // however many divisions lie between.
    if (gamerDivision != -1 && gamerDivision != teamDivision) {
        needed += gamerDivision < teamDivision
                      ? whole(b.gb_negotiation_points_player_from_1st_to_2nd)
                      : whole(b.gb_negotiation_points_player_from_2nd_to_1st);
    }
    return needed;
}

// Scores salary, clause, role and duration separately and adds them up. Salary and clause asks are
// overwritten on the way, so each gap must be measured before its ask changes; the asked role and
// duration stay fixed.
int CCeo_GameBalance_RecruitDAO::CalculateOfferScoreAndNegotiate(ContractInfo& asking,
                                                                 const ContractInfo& offer) {
    const Recruit& b = recruit();
    const int ws = whole(b.gb_negotiation_salary_weight);
    const int wc = whole(b.gb_negotiation_clause_weight);
    const int wd = whole(b.gb_negotiation_duration_weight);
    const int wr = whole(b.gb_negotiation_team_role_weight);
    const float p = b.gb_negotiation_counteroffer_percentage.value();
    const float fs = b.gb_negotiation_points_salary_full_points.value();
    const float fc = b.gb_negotiation_points_clause_full_points.value();
    constexpr float kInf = std::numeric_limits<float>::infinity();

    int score = 0;

    // Salary: close enough takes the offer, otherwise the gamer counters.
    float g = 0;
    bool salaryMet = offer.salary >= asking.negotiatedSalary;
    if (!salaryMet) {
        // The gap is relative to the current ask: 625 offered against 1000 gives 0.375. An ask of
        // 0 cannot be divided by, so the gap counts as infinite.
        g = asking.negotiatedSalary == 0
                ? kInf
                : std::fabs(1.0f - static_cast<float>(offer.salary) /
                                       static_cast<float>(asking.negotiatedSalary));
        salaryMet = g <= fs;
    }
    if (salaryMet) {
        // The offer replaces the ask even when it is higher: after 1200 against an ask of 1000,
        // the next offer is measured against 1200.
        asking.negotiatedSalary = offer.salary;
        score = ws;
    } else {
        const int counter = truncToInt((1.0f + p) * static_cast<float>(asking.negotiatedSalary));
        // The floor is taken from the starting salary, not the current ask, so repeated counters
        // with a negative p cannot wear it down. Rounding follows, so the result can still end
        // just below the floor.
        const float floor = (1.0f - fs) * static_cast<float>(asking.salary);
        asking.negotiatedSalary =
            roundDownTo100(truncToInt(std::max(static_cast<float>(counter), floor)));
        // Falls in a straight line from the full weight at a gap of fs to 0 at twice fs. With fs
        // 0.25, weight 40 and a gap of 0.375 it gives 20.
        score = std::max(0, truncToInt((2.0f * fs - g) * static_cast<float>(ws) / fs));
    }

    // Clause: the gamer wants it no higher than his ask.
    bool clauseMet = offer.clause <= asking.clause;
    if (!clauseMet) {
        const float h = asking.clause == 0
                            ? kInf
                            : std::fabs(1.0f - static_cast<float>(offer.clause) /
                                                   static_cast<float>(asking.clause));
        clauseMet = h <= fc;
    }
    // All or nothing, unlike the salary: a clause outside the tolerance earns no points. There is
    // no separate starting clause, so every counter builds on the previous one.
    if (clauseMet) {
        asking.clause = offer.clause;
        score += wc;
    } else {
        asking.clause = roundDownTo100(truncToInt((1.0f + p) * static_cast<float>(asking.clause)));
    }

    // Only the exact role scores; a higher one than asked earns nothing.
    if (offer.role == asking.role) score += wr;

    // One year off in either direction earns half the weight, rounded down: 15 gives 7.
    const int d = std::abs(offer.duration - asking.duration);
    if (d == 0)
        score += wd;
    else if (d == 1)
        score += wd / 2;
    return score;
}

NegotiationResponse CCeo_GameBalance_RecruitDAO::CalculateContractNegotiationResponse(
    const CGamer_Data_Ceo& gamer, float /*multiplier*/, const Ckyn_team_data& kynTeamData,
    const std::shared_ptr<ContractInfo>& askingContract, const ContractInfo& offeringContract) {
    NegotiationResponse response;
    response.askingContract = askingContract;
    if (!askingContract) {
        engine::Log::error("A contract offer was answered without an asking contract");
        // The reply keeps its default reaction, TOTALLY_REJECTED, and carries a null contract.
        return response;
    }
    const Recruit& b = recruit();
    const int needed = CalculateNeededScoreToRecruit(gamer, kynTeamData);
    // Changes the caller's asking contract, which the reply shares, so answering the same offer
    // twice can give different results.
    const int score = CalculateOfferScoreAndNegotiate(*askingContract, offeringContract);
    engine::Log::info("Offer salary: " + std::to_string(offeringContract.salary) +
                      ". Negotiated: " + std::to_string(askingContract->negotiatedSalary));
    engine::Log::info("Offer score: " + std::to_string(score) +
                      ". Needed: " + std::to_string(needed));

    // The limits are tested in rising order, so the barely-rejected one must be the smaller for
    // REJECTED to occur. With limits of 10 and 25, a need of 70 and a score of 65 is barely
    // rejected, a score of 50 is rejected and 44 totally rejected.
    const int shortfall = needed - score;
    if (shortfall < 1)
        response.negotiationReaction = NegotiationReactionType::ACCEPTED;
    else if (shortfall <= whole(b.gb_negotiation_points_difference_to_barely_rejected))
        response.negotiationReaction = NegotiationReactionType::BARELY_REJECTED;
    else if (shortfall <= whole(b.gb_negotiation_points_difference_to_rejected))
        response.negotiationReaction = NegotiationReactionType::REJECTED;
    else
        response.negotiationReaction = NegotiationReactionType::TOTALLY_REJECTED;
    return response;
}

}  // namespace DB
