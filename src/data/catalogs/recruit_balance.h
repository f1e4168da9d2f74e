#pragma once

// Contract negotiation and renegotiation tuning values, and the negotiation arithmetic.

#include <memory>

#include "data/catalogs/negotiation_types.h"
#include "data/club/balance.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class CGamer_Data_Ceo;
class Ckyn_team_data;

// The keys of Ceo_GameBalance_Recruit bound as fields, in binding order, as X(key) for each
// (the last key is bound by hand: its text has a blank).
#define VANTARO_CEO_GAMEBALANCE_RECRUIT_KEYS(X)              \
    X(gb_New_Team_Recruit_Sponsor_Percentage)                \
    X(gb_negotiation_timer_in_seconds)                       \
    X(gb_negotiation_timer_penalization_per_tier_in_seconds) \
    X(gb_negotiation_team_role_weight)                       \
    X(gb_negotiation_salary_weight)                          \
    X(gb_negotiation_clause_weight)                          \
    X(gb_negotiation_duration_weight)                        \
    X(gb_negotiation_up_down_step_amount)                    \
    X(gb_negotiation_random_bracket_multiplier)              \
    X(gb_negotiation_counteroffer_enough_percentage)         \
    X(gb_negotiation_counteroffer_percentage)                \
    X(gb_negotiation_reduced_clause_threshold)               \
    X(gb_negotiation_reduced_clause_multiplier)              \
    X(gb_negotiation_increased_salary_per_extra_point)       \
    X(gb_negotiation_points_max_limit)                       \
    X(gb_negotiation_points_min_limit)                       \
    X(gb_negotiation_points_same_objective)                  \
    X(gb_negotiation_points_player_objective_higher_step)    \
    X(gb_negotiation_points_player_objective_lesser_step)    \
    X(gb_negotiation_points_player_from_1st_to_2nd)          \
    X(gb_negotiation_points_player_from_2nd_to_1st)          \
    X(gb_negotiation_objective_steps_to_ask_captain)         \
    X(gb_negotiation_objective_steps_to_ask_bench)           \
    X(gb_negotiation_points_difference_to_barely_rejected)   \
    X(gb_negotiation_points_difference_to_rejected)          \
    X(gb_negotiation_points_difference_to_rotundly_rejected) \
    X(gb_negotiation_points_salary_full_points)              \
    X(gb_negotiation_points_clause_full_points)              \
    X(gb_negotiation_points_clause_half_points)              \
    X(gb_gamer_relationship_leave_team_threshold)            \
    X(gb_gamer_relationship_leave_team_chance)               \
    X(gb_gamer_renegotiate_start_seasson_chance)             \
    X(gb_gamer_renegotiate_improve_salary_percentaje_min)    \
    X(gb_gamer_renegotiate_improve_salary_percentaje_max)

// A negotiation or renegotiation tuning value by key.
class CCeo_GameBalance_Recruit : public CBalanceValueRow<CCeo_GameBalance_Recruit> {
  public:
    static constexpr const char* kTableName = "Ceo_GameBalance_Recruit";
};
using CCeo_GameBalance_RecruitPtr = std::shared_ptr<CCeo_GameBalance_Recruit>;

#define VANTARO_RECRUIT_FIELD(key) Key key{this, #key};

class CCeo_GameBalance_RecruitDAO : public BalanceTable<CCeo_GameBalance_Recruit> {
  public:
    VANTARO_CEO_GAMEBALANCE_RECRUIT_KEYS(VANTARO_RECRUIT_FIELD)
    Key gb_gamer_renegotiate_time_to_go{this, "gb_gamer_renegotiate_time_to go"};

    // The gamer's asking contract against an offering team of that level, spread by the
    // negotiation's multiplier.
    static std::shared_ptr<ContractInfo> CalculateAskingContract(const CGamer_Data_Ceo& gamer,
                                                                 float multiplier,
                                                                 float offeringTeamAverageLevel);
    // The points an offer of that team needs for the gamer to accept it.
    static int CalculateNeededScoreToRecruit(const CGamer_Data_Ceo& gamer,
                                             const Ckyn_team_data& kynTeamData);
    // The offer's points; moves the asking contract by the gamer's counter-offers.
    static int CalculateOfferScoreAndNegotiate(ContractInfo& askingContract,
                                               const ContractInfo& offer);
    // The gamer's reply to an offer (the multiplier is not used).
    static NegotiationResponse CalculateContractNegotiationResponse(
        const CGamer_Data_Ceo& gamer, float multiplier, const Ckyn_team_data& kynTeamData,
        const std::shared_ptr<ContractInfo>& askingContract, const ContractInfo& offeringContract);

    // The contract length a gamer of that age asks for, in years.
    static int contractYearsForAge(int age);
};

#undef VANTARO_RECRUIT_FIELD

}  // namespace DB
