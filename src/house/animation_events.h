#pragma once

// What the characters' animators tell the house: the bus event their state listeners post, the
// props those listeners place at a body anchor, and the arrival of a walk.

#include <string>
#include <utility>
#include <vector>

#include "characters/pawn_prop_anchor.h"
#include "core/events/game_event.h"
#include "core/player/walking_event.h"
#include "core/state/base_event.h"
#include "core/util/enum_util.h"
#include "engine/core/object.h"

namespace house {

using characters::PawnPropAnchor;

// A prop an animation places at a body hook: the prefab to build there.
struct SpawnPoint_Prop {
    std::string prefab;
    PawnPropAnchor pawnAnchor = PawnPropAnchor::None;
};

// The kinds of animator-state listener that post AnimatorEvent.
VANTARO_ENUM(AnimationListenerType, int, AnimationListenerBase = 0, AnimationListenerIdle = 1,
             AnimationListenerStateIn = 2, AnimationListenerFinishExit = 3,
             AnimationListenerMoodBreak = 4, AnimationListenerPCSitDown = 5,
             AnimationListenerSpawner = 6, AnimationListenerDespawner = 7);

// An animator entered or left a listened state.
class AnimatorEvent : public core::GameEvent {
  public:
    VANTARO_NESTED_ENUM(AnimatorEventType, int, ENTER = 0, EXIT = 1, UPDATE = 2);

    AnimatorEvent(AnimatorEventType animatorEventType, engine::Component* animator,
                  AnimationListenerType listenerType,
                  std::vector<SpawnPoint_Prop> spawnPointProps = {}, std::string stateName = {},
                  int layerIndex = 0)
        : animatorEventType(animatorEventType),
          animator(animator),
          listenerType(listenerType),
          spawnPointProps(std::move(spawnPointProps)),
          stateName(std::move(stateName)),
          layerIndex(layerIndex) {}

    AnimatorEventType animatorEventType;
    // The animator whose state was entered or left; the character sits on its object or below.
    engine::Component* animator;
    AnimationListenerType listenerType;
    std::vector<SpawnPoint_Prop> spawnPointProps;
    std::string stateName;
    int layerIndex;
};

// The character's walk reached its target.
using core::ReachedDestinationEvent;

}  // namespace house
