#pragma once

// Bus events of the player's relations.

#include <utility>

#include "base/events/game_event.h"
#include "data/story/npc_relation.h"

namespace DB {

// A character's friendship state changed.
class NPCRelationChangeEvent : public core::GameEvent {
  public:
    explicit NPCRelationChangeEvent(CNPC_RelationPtr relation) : relation(std::move(relation)) {}
    CNPC_RelationPtr relation;
};

// A character's romance state changed.
class NPCRomanceChangeEvent : public core::GameEvent {
  public:
    explicit NPCRomanceChangeEvent(CNPC_RelationPtr relation) : relation(std::move(relation)) {}
    CNPC_RelationPtr relation;
};

}  // namespace DB
