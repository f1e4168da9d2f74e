/*
 * Manages the structures of the club's house, from first creation through levels, evolution,
 * damage and repair to effects, prices and icons. Three tables work together: the upgrades row of
 * the current scene names a base and an upgraded structure id for each of six kinds, the catalog
 * describes each id, and the saved table holds what is built. Callers mostly name a kind by its
 * team task, and builtOf turns that into the saved row and its catalog row. Changes trigger events
 * so that listeners can refresh, and levelling and evolving also give manager experience.
 */
#include "data/club/structures.h"

#include <array>
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "data/club/balance.h"
#include "data/club/current_house.h"
#include "data/club/experience.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "data/hub/dao.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using core::GameMode_EventManager;
using house::CEOStructureChangeStateEvent;
using house::CEOStructureLevelUpEvent;

namespace DB {
namespace {

// One structure kind: its task and its pair of columns of the upgrades row.
struct Kind {
    // Must equal the team_task_id used in the structure catalog, since the same text is compared
    // here and searched there.
    const char* task;
    int CCeo_List_Structures_Upgrades::*base;
    // The column holds 0 when the kind has no upgrade in this scene.
    int CCeo_List_Structures_Upgrades::*upgraded;
};

// In the order computers, hype, initiative, night sleep, rest, scouting.
constexpr std::array<Kind, 6> kKinds{{
    {"team_communication", &CCeo_List_Structures_Upgrades::levelbase_computers,
     &CCeo_List_Structures_Upgrades::levelupdate_computers},
    {"team_marketing", &CCeo_List_Structures_Upgrades::levelbase_hype,
     &CCeo_List_Structures_Upgrades::levelupdate_hype},
    {"team_analisys", &CCeo_List_Structures_Upgrades::levelbase_Iniciativa,
     &CCeo_List_Structures_Upgrades::levelupdate_Iniciativa},
    {"team_sleep", &CCeo_List_Structures_Upgrades::levelbase_night_sleep,
     &CCeo_List_Structures_Upgrades::levelupdate_night_sleep},
    {"team_rest", &CCeo_List_Structures_Upgrades::levelbase_rest,
     &CCeo_List_Structures_Upgrades::levelupdate_rest},
    {"team_scouting", &CCeo_List_Structures_Upgrades::levelbase_scouting,
     &CCeo_List_Structures_Upgrades::levelupdate_scouting},
}};

// Depends on the scene that is active at the moment of the call. The result can be null, and each
// caller decides what that means for it.
CCeo_List_Structures_UpgradesPtr currentUpgrades() {
    return DAO::Ceo_List_Structures_Upgrades->getByscene_type(
        base::port<DB::SessionPort>().ActualSceneName());
}

// gb_upgrade_levels_amount (N).
float levelsAmount() {
    return DAO::Ceo_GameBalance->gb_upgrade_levels_amount.value();
}

float gameTime() {
    return base::port<DB::ClockPort>().GetTime();
}

CCeo_List_Team_TasksPtr taskRow(std::string_view id) {
    return DAO::Ceo_List_Team_Tasks->getByid(DbString(id));
}

CCeo_List_StructuresPtr catalogRow(int id) {
    return DAO::Ceo_List_Structures->getByid(id);
}

// Saved rows carry the catalog's structure id as their own id, so one id reads both the
// description here in the catalog and the built state.
CCeo_StructuresPtr savedRow(int id) {
    return DAO::Ceo_Structures->getByid(id);
}

// The first saved row (map order) that is a catalog structure of the task, with its catalog row.
std::pair<CCeo_StructuresPtr, CCeo_List_StructuresPtr> builtOf(std::string_view taskId) {
    // The outer loop runs over the saved rows, so it is the table's order and not the catalog's
    // that decides if two structures of one task are saved. With no match both pointers are null.
    auto catalog = DAO::Ceo_List_Structures->fillByteam_task_id(taskId);
    for (const auto& saved : DAO::Ceo_Structures->datos)
        for (const auto& structure : catalog)
            if (structure->id == saved->id.get()) return {saved, structure};
    return {};
}

// Takes a pointer to the experience table's member, so callers choose the award by name. Without a
// club team nothing is given.
void award(const CCeo_List_Ceo_ExperienceDAO::Named CCeo_List_Ceo_ExperienceDAO::*row) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    if (!team) return;
    team->AddCEOExperience((*DAO::Ceo_List_Ceo_Experience).*row);
}

// N as a whole number for counting steps: 4.7 becomes 4. The multiplier methods use the float
// itself, so the two agree only while the balance value is whole.
int truncatedLevels() {
    return static_cast<int>(levelsAmount());
}

}  // namespace

