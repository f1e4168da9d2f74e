#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A gamer's league profile: Elo, ranking experience and career totals; shares the gamer's id.
class Ckyn_profile : public DAORow<Ckyn_profile> {
  public:
    static constexpr const char* kTableName = "kyn_profile";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_profile(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                      \
    COLUMN(int, stats_total_cups)                   \
    COLUMN(int, stats_total_plays)                  \
    COLUMN(int, stats_total_plays_wins)             \
    COLUMN(int, stats_total_plays_Loss)             \
    COLUMN(int, stats_total_Kills)                  \
    COLUMN(int, stats_total_death)                  \
    COLUMN(int, league_points)                      \
    COLUMN(int, gamer_skill)                        \
    COLUMN(int, ranking_exp)                        \
    COLUMN(int, previous_ranking_exp)               \
    COLUMN(int, ranking_increment)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_profile)
};
using Ckyn_profilePtr = std::shared_ptr<Ckyn_profile>;

class Ckyn_profileDAO : public TableAccess<Ckyn_profile> {
  public:
    // The gamer's profile, made empty and saved (with the error lines of a missing biography
    // and a missing profile) when it is missing; never none.
    static Ckyn_profilePtr getProfileFromGamer(int idGamer);
};

}  // namespace DB
