/*
 * Looks up league rewards by type, either as the cash for one place or as rows sorted by their
 * lowest place.
 */
#include <algorithm>

#include "data/league/init_entries_rewards.h"

namespace DB {

int CKYN_League_RewardsDAO::getCashForPlace(const std::string& type, int place) const {
    // Both ends of a range count; where ranges overlap, the first row returned wins, and a place
    // outside them all pays 0.
    for (const auto& row : fillBytype(type))
        if (row->min_pos <= place && place <= row->max_pos) return row->cash;
    return 0;
}

CKYN_League_RewardsDAO::List CKYN_League_RewardsDAO::fillBytypeInPlaceOrder(
    const std::string& type) const {
    List rows = fillBytype(type);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RowPtr& a, const RowPtr& b) { return a->min_pos < b->min_pos; });
    return rows;
}

}  // namespace DB
