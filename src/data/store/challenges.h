#pragma once

#include <memory>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One achievement of the club mode: its id (also the platform's achievement id) and threshold.
class CList_Challenges_Marvek : public DAORow<CList_Challenges_Marvek> {
  public:
    static constexpr const char* kTableName = "List_Challenges_Marvek";
    // clang-format off
#define VANTARO_COLUMNS_CList_Challenges_Marvek(COLUMN, KEYED)                       \
    COLUMN(DbString, id)                                                             \
    COLUMN(float, count) /* followers, wins or money for the threshold challenges */
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Challenges_Marvek)
};
using CList_Challenges_MarvekPtr = std::shared_ptr<CList_Challenges_Marvek>;

// clang-format off
#define VANTARO_CHALLENGE_ROWS(X) \
    X(ACH_WELCOME) \
    X(ACH_BRONZE_CHAMPIONSHIP) \
    X(ACH_SILVER_CHAMPIONSHIP) \
    X(ACH_GOLD_CHAMPIONSHIP) \
    X(ACH_PLATINUM_CHAMPIONSHIP) \
    X(ACH_DIAMOND_CHAMPIONSHIP) \
    X(ACH_PRO_CHAMPIONSHIP) \
    X(ACH_PERFECT_LEAGUE) \
    X(ACH_1K_SUSCRIBERS) \
    X(ACH_1M_SUSCRIBERS) \
    X(ACH_SIGN_PLAYER) \
    X(ACH_FULL_TEAM) \
    X(ACH_MVP_10) \
    X(ACH_MATCH_WIN) \
    X(ACH_MATCH_WIN_50) \
    X(ACH_MATCH_WIN_100) \
    X(ACH_MOVE_APARTMENT) \
    X(ACH_MOVE_LUXURY_APARTMENT) \
    X(ACH_MOVE_MANSION) \
    X(ACH_MOVE_SPACE_MANSION) \
    X(ACH_MONEY_100K) \
    X(ACH_MONEY_1M) \
    X(ACH_FIRST_PLAY_MATCH_WIN) \
    X(ACH_PLAYER_90) \
    X(ACH_HEROE_5_STARS) \
    X(ACH_HIRE_COACH) \
    X(ACH_HIRE_MKT) \
    X(ACH_HIRE_PSICHOLOGYST) \
    X(ACH_FULL_EQUIP) \
    X(ACH_OBJECTIVE_SPONSORS)
// clang-format on

class CList_Challenges_MarvekDAO : public NamedRowTable<CList_Challenges_Marvek> {
  public:
    // The thirty challenges, in the order of the challenge types; none when the text lacks one.
    VANTARO_CHALLENGE_ROWS(VANTARO_NAMED_ROW)
};

// A challenge completed in the current game.
class CCompleted_Challenges_Marvek : public DAORow<CCompleted_Challenges_Marvek> {
  public:
    static constexpr const char* kTableName = "Completed_Challenges_Marvek";
    // clang-format off
#define VANTARO_COLUMNS_CCompleted_Challenges_Marvek(COLUMN, KEYED)       \
    COLUMN(int, id)                                                       \
    COLUMN(DbString, ChallengeId) /* id of the completed challenge row */
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCompleted_Challenges_Marvek)
};
using CCompleted_Challenges_MarvekPtr = std::shared_ptr<CCompleted_Challenges_Marvek>;

class CCompleted_Challenges_MarvekDAO : public TableAccess<CCompleted_Challenges_Marvek> {};

}  // namespace DB
