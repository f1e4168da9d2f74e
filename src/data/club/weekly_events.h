#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// How many cards of one weekly event kind a fresh deck holds.
class CCEO_List_Weekly_Events : public DAORow<CCEO_List_Weekly_Events> {
  public:
    static constexpr const char* kTableName = "CEO_List_Weekly_Events";
    DbString id;
    int amount_in_deck = 0;

    static const ColumnList<CCEO_List_Weekly_Events>& columns() {
        static const ColumnList<CCEO_List_Weekly_Events> list{
            {"id", &CCEO_List_Weekly_Events::id},
            {"amount_in_deck", &CCEO_List_Weekly_Events::amount_in_deck}};
        return list;
    }
};
using CCEO_List_Weekly_EventsPtr = std::shared_ptr<CCEO_List_Weekly_Events>;

class CCEO_List_Weekly_EventsDAO : public TableAccess<CCEO_List_Weekly_Events> {
  public:
    // The kinds by name, bound at every load (none when the data lacks the kind).
    CCEO_List_Weekly_EventsPtr CONFLICT;
    CCEO_List_Weekly_EventsPtr GIFT_REQUEST;
    CCEO_List_Weekly_EventsPtr NERVOUS;
    CCEO_List_Weekly_EventsPtr STRESSED;
    CCEO_List_Weekly_EventsPtr DEPRESSED;
    CCEO_List_Weekly_EventsPtr BAN;
    CCEO_List_Weekly_EventsPtr INJURY;
    CCEO_List_Weekly_EventsPtr SPECIAL_CHARACTERS;
    CCEO_List_Weekly_EventsPtr STRUCTURE_BREAK;

    void bindNamedRows() override {
        CONFLICT = getByid(DbString("CONFLICT"));
        GIFT_REQUEST = getByid(DbString("GIFT_REQUEST"));
        NERVOUS = getByid(DbString("NERVOUS"));
        STRESSED = getByid(DbString("STRESSED"));
        DEPRESSED = getByid(DbString("DEPRESSED"));
        BAN = getByid(DbString("BAN"));
        INJURY = getByid(DbString("INJURY"));
        SPECIAL_CHARACTERS = getByid(DbString("SPECIAL_CHARACTERS"));
        STRUCTURE_BREAK = getByid(DbString("STRUCTURE_BREAK"));
    }
};

// One card still left in the weekly events deck.
class CCeo_Remaining_Weekly_Events : public DAORow<CCeo_Remaining_Weekly_Events> {
  public:
    static constexpr const char* kTableName = "Ceo_Remaining_Weekly_Events";
    int id = 0;
    DbString type;

    static const ColumnList<CCeo_Remaining_Weekly_Events>& columns() {
        static const ColumnList<CCeo_Remaining_Weekly_Events> list{
            {"id", &CCeo_Remaining_Weekly_Events::id},
            {"type", &CCeo_Remaining_Weekly_Events::type}};
        return list;
    }
};
using CCeo_Remaining_Weekly_EventsPtr = std::shared_ptr<CCeo_Remaining_Weekly_Events>;

class CCeo_Remaining_Weekly_EventsDAO : public TableAccess<CCeo_Remaining_Weekly_Events> {};

}  // namespace DB
