#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The player's friendship and romance with one character.
class CNPC_Relation : public DAORow<CNPC_Relation> {
  public:
    static constexpr const char* kTableName = "NPC_Relation";
    SetOnceId<int> id;
    DbString Relation;
    DbString Romance;
    float Relation_level = 0;
    float Romance_level = 0;
    float Flirt_Next_lock = 0;
    int Flirt_Negative_count = 0;
    int Auto_Spawn = 0;
    float SleepTogether_TimeBlock = 0;
    float RomanceKiss_TimeBlock = 0;
    int hide_phone_contact = 0;
    float Last_MobileCall_Time = 0;

    static const ColumnList<CNPC_Relation>& columns() {
        static const ColumnList<CNPC_Relation> list{
            {"id", &CNPC_Relation::id},
            {"Relation", &CNPC_Relation::Relation},
            {"Romance", &CNPC_Relation::Romance},
            {"Relation_level", &CNPC_Relation::Relation_level},
            {"Romance_level", &CNPC_Relation::Romance_level},
            {"Flirt_Next_lock", &CNPC_Relation::Flirt_Next_lock},
            {"Flirt_Negative_count", &CNPC_Relation::Flirt_Negative_count},
            {"Auto_Spawn", &CNPC_Relation::Auto_Spawn},
            {"SleepTogether_TimeBlock", &CNPC_Relation::SleepTogether_TimeBlock},
            {"RomanceKiss_TimeBlock", &CNPC_Relation::RomanceKiss_TimeBlock},
            {"hide_phone_contact", &CNPC_Relation::hide_phone_contact},
            {"Last_MobileCall_Time", &CNPC_Relation::Last_MobileCall_Time}};
        return list;
    }
};
using CNPC_RelationPtr = std::shared_ptr<CNPC_Relation>;

class CNPC_RelationDAO : public TableAccess<CNPC_Relation> {};

}  // namespace DB
