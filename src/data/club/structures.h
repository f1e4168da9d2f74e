#pragma once

#include <memory>
#include <string_view>

#include "assets/ts_resources.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One house structure of the catalog: its task, level, effect and prices.
class CCeo_List_Structures : public DAORow<CCeo_List_Structures> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Structures";
    int id = 0;
    DbString team_task_id;
    DbString locale;
    int level = 0;
    DbString prefab_path;
    DbString icon_path;
    float effect = 0;
    int price = 0;
    int repair_price = 0;

    static const ColumnList<CCeo_List_Structures>& columns() {
        static const ColumnList<CCeo_List_Structures> list{
            {"id", &CCeo_List_Structures::id},
            {"team_task_id", &CCeo_List_Structures::team_task_id},
            {"locale", &CCeo_List_Structures::locale},
            {"level", &CCeo_List_Structures::level},
            {"prefab_path", &CCeo_List_Structures::prefab_path},
            {"icon_path", &CCeo_List_Structures::icon_path},
            {"effect", &CCeo_List_Structures::effect},
            {"price", &CCeo_List_Structures::price},
            {"repair_price", &CCeo_List_Structures::repair_price}};
        return list;
    }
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
    int id = 0;
    DbString scene_type;
    int levelbase_computers = 0;
    int levelupdate_computers = 0;
    int levelbase_hype = 0;
    int levelupdate_hype = 0;
    int levelbase_Iniciativa = 0;
    int levelupdate_Iniciativa = 0;
    int levelbase_night_sleep = 0;
    int levelupdate_night_sleep = 0;
    int levelbase_rest = 0;
    int levelupdate_rest = 0;
    int levelbase_scouting = 0;
    int levelupdate_scouting = 0;

    static const ColumnList<CCeo_List_Structures_Upgrades>& columns() {
        static const ColumnList<CCeo_List_Structures_Upgrades> list{
            {"id", &CCeo_List_Structures_Upgrades::id},
            {"scene_type", &CCeo_List_Structures_Upgrades::scene_type},
            {"levelbase_computers", &CCeo_List_Structures_Upgrades::levelbase_computers},
            {"levelupdate_computers", &CCeo_List_Structures_Upgrades::levelupdate_computers},
            {"levelbase_hype", &CCeo_List_Structures_Upgrades::levelbase_hype},
            {"levelupdate_hype", &CCeo_List_Structures_Upgrades::levelupdate_hype},
            {"levelbase_Iniciativa", &CCeo_List_Structures_Upgrades::levelbase_Iniciativa},
            {"levelupdate_Iniciativa", &CCeo_List_Structures_Upgrades::levelupdate_Iniciativa},
            {"levelbase_night_sleep", &CCeo_List_Structures_Upgrades::levelbase_night_sleep},
            {"levelupdate_night_sleep", &CCeo_List_Structures_Upgrades::levelupdate_night_sleep},
            {"levelbase_rest", &CCeo_List_Structures_Upgrades::levelbase_rest},
            {"levelupdate_rest", &CCeo_List_Structures_Upgrades::levelupdate_rest},
            {"levelbase_scouting", &CCeo_List_Structures_Upgrades::levelbase_scouting},
            {"levelupdate_scouting", &CCeo_List_Structures_Upgrades::levelupdate_scouting}};
        return list;
    }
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
    SetOnceId<int> id;
    float upgrade_time = 0;
    float repair_time = 0;
    bool is_broken = false;
    int upgrade_level = 0;

    static const ColumnList<CCeo_Structures>& columns() {
        static const ColumnList<CCeo_Structures> list{
            {"id", &CCeo_Structures::id},
            {"upgrade_time", &CCeo_Structures::upgrade_time},
            {"repair_time", &CCeo_Structures::repair_time},
            {"is_broken", &CCeo_Structures::is_broken},
            {"upgrade_level", &CCeo_Structures::upgrade_level}};
        return list;
    }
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
    static TSResourceEntry GetIconSprite(int structureId);
    // "House_Levels/" + the scene object of the task's built (or upgraded) structure.
    static TSResourceEntry GetStructurePrefab(std::string_view teamTaskDBId, bool upgraded);
    static TSResourceEntry GetStructurePrefab(const CCeo_List_Team_Tasks& task, bool upgraded);
};

}  // namespace DB
