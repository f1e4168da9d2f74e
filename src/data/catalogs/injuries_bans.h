#pragma once

// Injury and ban lists.

#include <memory>

#include "base/util/list_sort.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The draw of the injury and ban lists: their chances are cumulative thresholds in percent. For
// a draw r (0 to 99) the row with the smallest threshold at or above r is taken; none when no
// threshold reaches r. The table's shared list is not reordered.
template <class Row, class Chance>
std::shared_ptr<Row> rowForThresholdDraw(const TableAccess<Row>& table, Chance Row::*chance,
                                         int r) {
    auto candidates = table.fillIf([&](const Row& row) { return row.*chance >= r; });
    core::ListSort::sort(candidates,
                         [chance](const std::shared_ptr<Row>& a, const std::shared_ptr<Row>& b) {
                             return (*a).*chance - (*b).*chance;
                         });
    return candidates.empty() ? nullptr : candidates.front();
}

// An injury: recovery days, performance debuff and draw threshold.
class CCeo_List_Injurys : public DAORow<CCeo_List_Injurys> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Injurys";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Injurys(COLUMN, KEYED) \
    COLUMN(DbString, id)                                 \
    COLUMN(DbString, locale)                             \
    COLUMN(int, recovery_time_min)                       \
    COLUMN(int, recovery_time_max)                       \
    COLUMN(float, player_media_debuff)                   \
    COLUMN(float, training_debuff)                       \
    COLUMN(int, chance)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Injurys)
};
using CCeo_List_InjurysPtr = std::shared_ptr<CCeo_List_Injurys>;

class CCeo_List_InjurysDAO : public NamedRowTable<CCeo_List_Injurys> {
  public:
    VANTARO_NAMED_ROW(Epicondylitis)
    VANTARO_NAMED_ROW(Tendinitis)
    VANTARO_NAMED_ROW(Quervain_syndrome)
    VANTARO_NAMED_ROW(Cervical_spondylosis)
    VANTARO_NAMED_ROW(Bursitis)

    // The injury that the draw r (0 to 99) gives, or none.
    CCeo_List_InjurysPtr getByDraw(int r) const {
        return rowForThresholdDraw(*this, &CCeo_List_Injurys::chance, r);
    }
    // Draws r from 0 to 99 and gives its injury from the hub's list, or none.
    static CCeo_List_InjurysPtr getRandomInjury();
};

// A ban: length in days and draw threshold.
class CCeo_List_Bans : public DAORow<CCeo_List_Bans> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Bans";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Bans(COLUMN, KEYED) \
    COLUMN(DbString, id)                              \
    COLUMN(DbString, icon)                            \
    COLUMN(int, ban_time)                             \
    COLUMN(int, Chance)                               \
    COLUMN(DbString, locale)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Bans)
};
using CCeo_List_BansPtr = std::shared_ptr<CCeo_List_Bans>;

class CCeo_List_BansDAO : public NamedRowTable<CCeo_List_Bans> {
  public:
    VANTARO_NAMED_ROW(Ban_bad_Languague_Light)
    VANTARO_NAMED_ROW(Ban_bad_Languague_Heavy)
    VANTARO_NAMED_ROW(Ban_Cheats_Light)
    VANTARO_NAMED_ROW(Ban_Cheats_Heavy)
    VANTARO_NAMED_ROW(Ban_Insult_Light)
    VANTARO_NAMED_ROW(Ban_Insult_Heavy)
    VANTARO_NAMED_ROW(Ban_Drugs_Light)
    VANTARO_NAMED_ROW(Ban_Drugs_Heavy)

    // The ban that the draw r (0 to 99) gives, or none.
    CCeo_List_BansPtr getByDraw(int r) const {
        return rowForThresholdDraw(*this, &CCeo_List_Bans::Chance, r);
    }
    // Draws r from 0 to 99 and gives its ban from the hub's list, or none.
    static CCeo_List_BansPtr getRandomBan();
};

}  // namespace DB
