#pragma once

#include <array>
#include <memory>

#include "base/util/enum_util.h"
#include "data/league/scout_reveal_type.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The rival's preparation for the club's next fixture and its scouting reveal order.
class CCeo_Next_Match_Info : public DAORow<CCeo_Next_Match_Info> {
  public:
    static constexpr const char* kTableName = "Ceo_Next_Match_Info";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Next_Match_Info(COLUMN, KEYED) \
    COLUMN(int, id)                                         \
    COLUMN(int, id_league)                                  \
    COLUMN(int, id_match)                                   \
    COLUMN(int, id_rival)                                   \
    COLUMN(int, rival_iniciative)                           \
    COLUMN(DbString, first_reveal)                          \
    COLUMN(DbString, second_reveal)                         \
    COLUMN(DbString, third_reveal)                          \
    COLUMN(DbString, fourth_reveal)                         \
    COLUMN(int, rival_training_level)                       \
    COLUMN(DbString, first_training_reveal)                 \
    COLUMN(DbString, second_training_reveal)                \
    COLUMN(DbString, third_training_reveal)                 \
    COLUMN(DbString, fourth_training_reveal)                \
    COLUMN(DbString, fifth_training_reveal)                 \
    COLUMN(int, rival_tactic_id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Next_Match_Info)
};
using CCeo_Next_Match_InfoPtr = std::shared_ptr<CCeo_Next_Match_Info>;

class CCeo_Next_Match_InfoDAO : public TableAccess<CCeo_Next_Match_Info> {
  public:
    // The three reveal types, first to third: initiative, training, tactics before the second
    // scouting mission is completed and again after the third; tactics, initiative, training
    // in between.
    static std::array<ScoutRevealType, 3> RevealOrder(bool scouting2Completed,
                                                      bool scouting3Completed);
    // Writes that order into the row's three reveal columns, by name.
    static void SetRevealOrder(CCeo_Next_Match_Info& row, bool scouting2Completed,
                               bool scouting3Completed);
};

}  // namespace DB
