#pragma once

#include <memory>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// How many cards of one weekly event kind a fresh deck holds.
class CCEO_List_Weekly_Events : public DAORow<CCEO_List_Weekly_Events> {
  public:
    static constexpr const char* kTableName = "CEO_List_Weekly_Events";
    // clang-format off
#define VANTARO_COLUMNS_CCEO_List_Weekly_Events(COLUMN, KEYED) \
    COLUMN(DbString, id)                                       \
    COLUMN(int, amount_in_deck)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCEO_List_Weekly_Events)
};
using CCEO_List_Weekly_EventsPtr = std::shared_ptr<CCEO_List_Weekly_Events>;

// clang-format off
#define VANTARO_WEEKLY_EVENT_ROWS(X) \
    X(CONFLICT) \
    X(GIFT_REQUEST) \
    X(NERVOUS) \
    X(STRESSED) \
    X(DEPRESSED) \
    X(BAN) \
    X(INJURY) \
    X(SPECIAL_CHARACTERS) \
    X(STRUCTURE_BREAK)
// clang-format on

class CCEO_List_Weekly_EventsDAO : public NamedRowTable<CCEO_List_Weekly_Events> {
  public:
    // The kinds by name, bound at every load (none when the data lacks the kind).
    VANTARO_WEEKLY_EVENT_ROWS(VANTARO_NAMED_ROW)
};

// One card still left in the weekly events deck.
class CCeo_Remaining_Weekly_Events : public DAORow<CCeo_Remaining_Weekly_Events> {
  public:
    static constexpr const char* kTableName = "Ceo_Remaining_Weekly_Events";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Remaining_Weekly_Events(COLUMN, KEYED) \
    COLUMN(int, id)                                                 \
    COLUMN(DbString, type)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Remaining_Weekly_Events)
};
using CCeo_Remaining_Weekly_EventsPtr = std::shared_ptr<CCeo_Remaining_Weekly_Events>;

class CCeo_Remaining_Weekly_EventsDAO : public TableAccess<CCeo_Remaining_Weekly_Events> {};

}  // namespace DB
