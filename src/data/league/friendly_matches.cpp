/*
 * Lists the accepted friendlies and picks the next one to play. Both read the accepted rows afresh
 * on each call.
 */
#include "data/league/friendly_matches.h"

#include <algorithm>

#include "data/hub/dao.h"

namespace DB {

Ckyn_friendly_match_dataDAO::List Ckyn_friendly_match_dataDAO::getFriendlyMatches() {
    List rows = DAO::kyn_friendly_match_data->fillByrequest_accepted(true);
    // The sort is not stable, so friendlies of equal date come in no fixed order.
    std::sort(rows.begin(), rows.end(),
              [](const RowPtr& a, const RowPtr& b) { return a->date < b->date; });
    return rows;
}

Ckyn_friendly_match_dataDAO::RowPtr Ckyn_friendly_match_dataDAO::getMyNextFriendlyMatch() {
    RowPtr next;
    // A winner of 0 means not played. On equal dates the row met first stays, as only a strictly
    // earlier one replaces it.
    for (const auto& row : DAO::kyn_friendly_match_data->fillByrequest_accepted(true))
        if (row->idTeamWinner == 0 && (!next || row->date < next->date)) next = row;
    return next;
}

}  // namespace DB
