#pragma once

// Transfer market state: per-gamer market rows, the transfer register and sell attempts.

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// Where one gamer stands in the transfer market as seen from the club.
class CGamer_Market_Data : public DAORow<CGamer_Market_Data> {
  public:
    static constexpr const char* kTableName = "Gamer_Market_Data";
    int id = 0;
    int id_gamer = 0;
    int claim_team = 0;
    DbString state;
    float negotiation_time = 0;
    float block_end = 0;
    float leaving_percentage_increase = 0;
    float leave_team_date = 0;

    static const ColumnList<CGamer_Market_Data>& columns() {
        static const ColumnList<CGamer_Market_Data> list{
            {"id", &CGamer_Market_Data::id},
            {"id_gamer", &CGamer_Market_Data::id_gamer},
            {"claim_team", &CGamer_Market_Data::claim_team},
            {"state", &CGamer_Market_Data::state},
            {"negotiation_time", &CGamer_Market_Data::negotiation_time},
            {"block_end", &CGamer_Market_Data::block_end},
            {"leaving_percentage_increase", &CGamer_Market_Data::leaving_percentage_increase},
            {"leave_team_date", &CGamer_Market_Data::leave_team_date}};
        return list;
    }
};
using CGamer_Market_DataPtr = std::shared_ptr<CGamer_Market_Data>;

class CGamer_Market_DataDAO : public TableAccess<CGamer_Market_Data> {};

// One completed move of the transfer register (sale, dismissal, renewal, signing).
class CGamer_Market_Transfers : public DAORow<CGamer_Market_Transfers> {
  public:
    static constexpr const char* kTableName = "Gamer_Market_Transfers";
    int id = 0;
    int id_gamer = 0;
    int team1 = 0;
    int team2 = 0;
    DbString transfer_type;
    float price = 0;
    float salary = 0;
    float clausule = 0;
    int years = 0;
    float time = 0;

    static const ColumnList<CGamer_Market_Transfers>& columns() {
        static const ColumnList<CGamer_Market_Transfers> list{
            {"id", &CGamer_Market_Transfers::id},
            {"id_gamer", &CGamer_Market_Transfers::id_gamer},
            {"team1", &CGamer_Market_Transfers::team1},
            {"team2", &CGamer_Market_Transfers::team2},
            {"transfer_type", &CGamer_Market_Transfers::transfer_type},
            {"price", &CGamer_Market_Transfers::price},
            {"salary", &CGamer_Market_Transfers::salary},
            {"clausule", &CGamer_Market_Transfers::clausule},
            {"years", &CGamer_Market_Transfers::years},
            {"time", &CGamer_Market_Transfers::time}};
        return list;
    }
};
using CGamer_Market_TransfersPtr = std::shared_ptr<CGamer_Market_Transfers>;

class CGamer_Market_TransfersDAO : public TableAccess<CGamer_Market_Transfers> {};

// The last time a club gamer was offered to one team.
class Cceo_gamer_team_sell_attempt : public DAORow<Cceo_gamer_team_sell_attempt> {
  public:
    static constexpr const char* kTableName = "ceo_gamer_team_sell_attempt";
    int id = 0;
    int id_gamer = 0;
    int id_team = 0;
    float time = 0;

    static const ColumnList<Cceo_gamer_team_sell_attempt>& columns() {
        static const ColumnList<Cceo_gamer_team_sell_attempt> list{
            {"id", &Cceo_gamer_team_sell_attempt::id},
            {"id_gamer", &Cceo_gamer_team_sell_attempt::id_gamer},
            {"id_team", &Cceo_gamer_team_sell_attempt::id_team},
            {"time", &Cceo_gamer_team_sell_attempt::time}};
        return list;
    }
};
using Cceo_gamer_team_sell_attemptPtr = std::shared_ptr<Cceo_gamer_team_sell_attempt>;

class Cceo_gamer_team_sell_attemptDAO : public TableAccess<Cceo_gamer_team_sell_attempt> {};

}  // namespace DB
