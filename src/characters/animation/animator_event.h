#pragma once

// What a character's animator tells the game: the bus event its state listeners post, the props
// those listeners place at a body anchor, and the field-less events of the animations.

#include <string>
#include <utility>
#include <vector>

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/util/enum_util.h"
#include "characters/pawn_prop_anchor.h"
#include "engine/core/object.h"
#include "engine/world/animator_controller.h"

namespace characters {

// A prop an animation places at a body hook: the prefab to build there.
struct SpawnPoint_Prop {
    std::string prefab;
    PawnPropAnchor pawnAnchor = PawnPropAnchor::None;
};

// A prop the spawner places at an anchor of the player (id below 2) or of that character.
struct SpawnPropDefinition {
    int CharacterId = 0;
    PawnPropAnchor anchorType = PawnPropAnchor::None;
    std::string propPrefab;
};

// The kinds of animator-state listener that post AnimatorEvent.
VANTARO_ENUM(AnimationListenerType, int, AnimationListenerBase = 0, AnimationListenerIdle = 1,
             AnimationListenerStateIn = 2, AnimationListenerFinishExit = 3,
             AnimationListenerMoodBreak = 4, AnimationListenerPCSitDown = 5,
             AnimationListenerSpawner = 6, AnimationListenerDespawner = 7, AnimationListenerEat = 8,
             AnimationListenerServeDrink = 9, AnimationListenerCleanRoomTrash = 10,
             AnimationListenerKissAttack = 11, AnimationListenerMatchAttackOut = 12,
             AnimationListenerNightSleep = 13, AnimationListenerPCFallSleep = 14,
             AnimationListenerPCIdle = 15, AnimationListenerPlayMatch = 16,
             AnimationListenerServedDrinkOut = 17, AnimationListenerTrashTrowShort = 18);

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
    // The state as the animator gave it at that moment.
    engine::AnimatorStateInfo stateInfo;
};

// The player's trash throw reached the bin, or left the hand.
class TrashOutMinigameTrashThrownInEvent : public core::BaseEvent {};
class TrashOutMinigameTrashThrownOutEvent : public core::BaseEvent {};

// The player's hand closed on a prop, or let it go.
class PlayerGrabPropAnimationEvent : public core::GameEvent {};
class PlayerReleasePropAnimationEvent : public core::GameEvent {};

}  // namespace characters
