#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A friendly match proposed to a league team, accepted or refused.
class Ckyn_friendly_match_data : public DAORow<Ckyn_friendly_match_data> {
  public:
    static constexpr const char* kTableName = "kyn_friendly_match_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_friendly_match_data(COLUMN, KEYED) \
    COLUMN(int, id)                                             \
    COLUMN(int, id_rival_team)                                  \
    COLUMN(int, idTeamWinner)                                   \
    COLUMN(float, date)                                         \
    COLUMN(bool, request_accepted)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_friendly_match_data)
};
using Ckyn_friendly_match_dataPtr = std::shared_ptr<Ckyn_friendly_match_data>;

class Ckyn_friendly_match_dataDAO : public TableAccess<Ckyn_friendly_match_data> {
  public:
    // A new list of the rows with that answer, in table order.
    List fillByrequest_accepted(bool accepted) const {
        return fillWhere(&Ckyn_friendly_match_data::request_accepted, accepted);
    }

    // The accepted friendlies, played or not, by date.
    static List getFriendlyMatches();
    // The accepted friendly not played yet with the earliest date, or none.
    static RowPtr getMyNextFriendlyMatch();
};

}  // namespace DB
