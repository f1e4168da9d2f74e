#pragma once

#include <memory>
#include <string>

#include "base/club/ceo_types.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One money movement of the club's ledger.
class CCeo_Finances : public DAORow<CCeo_Finances> {
  public:
    static constexpr const char* kTableName = "Ceo_Finances";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Finances(COLUMN, KEYED) \
    COLUMN(int, id)                                  \
    COLUMN(int, team_id)                             \
    COLUMN(DbString, type)                           \
    COLUMN(float, amount)                            \
    COLUMN(float, balance)                           \
    COLUMN(float, time)                              \
    COLUMN(DbString, related_id)                     \
    COLUMN(int, processed)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Finances)
};
using CCeo_FinancesPtr = std::shared_ptr<CCeo_Finances>;

class CCeo_FinancesDAO : public TableAccess<CCeo_Finances> {
  public:
    // A new list of the team's movements, in table order.
    List fillByteam_id(int team_id) const { return fillWhere(&CCeo_Finances::team_id, team_id); }

    // Records one movement under the next id: the amount truncated toward zero, the balance the
    // money before it plus that amount.
    static CCeo_FinancesPtr SaveMovement(int teamId, club::FinancesType type, float amount,
                                         const std::string& relatedId, float moneyBefore,
                                         float time, bool processed);
    // Deletes every movement dated before `time` (the season's clean-up); returns how many.
    static int DeleteMovementsBefore(float time);
};

}  // namespace DB
