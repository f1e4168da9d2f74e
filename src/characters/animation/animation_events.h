#pragma once

// What the characters' animators tell the house: the bus event their state listeners post, the
// props those listeners place at a body anchor, and the arrival of a walk.

#include <string>
#include <utility>
#include <vector>

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/util/enum_util.h"
#include "characters/animation/animator_event.h"
#include "characters/pawn_prop_anchor.h"
#include "core/player/walking_event.h"
#include "engine/core/object.h"

namespace house {

using characters::PawnPropAnchor;

// The animator's event, its props and listener kinds live with the characters.
using characters::AnimationListenerType;
using characters::AnimatorEvent;
using characters::SpawnPoint_Prop;

// The character's walk reached its target.
using core::ReachedDestinationEvent;

}  // namespace house
