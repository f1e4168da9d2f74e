/*
 * Loads the relation tuning from the balance table and reads, draws and changes rows of the
 * player's friendships and romances. The methods are static and reach the rows through the hub
 * slot DAO::NPC_Relation; the tuning is shared static state that Reset fills. A state change
 * writes the row first and then triggers an event carrying that same row, so handlers read the new
 * state.
 */
#include "data/story/npc_relation.h"

#include <algorithm>
#include <string>

#include "base/events/event_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/story/npc_relation_events.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DB {
namespace {

// Rows 1 and 2 are the player's own characters: a crowd draw never picks them.
constexpr int kFirstDrawableId = 3;
constexpr float kAmigoStartLevel = 10;

// Must stay equal to enumName(NPCRomance::Novios), the text ChangeRomance stores; IsLover and
// GetLover compare against it.
const char* const kLover = "Novios";

}  // namespace

void CNPC_RelationDAO::Reset() {
    // A hub without balance rows has no balance table loaded.
    if (!DAO::GameBalance.holdsTable() || DAO::GameBalance->count() == 0) return;
    // holdsTable() has to be asked before any `->`, because using the slot makes an empty table.
    CGameBalanceDAO& balance = *DAO::GameBalance;
    RelationLevelIncreaseGabByTick = balance.gb_Friendship_Up_Gab.value();
    RelationLevelIncreaseDanceByTick = balance.gb_Friendship_Up_Dance.value();
    RelationLevelForConocido = balance.gb_Friendship_Treshold.value();
    RelationLevelForAmigo = 100;
    RelationLevelForSuperAmigo = 150;
    RomanceLevelIncreaseGabByTick = 0;
    RomanceLevelIncreaseDanceByTick = 0;
    RomanceLevelIncreaseByFlirt = balance.gb_Flirt_Romance_state_Up.value();
    // Both friend-call values flip the sign of their balance column: a stored -5 becomes a gain of
    // 5.
    RelationLevelIncreaseByFriendCall = -balance.gb_Meet_Friend_Friendly_Negative.value();
    RomanceLevelIncreaseByFriendCall = -balance.gb_Meet_Friend_Relacionship_Negative.value();
    RomanceLevelForEnrollados = 5;
    RomanceLevelForNovios = 100;
    RomanceLevelForSuperNovios = 150;
}

void CNPC_RelationDAO::clearForTesting() {
    // A tuning field added to the class must be added here too, or its value survives the
    // clearing.
    for (float* constant :
         {&RelationLevelIncreaseGabByTick, &RelationLevelIncreaseDanceByTick,
          &RelationLevelForConocido, &RelationLevelForAmigo, &RelationLevelForSuperAmigo,
          &RomanceLevelIncreaseGabByTick, &RomanceLevelIncreaseDanceByTick,
          &RomanceLevelIncreaseByFlirt, &RelationLevelIncreaseByFriendCall,
          &RomanceLevelIncreaseByFriendCall, &RomanceLevelForEnrollados, &RomanceLevelForNovios,
          &RomanceLevelForSuperNovios})
        *constant = 0;
}

CNPC_RelationPtr CNPC_RelationDAO::GetRelation(int npcID) {
    if (CNPC_RelationPtr row = DAO::NPC_Relation->getByid(npcID)) return row;
    auto stranger = std::make_shared<CNPC_Relation>();
    stranger->id.assignRaw(npcID);
    stranger->Relation = DbString(enumName(NPCRelation::Desconocido));
    stranger->Romance = DbString(enumName(NPCRomance::Nada));
    stranger->Auto_Spawn = 1;
    return stranger;
}

std::vector<CNPC_RelationPtr> CNPC_RelationDAO::GetRandomRelations(int number) {
    List candidates = DAO::NPC_Relation->fillByAuto_Spawn(1);
    if (number >= static_cast<int>(candidates.size())) return candidates;
    std::vector<CNPC_RelationPtr> drawn;
    // Skipped and repeated draws are not retried: with 6 candidates and `number` 4, one hit on row
    // 2 and one repeat leave 2 rows. A negative `number` gives an empty list.
    for (int draw = 0; draw < number; ++draw) {
        const CNPC_RelationPtr& row = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        if (row->id.get() < kFirstDrawableId) continue;
        if (std::find(drawn.begin(), drawn.end(), row) == drawn.end()) drawn.push_back(row);
    }
    return drawn;
}

void CNPC_RelationDAO::ChangeRelation(const CNPC_RelationPtr& rel, NPCRelation newRelation) {
    if (!rel) return;
    const std::string name = enumName(newRelation);
    rel->Relation = DbString(name);
    // The level restarts even when the state stays the same: Amigo begins at 10, the others at 0.
    rel->Relation_level = newRelation == NPCRelation::Amigo ? kAmigoStartLevel : 0;
    rel->hide_phone_contact = 0;
    engine::Log::info("ChangeRelation : " + std::to_string(rel->id.get()) + " => " + name);
    core::GameMode_EventManager::TriggerEvent(NPCRelationChangeEvent(rel));
}

void CNPC_RelationDAO::ChangeRomance(const CNPC_RelationPtr& rel, NPCRomance newRomance) {
    if (!rel) return;
    const std::string name = enumName(newRomance);
    rel->Romance = DbString(name);
    // Unlike ChangeRelation, this leaves the friendship fields and hide_phone_contact as they are.
    rel->Romance_level = 0;
    engine::Log::info("ChangeRomance : " + std::to_string(rel->id.get()) + " => " + name);
    core::GameMode_EventManager::TriggerEvent(NPCRomanceChangeEvent(rel));
}

bool CNPC_RelationDAO::IsLover(int idNPC) {
    CNPC_RelationPtr row = DAO::NPC_Relation->getByid(idNPC);
    return row && row->Romance == kLover;
}

CNPC_RelationPtr CNPC_RelationDAO::GetLover() {
    return DAO::NPC_Relation->getByRomance(DbString(kLover));
}

}  // namespace DB
