#pragma once

// Hears the player's trash-minigame animation events and hands them to the player controller.

#include <string>

#include "engine/core/object.h"
#include "engine/world/animator.h"

namespace characters {

class AnimationEventListener : public engine::Component, public engine::AnimationEventReceiver {
  public:
    void TrashThrowInAnimationEvent();
    void TrashThrowOutAnimationEvent();

    bool receiveAnimationEvent(const std::string& operation) override;
    using engine::AnimationEventReceiver::receiveAnimationEvent;
};

}  // namespace characters
