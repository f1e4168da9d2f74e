/*
 * Writes and prunes the club's money ledger. SaveMovement only records: the caller supplies the
 * money held before the movement, and no account is changed here.
 */
#include "data/club/finances.h"

#include <cmath>

#include "data/hub/dao.h"

using club::FinancesType;

namespace DB {

CCeo_FinancesPtr CCeo_FinancesDAO::SaveMovement(int teamId, FinancesType type, float amount,
                                                const std::string& relatedId, float moneyBefore,
                                                float time, bool processed) {
    auto row = std::make_shared<CCeo_Finances>();
    row->team_id = teamId;
    row->type = enumName(type);
    // The balance is built from this truncated amount so that the two columns agree: -12.7 with
    // 100 before is stored as -12 and 88.
    row->amount = std::trunc(amount);
    row->balance = moneyBefore + row->amount;
    row->time = time;
    row->related_id = relatedId;
    row->processed = processed ? 1 : 0;
    DAO::Ceo_Finances->save(row, true);
    return row;
}

int CCeo_FinancesDAO::DeleteMovementsBefore(float time) {
    // Copies the list, so that deleting rows cannot disturb the loop over it.
    auto rows = *DAO::Ceo_Finances->fill();
    int deleted = 0;
    for (const auto& row : rows)
        if (row->time < time && DAO::Ceo_Finances->Delete(row)) ++deleted;
    return deleted;
}

}  // namespace DB
