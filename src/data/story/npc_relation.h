#pragma once

#include <memory>
#include <vector>

#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The player's friendship with a character, stored by name in `Relation`.
VANTARO_ENUM(NPCRelation, int, Desconocido = 0, Enemigo = 1, Conocido = 2, Amigo = 3);
// The player's romance with a character, stored by name in `Romance`.
VANTARO_ENUM(NPCRomance, int, Nada = 0, Impossible = 1, Enrollados = 2, Novios = 3);

// The player's friendship and romance with one character.
class CNPC_Relation : public DAORow<CNPC_Relation> {
  public:
    static constexpr const char* kTableName = "NPC_Relation";
    // clang-format off
#define VANTARO_COLUMNS_CNPC_Relation(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                       \
    COLUMN(DbString, Relation)                       \
    COLUMN(DbString, Romance)                        \
    COLUMN(float, Relation_level)                    \
    COLUMN(float, Romance_level)                     \
    COLUMN(float, Flirt_Next_lock)                   \
    COLUMN(int, Flirt_Negative_count)                \
    COLUMN(int, Auto_Spawn)                          \
    COLUMN(float, SleepTogether_TimeBlock)           \
    COLUMN(float, RomanceKiss_TimeBlock)             \
    COLUMN(int, hide_phone_contact)                  \
    COLUMN(float, Last_MobileCall_Time)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CNPC_Relation)
};
using CNPC_RelationPtr = std::shared_ptr<CNPC_Relation>;

class CNPC_RelationDAO : public TableAccess<CNPC_Relation> {
  public:
    // Relation rules' tuning, 0 until the first Reset.
    static inline float RelationLevelIncreaseGabByTick = 0;
    static inline float RelationLevelIncreaseDanceByTick = 0;
    static inline float RelationLevelForConocido = 0;
    static inline float RelationLevelForAmigo = 0;
    static inline float RelationLevelForSuperAmigo = 0;
    static inline float RomanceLevelIncreaseGabByTick = 0;
    static inline float RomanceLevelIncreaseDanceByTick = 0;
    static inline float RomanceLevelIncreaseByFlirt = 0;
    static inline float RelationLevelIncreaseByFriendCall = 0;
    static inline float RomanceLevelIncreaseByFriendCall = 0;
    static inline float RomanceLevelForEnrollados = 0;
    static inline float RomanceLevelForNovios = 0;
    static inline float RomanceLevelForSuperNovios = 0;

    // Reads the tuning from the balance table; without one nothing changes.
    static void Reset();
    // Every tuning value back to 0, as before the first Reset.
    static void clearForTesting();

    // The row of that character, else a new row (not added to the table) of a stranger who may
    // be drawn into a crowd.
    static CNPC_RelationPtr GetRelation(int npcID);
    // Up to `number` distinct rows for a crowd, in the order first drawn; the rows 1 and 2 only
    // when every auto-spawn row is asked for.
    static std::vector<CNPC_RelationPtr> GetRandomRelations(int number);
    static void ChangeRelation(const CNPC_RelationPtr& rel, NPCRelation newRelation);
    static void ChangeRomance(const CNPC_RelationPtr& rel, NPCRomance newRomance);
    static bool IsLover(int idNPC);
    // The first lover in table order, or none.
    static CNPC_RelationPtr GetLover();

    List fillByAuto_Spawn(int value) const { return fillWhere(&CNPC_Relation::Auto_Spawn, value); }
    List fillByRelation(const DbString& value) const {
        return fillWhere(&CNPC_Relation::Relation, value);
    }
    RowPtr getByRomance(const DbString& value) const {
        return findFirst(&CNPC_Relation::Romance, value);
    }
};

}  // namespace DB
