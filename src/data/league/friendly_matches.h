#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A friendly match proposed to a league team, accepted or refused.
class Ckyn_friendly_match_data : public DAORow<Ckyn_friendly_match_data> {
  public:
    static constexpr const char* kTableName = "kyn_friendly_match_data";
    int id = 0;
    int id_rival_team = 0;
    int idTeamWinner = 0;
    float date = 0;
    bool request_accepted = false;

    static const ColumnList<Ckyn_friendly_match_data>& columns() {
        static const ColumnList<Ckyn_friendly_match_data> list{
            {"id", &Ckyn_friendly_match_data::id},
            {"id_rival_team", &Ckyn_friendly_match_data::id_rival_team},
            {"idTeamWinner", &Ckyn_friendly_match_data::idTeamWinner},
            {"date", &Ckyn_friendly_match_data::date},
            {"request_accepted", &Ckyn_friendly_match_data::request_accepted}};
        return list;
    }
};
using Ckyn_friendly_match_dataPtr = std::shared_ptr<Ckyn_friendly_match_data>;

class Ckyn_friendly_match_dataDAO : public TableAccess<Ckyn_friendly_match_data> {};

}  // namespace DB