// Fills the table only when it is completely empty, which makes repeated calls harmless to
// existing progress. It needs an upgrades row for the active scene and otherwise leaves the table
// empty.
void CCeo_StructuresDAO::checkInitUpgrades() {
    auto upgrades = currentUpgrades();
    if (!upgrades || DAO::Ceo_Structures->count() > 0) return;
    // Saved in the order computers, hype, initiative, night sleep, rest, scouting.
    for (const auto& kind : kKinds) {
        auto row = std::make_shared<CCeo_Structures>();
        row->id = (*upgrades).*kind.base;
        DAO::Ceo_Structures->save(row, true);
    }
}

// Leaves the table empty, which is the state in which checkInitUpgrades builds the base structures
// again. In a scene without an upgrades row nothing is deleted.
void CCeo_StructuresDAO::ResetUpgrades() {
    if (!currentUpgrades()) return;
    auto snapshot = DAO::Ceo_Structures->fill();
    for (const auto& row : *snapshot)
        DAO::Ceo_Structures->Delete(row);
}

CCeo_List_StructuresPtr CCeo_StructuresDAO::GetCurrentHouseStructureInfo(
    std::string_view teamTaskDBId, bool forceGetUpgradedLevel) {
    if (forceGetUpgradedLevel) {
        if (auto upgrades = currentUpgrades())
            for (const auto& kind : kKinds)
                if (teamTaskDBId == kind.task) {
                    // When the upgraded id has no catalog row, the search ends and the built
                    // structure is returned below. Callers therefore can't take a result as proof
                    // that an upgrade exists; EvolveStructure compares the ids for this reason.
                    if (auto upgraded = catalogRow((*upgrades).*kind.upgraded)) return upgraded;
                    break;
                }
    }
    return builtOf(teamTaskDBId).second;
}

CCeo_List_StructuresPtr CCeo_StructuresDAO::GetCurrentHouseStructureInfo(
    const CCeo_List_Team_Tasks& task) {
    return GetCurrentHouseStructureInfo(task.id.str(), false);
}

CCeo_StructuresPtr CCeo_StructuresDAO::GetCurrentHouseStructure(const CCeo_List_Team_Tasks& task) {
    if (auto saved = builtOf(task.id.str()).first) return saved;
    // Never null, so callers can read it directly. This stand-alone object is not saved, and
    // changes made to it reach no table row.
    return std::make_shared<CCeo_Structures>();
}

bool CCeo_StructuresDAO::IsStructureEvolved(int structureId) {
    auto upgrades = currentUpgrades();
    // Id 0 is refused because 0 in an upgraded column means no upgrade, and it would otherwise
    // match such a kind.
    if (!upgrades || structureId == 0) return false;
    for (const auto& kind : kKinds)
        if ((*upgrades).*kind.upgraded == structureId) return true;
    return false;
}

// False only for a base structure whose upgraded column is 0. Ids that are no base here, including
// evolved ones, give true, as does a scene without an upgrades row.
bool CCeo_StructuresDAO::CanEvolveStructure(int structureId) {
    auto upgrades = currentUpgrades();
    if (!upgrades) return true;
    for (const auto& kind : kKinds)
        if ((*upgrades).*kind.base == structureId && (*upgrades).*kind.upgraded == 0) return false;
    return true;
}

int CCeo_StructuresDAO::calculeTotalStructureLevel(std::string_view teamTaskDBId) {
    auto task = taskRow(teamTaskDBId);
    auto structure = task ? GetCurrentHouseStructure(*task) : std::make_shared<CCeo_Structures>();
    int evolved = IsStructureEvolved(structure->id.get()) ? 1 : 0;
    int n = truncatedLevels();
    // Each house above house 2 and the evolution itself count as N + 1 levels. With N = 4, an
    // evolved structure at level 2 in house 3 gives 2 + (3 - 2 + 1) * 5 = 12, and an unevolved one
    // at level 3 in house 2 gives 3.
    return structure->upgrade_level + (currentHouseId() - 2 + evolved) * (n + 1);
}

