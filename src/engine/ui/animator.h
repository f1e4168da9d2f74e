#pragma once

#include "engine/world/animator.h"

namespace engine::ui {

// The screens use the world's animator.
using engine::AnimationEventReceiver;
using engine::Animator;

}  // namespace engine::ui
