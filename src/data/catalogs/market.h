#pragma once

// Transfer market state: per-gamer market rows, the transfer register and sell attempts.

#include <memory>
#include <string_view>

#include "data/catalogs/market_types.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// Where one gamer stands in the transfer market as seen from the club.
class CGamer_Market_Data : public DAORow<CGamer_Market_Data> {
  public:
    static constexpr const char* kTableName = "Gamer_Market_Data";
    // clang-format off
#define VANTARO_COLUMNS_CGamer_Market_Data(COLUMN, KEYED) \
    COLUMN(int, id)                                       \
    COLUMN(int, id_gamer)                                 \
    COLUMN(int, claim_team)                               \
    COLUMN(DbString, state)                               \
    COLUMN(float, negotiation_time)                       \
    COLUMN(float, block_end)                              \
    COLUMN(float, leaving_percentage_increase)            \
    COLUMN(float, leave_team_date)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CGamer_Market_Data)

    // The state by name; a name that is no market state is logged as an error and reads None.
    DB::MarketState getState() const;
    void setState(DB::MarketState value);
};
using CGamer_Market_DataPtr = std::shared_ptr<CGamer_Market_Data>;

class CGamer_Market_DataDAO : public TableAccess<CGamer_Market_Data> {
  public:
    // The first row in map order of that gamer, or none.
    CGamer_Market_DataPtr getByid_gamer(int id_gamer) const {
        return findFirst(&CGamer_Market_Data::id_gamer, id_gamer);
    }
    // A new list of the rows in that state (exact name), in map order.
    List fillBystate(std::string_view state) const {
        return fillIf([state](const CGamer_Market_Data& row) {
            return !row.state.isAbsent() && row.state.str() == state;
        });
    }
    List fillBystate(DB::MarketState state) const { return fillBystate(enumNameView(state)); }

    // The gamer's row; a missing one is made in state None and saved at once.
    static CGamer_Market_DataPtr GetOrCreate(int id_gamer);
};

// One completed move of the transfer register (sale, dismissal, renewal, signing).
class CGamer_Market_Transfers : public DAORow<CGamer_Market_Transfers> {
  public:
    static constexpr const char* kTableName = "Gamer_Market_Transfers";
    // clang-format off
#define VANTARO_COLUMNS_CGamer_Market_Transfers(COLUMN, KEYED) \
    COLUMN(int, id)                                            \
    COLUMN(int, id_gamer)                                      \
    COLUMN(int, team1)                                         \
    COLUMN(int, team2)                                         \
    COLUMN(DbString, transfer_type)                            \
    COLUMN(float, price)                                       \
    COLUMN(float, salary)                                      \
    COLUMN(float, clausule)                                    \
    COLUMN(int, years)                                         \
    COLUMN(float, time)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CGamer_Market_Transfers)

    // The move's kind by name; a name that is no transfer type is logged as an error and reads
    // None.
    DB::MarketTransferType getTransferType() const;
    void setTransferType(DB::MarketTransferType value);
};
using CGamer_Market_TransfersPtr = std::shared_ptr<CGamer_Market_Transfers>;

class CGamer_Market_TransfersDAO : public TableAccess<CGamer_Market_Transfers> {
  public:
    // A new list of the register rows of that gamer, in map order.
    List fillByid_gamer(int id_gamer) const {
        return fillWhere(&CGamer_Market_Transfers::id_gamer, id_gamer);
    }
    // A new list of the moves from or to that team, in map order.
    List fillByteam(int id_team) const {
        return fillIf([id_team](const CGamer_Market_Transfers& row) {
            return row.team1 == id_team || row.team2 == id_team;
        });
    }

    // Appends one completed move to the register (type None is not written: logged, none).
    static CGamer_Market_TransfersPtr AddTransfer(int id_gamer, int team1, int team2,
                                                  DB::MarketTransferType type, float price,
                                                  float salary, float clausule, int years,
                                                  float time);
};

// The last time a club gamer was offered to one team.
class Cceo_gamer_team_sell_attempt : public DAORow<Cceo_gamer_team_sell_attempt> {
  public:
    static constexpr const char* kTableName = "ceo_gamer_team_sell_attempt";
    // clang-format off
#define VANTARO_COLUMNS_Cceo_gamer_team_sell_attempt(COLUMN, KEYED) \
    COLUMN(int, id)                                                 \
    COLUMN(int, id_gamer)                                           \
    COLUMN(int, id_team)                                            \
    COLUMN(float, time)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Cceo_gamer_team_sell_attempt)
};
using Cceo_gamer_team_sell_attemptPtr = std::shared_ptr<Cceo_gamer_team_sell_attempt>;

class Cceo_gamer_team_sell_attemptDAO : public TableAccess<Cceo_gamer_team_sell_attempt> {
  public:
    // Days after an offer during which the same gamer is not offered to the same team again.
    static constexpr float kWaitDays = 7.0f;
    // Shown when an offer comes too soon.
    static constexpr const char* kTooSoonKey = "_ceo_player_info_sell_popup_next_week";

    // A new list of the sell attempts of that gamer, in map order.
    List fillByid_gamer(int id_gamer) const {
        return fillWhere(&Cceo_gamer_team_sell_attempt::id_gamer, id_gamer);
    }

    // The attempt of that gamer with that team. A missing one is made with the time `now` minus
    // the waiting period (just past it), so that a first offer is never refused, and saved at
    // once.
    static Cceo_gamer_team_sell_attemptPtr GetOrCreate(int id_gamer, int id_team, float now);
    // Whether an offer of that gamer to that team at `now` comes too soon: within the waiting
    // period after the last offer, its end included. Never for a pair not offered before.
    static bool IsTooSoon(int id_gamer, int id_team, float now);
    // Marks an offer of that gamer to that team at `now`.
    static void RegisterAttempt(int id_gamer, int id_team, float now);
};

}  // namespace DB