float CCeo_StructuresDAO::GetStructureMultiplier(int structureId) {
    auto base = catalogRow(structureId);
    if (!base) return 1.0f;
    if (!CanEvolveStructure(structureId)) return base->effect;
    auto upgraded = GetCurrentHouseStructureInfo(base->team_task_id.str(), true);
    auto saved = savedRow(structureId);
    float target = upgraded ? upgraded->effect : base->effect;
    int level = saved ? saved->upgrade_level : 0;
    // Moves from the base effect towards the upgraded one in N + 1 equal steps. With effects 1.0
    // and 1.5, N = 4 and level 2 this is 1.0 + 0.5 / 5 * 2 = 1.2. Level 4 reaches 1.4, and the
    // last step comes from evolving. If the target is the structure itself, the difference is 0
    // and the level adds nothing.
    return base->effect +
           (target - base->effect) / (levelsAmount() + 1.0f) * static_cast<float>(level);
}

float CCeo_StructuresDAO::GetStructureMultiplierIncrement(int structureId) {
    auto base = catalogRow(structureId);
    if (!base || !CanEvolveStructure(structureId)) return 0.0f;
    auto upgraded = GetCurrentHouseStructureInfo(base->team_task_id.str(), true);
    float target = upgraded ? upgraded->effect : base->effect;
    float difference = target - base->effect;
    float steps = levelsAmount();
    engine::Log::info("INCREMENT: " + formatfloat(difference) + "   steps: " + formatfloat(steps) +
                      "    structure: " + formatfloat(base->effect) + "  upgraded " +
                      formatfloat(target));
    // The gain of a single level, using the same step as GetStructureMultiplier: effects 1.0 and
    // 1.5 with N = 4 give 0.1. Change both formulas together, or the announced gain will differ
    // from the real one.
    return difference / (steps + 1.0f);
}

float CCeo_StructuresDAO::GetStructureUpgradePrice(std::string_view teamTaskDBId) {
    auto upgraded = GetCurrentHouseStructureInfo(teamTaskDBId, true);
    auto built = GetCurrentHouseStructureInfo(teamTaskDBId, false);
    if (!upgraded) return 0.0f;
    auto saved = built ? savedRow(built->id) : nullptr;
    int n = truncatedLevels();
    int steps = 0;  // 1 + 2 + ... + (n + 1)
    for (int k = 1; k <= n + 1; ++k)
        steps += k;
    float price = static_cast<float>(upgraded->price);
    // Reached only when N is negative, and keeps the division below from dividing by 0.
    if (steps < 1) return price;
    int level = saved ? saved->upgrade_level : 0;
    // Splits the upgraded structure's price into rising shares. With price 1500 and N = 4 there
    // are 15 shares: level 0 pays 100, level 1 pays 200 and level 4 pays 500, together exactly
    // 1500. A structure without a saved row is priced as level 0.
    return price / static_cast<float>(steps) * static_cast<float>(level + 1);
}

// Checks neither the price nor the highest level, so both are up to the caller. A kind that isn't
// built is ignored, with no experience and no event.
void CCeo_StructuresDAO::UpgradeStructure(std::string_view teamTaskDBId) {
    auto built = GetCurrentHouseStructureInfo(teamTaskDBId, false);
    auto saved = built ? savedRow(built->id) : nullptr;
    if (!saved) return;
    saved->upgrade_level += 1;
    award(&CCeo_List_Ceo_ExperienceDAO::upgrade_house_structure);
    // Triggered after the level has been raised, so that listeners reading it see the new value.
    GameMode_EventManager::TriggerEvent(CEOStructureLevelUpEvent(taskRow(teamTaskDBId)));
}

