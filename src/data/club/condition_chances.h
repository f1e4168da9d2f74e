/*
 * Declares three catalogue tables keyed by text id: mood-history points by club result, ban and
 * injury chances by mood, and injuries with their match effects. Each row class names its table
 * and columns, and its DAO lists the ids that get a named row, so callers reach them as fields
 * instead of searching by string. The field name doubles as the id in the data, so its spelling
 * must change in both places or not at all.
 */
#pragma once

#include <memory>

#include "data/club/experience.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The mood-history points that one club result gives every member.
class CCeo_List_Gamer_State_History : public CKeyedAmountRow<CCeo_List_Gamer_State_History> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Gamer_State_History";
};
using CCeo_List_Gamer_State_HistoryPtr = std::shared_ptr<CCeo_List_Gamer_State_History>;

// The points are read from the `experience` column inherited from CKeyedAmountRow, even though
// here they are mood points and not experience.
class CCeo_List_Gamer_State_HistoryDAO : public NamedRowTable<CCeo_List_Gamer_State_History> {
  public:
    // An id that the data lacks leaves its field without a row, so test the field before reading
    // through it.
    VANTARO_NAMED_ROW(win_match)
    VANTARO_NAMED_ROW(lose_match)
    VANTARO_NAMED_ROW(win_any_champions_Final)
    VANTARO_NAMED_ROW(lost_any_champions_Final)
    VANTARO_NAMED_ROW(lost_any_champions)
};

// The ban and injury chances of a gamer in one mood.
class CCeo_Gamers_Ban_Lession_Chances : public DAORow<CCeo_Gamers_Ban_Lession_Chances> {
  public:
    static constexpr const char* kTableName = "Ceo_Gamers_Ban_Lession_Chances";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Gamers_Ban_Lession_Chances(COLUMN, KEYED) \
    COLUMN(DbString, id)                                               \
    COLUMN(float, Ban)                                                 \
    COLUMN(float, Lessions)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Gamers_Ban_Lession_Chances)
};
using CCeo_Gamers_Ban_Lession_ChancesPtr = std::shared_ptr<CCeo_Gamers_Ban_Lession_Chances>;

// Keyed by mood name, with the ban and injury chances side by side in one row. `None` is an
// ordinary id here, not the absence of a row.
class CCeo_Gamers_Ban_Lession_ChancesDAO : public NamedRowTable<CCeo_Gamers_Ban_Lession_Chances> {
  public:
    VANTARO_NAMED_ROW(OnFire)
    VANTARO_NAMED_ROW(Good)
    VANTARO_NAMED_ROW(Normal)
    VANTARO_NAMED_ROW(Sad)
    VANTARO_NAMED_ROW(Depressed)
    VANTARO_NAMED_ROW(Stressed)
    VANTARO_NAMED_ROW(Nervous)
    VANTARO_NAMED_ROW(Angry)
    VANTARO_NAMED_ROW(Bored)
    VANTARO_NAMED_ROW(Tired)
    VANTARO_NAMED_ROW(Sick)
    VANTARO_NAMED_ROW(None)
};

// One injury with its match effects.
class CList_Injurys : public DAORow<CList_Injurys> {
  public:
    static constexpr const char* kTableName = "List_Injurys";
    // clang-format off
#define VANTARO_COLUMNS_CList_Injurys(COLUMN, KEYED) \
    COLUMN(DbString, id)                             \
    COLUMN(DbString, type)                           \
    COLUMN(DbString, icon)                           \
    COLUMN(bool, can_play)                           \
    COLUMN(int, recovery_time_Full)                  \
    COLUMN(float, recovery_time_parcial)             \
    COLUMN(float, condition)                         \
    COLUMN(float, sight)                             \
    COLUMN(float, conceal)                           \
    COLUMN(float, attack)                            \
    COLUMN(float, defense)                           \
    COLUMN(float, reflex)                            \
    COLUMN(float, win_points)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Injurys)
};
using CList_InjurysPtr = std::shared_ptr<CList_Injurys>;

class CList_InjurysDAO : public NamedRowTable<CList_Injurys> {
  public:
    // Only these three ids get a field; other rows the table may hold have to be found through the
    // inherited table access.
    VANTARO_NAMED_ROW(Broken_Hand)
    VANTARO_NAMED_ROW(Broken_Leg)
    VANTARO_NAMED_ROW(Broken_Arm)
};

}  // namespace DB
