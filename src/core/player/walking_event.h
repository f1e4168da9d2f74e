#pragma once

#include "base/events/base_event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace core {

// A walk target: where the pawn is to go and how it faces on arrival.
class WalkingEvent : public BaseEvent {
  public:
    WalkingEvent() = default;
    explicit WalkingEvent(engine::Vec3 position) : DestinationPosition(position) {}
    // Aims at the clicked object's prop: a character's or a prop's approach point, else the
    // object itself; none aims at the origin.
    explicit WalkingEvent(engine::Transform* objectTransform);

    engine::Vec3 ObjectPosition;
    engine::Vec3 DestinationPosition;
    engine::Quat DestinationRotation{0, 0, 0, 0};
    // From a clicked character to its approach point; 0 otherwise.
    float Distance = 0;
    bool CanGo = false;
};

// The pawn has reached the point it was walking to.
class ReachedDestinationEvent : public BaseEvent {};

}  // namespace core