void CCeo_StructuresDAO::EvolveStructure(std::string_view teamTaskDBId) {
    auto built = GetCurrentHouseStructureInfo(teamTaskDBId, false);
    auto upgraded = GetCurrentHouseStructureInfo(teamTaskDBId, true);
    // A kind that cannot evolve here gives back the built structure: keep it as it is.
    if (!built || !upgraded || upgraded->id == built->id) return;
    // Evolving replaces the row, because the id names the structure. The old level is not carried
    // over; the new row starts with the default level.
    if (auto old = savedRow(built->id)) DAO::Ceo_Structures->Delete(old);
    auto row = std::make_shared<CCeo_Structures>();
    row->id = upgraded->id;
    float now = gameTime();
    row->upgrade_time = now;
    row->repair_time = now;
    // Saved before the event, so that its listeners find the new structure.
    DAO::Ceo_Structures->save(row, true);
    auto task = taskRow(teamTaskDBId);
    // The third flag marks the evolution here, while RepairStructure sets the second one instead.
    GameMode_EventManager::TriggerEvent(CEOStructureChangeStateEvent(false, false, true, task));
    GameMode_EventManager::TriggerEvent(CEOStructureLevelUpEvent(task));
    GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::ZONE_DAMAGE, -1));
    award(&CCeo_List_Ceo_ExperienceDAO::structure_improve);

    // The rest concerns only house 5, where the challenge needs all six kinds built and evolved.
    // The row saved above already counts, so evolving the last kind completes it; the first kind
    // that falls short ends the method.
    if (currentHouseId() != 5) return;
    for (const char* taskId : {"team_sleep", "team_marketing", "team_communication",
                               "team_analisys", "team_rest", "team_scouting"}) {
        auto saved = builtOf(taskId).first;
        if (!saved || !IsStructureEvolved(saved->id.get())) return;
    }
    if (!base::port<DB::SessionPort>().CompleteChallenge(
            DAO::List_Challenges_Marvek->ACH_FULL_EQUIP, true))
        engine::Log::warning("No club challenges to complete ACH_FULL_EQUIP");
}

void CCeo_StructuresDAO::RepairStructure(std::string_view teamTaskDBId) {
    auto saved = builtOf(teamTaskDBId).first;
    // An intact structure is skipped, so its repair_time stays as it is and listeners get no
    // needless events.
    if (!saved || !saved->is_broken) return;
    saved->is_broken = false;
    saved->repair_time = gameTime();
    GameMode_EventManager::TriggerEvent(
        CEOStructureChangeStateEvent(false, true, false, taskRow(teamTaskDBId)));
    GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::ZONE_DAMAGE, -1));
}

// Kinds are repaired one by one, and each broken one triggers its own two events.
void CCeo_StructuresDAO::RepairAllStructures() {
    for (const char* taskId : {"team_rest", "team_analisys", "team_communication", "team_scouting",
                               "team_sleep", "team_marketing"})
        RepairStructure(taskId);
}

// With a task, that kind's structure breaks; with null, a random intact one does. Unlike a repair,
// this triggers no event, so a caller that needs listeners to react has to tell them.
void CCeo_StructuresDAO::BreakStructure(const CCeo_List_Team_Tasks* task) {
    if (task) {
        GetCurrentHouseStructure(*task)->is_broken = true;
        return;
    }
    auto intact = DAO::Ceo_Structures->fillByis_broken(false);
    if (intact.empty()) return;
    // The index must stay below the number of intact rows, for example 0 to 2 for three rows. The
    // return above keeps an empty list from getting here.
    int at = engine::Random::Range(0, static_cast<int>(intact.size()));
    intact[static_cast<size_t>(at)]->is_broken = true;
}

bool CCeo_StructuresDAO::IsStructureBroken(const CCeo_List_Team_Tasks& task) {
    return GetCurrentHouseStructure(task)->is_broken;
}

// Looks at every saved row, whatever its task, while IsStructureBroken asks about the one
// structure that builtOf finds.
bool CCeo_StructuresDAO::isAnyStructureBroken() {
    return DAO::Ceo_Structures->findFirst(&CCeo_Structures::is_broken, true) != nullptr;
}

// An id missing from the catalog gives an empty entry instead of a path.
base::TSResourceEntry CCeo_StructuresDAO::GetIconSprite(int structureId) {
    auto row = catalogRow(structureId);
    return row ? base::TSResourceEntry{"Structures_Upgrades/" + row->icon_path.str()}
               : base::TSResourceEntry{};
}

// Asking for the upgraded prefab gives the built one's when the kind has no upgrade, and an empty
// entry when nothing is built either.
base::TSResourceEntry CCeo_StructuresDAO::GetStructurePrefab(std::string_view teamTaskDBId,
                                                             bool upgraded) {
    auto row = GetCurrentHouseStructureInfo(teamTaskDBId, upgraded);
    return row ? base::TSResourceEntry{"House_Levels/" + row->prefab_path.str()}
               : base::TSResourceEntry{};
}

base::TSResourceEntry CCeo_StructuresDAO::GetStructurePrefab(const CCeo_List_Team_Tasks& task,
                                                             bool upgraded) {
    return GetStructurePrefab(task.id.str(), upgraded);
}

}  // namespace DB
