#pragma once

#include <memory>
#include <string_view>

#include "base/assets/ts_resources.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One house structure of the catalog: its task, level, effect and prices.
class CCeo_List_Structures : public DAORow<CCeo_List_Structures> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Structures";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Structures(COLUMN, KEYED) \
    COLUMN(int, id)                                         \
    COLUMN(DbString, team_task_id)                          \
    COLUMN(DbString, locale)                                \
    COLUMN(int, level)                                      \
    COLUMN(DbString, prefab_path)                           \
    COLUMN(DbString, icon_path)                             \
    COLUMN(float, effect)                                   \
    COLUMN(int, price)                                      \
    COLUMN(int, repair_price)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Structures)
};
using CCeo_List_StructuresPtr = std::shared_ptr<CCeo_List_Structures>;

class CCeo_List_StructuresDAO : public TableAccess<CCeo_List_Structures> {
  public:
    List fillByteam_task_id(std::string_view teamTaskId) const {
        return fillWhere(&CCeo_List_Structures::team_task_id, teamTaskId);
    }
};

// The base and upgraded structure ids of one house scene.
class CCeo_List_Structures_Upgrades : public DAORow<CCeo_List_Structures_Upgrades> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Structures_Upgrades";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Structures_Upgrades(COLUMN, KEYED) \
    COLUMN(int, id)                                                  \
    COLUMN(DbString, scene_type)                                     \
    COLUMN(int, levelbase_computers)                                 \
    COLUMN(int, levelupdate_computers)                               \
    COLUMN(int, levelbase_hype)                                      \
    COLUMN(int, levelupdate_hype)                                    \
    COLUMN(int, levelbase_Iniciativa)                                \
    COLUMN(int, levelupdate_Iniciativa)                              \
    COLUMN(int, levelbase_night_sleep)                               \
    COLUMN(int, levelupdate_night_sleep)                             \
    COLUMN(int, levelbase_rest)                                      \
    COLUMN(int, levelupdate_rest)                                    \
    COLUMN(int, levelbase_scouting)                                  \
    COLUMN(int, levelupdate_scouting)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Structures_Upgrades)
};
using CCeo_List_Structures_UpgradesPtr = std::shared_ptr<CCeo_List_Structures_Upgrades>;

class CCeo_List_Structures_UpgradesDAO : public TableAccess<CCeo_List_Structures_Upgrades> {
  public:
    // The first row of that scene type name (exact), or none.
    RowPtr getByscene_type(std::string_view sceneType) const {
        return findFirst(&CCeo_List_Structures_Upgrades::scene_type, sceneType);
    }
};

// A structure built in the current house, keyed by its catalog id.
class CCeo_Structures : public DAORow<CCeo_Structures> {
  public:
    static constexpr const char* kTableName = "Ceo_Structures";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Structures(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                         \
    COLUMN(float, upgrade_time)                        \
    COLUMN(float, repair_time)                         \
    COLUMN(bool, is_broken)                            \
    COLUMN(int, upgrade_level)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Structures)
};
using CCeo_StructuresPtr = std::shared_ptr<CCeo_Structures>;

class CCeo_List_Team_Tasks;

// The structures of the current house. The rules work on the hub's tables; the current house
// is the scene loader's current scene.
class CCeo_StructuresDAO : public TableAccess<CCeo_Structures> {
  public:
    using TaskPtr = std::shared_ptr<CCeo_List_Team_Tasks>;

    List fillByis_broken(bool broken) const {
        return fillWhere(&CCeo_Structures::is_broken, broken);
    }

    // Builds the six base structures of the current house when none is saved yet.
    static void checkInitUpgrades();
    // Deletes every saved structure (only in a house scene with an upgrades row).
    static void ResetUpgrades();

    // The built structure of a task, or with `forceGetUpgradedLevel` its upgraded structure
    // (the built one when the kind cannot evolve here).
    static CCeo_List_StructuresPtr GetCurrentHouseStructureInfo(std::string_view teamTaskDBId,
                                                                bool forceGetUpgradedLevel);
    static CCeo_List_StructuresPtr GetCurrentHouseStructureInfo(const CCeo_List_Team_Tasks& task);
    // The saved structure of a task; a new unsaved row when there is none.
    static CCeo_StructuresPtr GetCurrentHouseStructure(const CCeo_List_Team_Tasks& task);

    // The id is one of the upgraded ids of the current house (never for id 0).
    static bool IsStructureEvolved(int structureId);
    static bool CanEvolveStructure(int structureId);
    // The level the screens show: it runs on across houses.
    static int calculeTotalStructureLevel(std::string_view teamTaskDBId);
    // From the base effect toward the upgraded one in equal steps; 1 for an id of no structure.
    static float GetStructureMultiplier(int structureId);
    static float GetStructureMultiplierIncrement(int structureId);
    // The price of the next step of the task's ladder.
    static float GetStructureUpgradePrice(std::string_view teamTaskDBId);

    static void UpgradeStructure(std::string_view teamTaskDBId);
    // Replaces the built structure by the upgraded one; nothing when the kind cannot evolve.
    static void EvolveStructure(std::string_view teamTaskDBId);
    static void RepairStructure(std::string_view teamTaskDBId);
    static void RepairAllStructures();
    // Breaks the task's structure, or with no task a random one that is not broken. No event.
    static void BreakStructure(const CCeo_List_Team_Tasks* task);
    static void BreakStructure(const TaskPtr& task) { BreakStructure(task.get()); }
    static bool IsStructureBroken(const CCeo_List_Team_Tasks& task);
    static bool isAnyStructureBroken();

    // "Structures_Upgrades/" + the icon of the catalog row; empty without one.
    static base::TSResourceEntry GetIconSprite(int structureId);
    // "House_Levels/" + the scene object of the task's built (or upgraded) structure.
    static base::TSResourceEntry GetStructurePrefab(std::string_view teamTaskDBId, bool upgraded);
    static base::TSResourceEntry GetStructurePrefab(const CCeo_List_Team_Tasks& task,
                                                    bool upgraded);
};

}  // namespace DB
