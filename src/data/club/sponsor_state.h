/*
 * Declares the table row of a sponsor contract and the two lookups on that table. Both lookups
 * compare a single column for equality and leave further filtering, for example by season or main
 * sponsor, to the caller.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One sponsor contract of the club, its terms and season counters.
class CCeo_Sponsor_State : public DAORow<CCeo_Sponsor_State> {
  public:
    // Each column below is an int except team_relation, which is a float. The flags active and
    // is_main_sponsor are ints too, so they are compared with numbers and not with bools.
    static constexpr const char* kTableName = "Ceo_Sponsor_State";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Sponsor_State(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(int, id_sponsor)                               \
    COLUMN(int, season)                                   \
    COLUMN(int, active)                                   \
    COLUMN(int, contract_years)                           \
    COLUMN(int, is_main_sponsor)                          \
    COLUMN(float, team_relation)                          \
    COLUMN(int, games_played)                             \
    COLUMN(int, games_winned)                             \
    COLUMN(int, events_created)                           \
    COLUMN(int, events_assisted)                          \
    COLUMN(int, season_money)                             \
    COLUMN(int, bonus_winrate)                            \
    COLUMN(int, bonus_main_objective)                     \
    COLUMN(int, objective)                                \
    COLUMN(int, this_week_events_assisted)                \
    COLUMN(int, this_week_events_created)                 \
    COLUMN(int, this_week_relationship_difference)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Sponsor_State)
};
using CCeo_Sponsor_StatePtr = std::shared_ptr<CCeo_Sponsor_State>;

// A sponsor can have several rows, which is why its lookup gives a list and not a single row; no
// match gives an empty list.
class CCeo_Sponsor_StateDAO : public TableAccess<CCeo_Sponsor_State> {
  public:
    // New lists of the contracts of a sponsor, or of an activity, in table order.
    List fillByid_sponsor(int _id_sponsor) const {
        // Ended and running contracts come back together, since active is not looked at.
        return fillWhere(&CCeo_Sponsor_State::id_sponsor, _id_sponsor);
    }
    List fillByactive(int _active) const { return fillWhere(&CCeo_Sponsor_State::active, _active); }
};

}  // namespace DB
