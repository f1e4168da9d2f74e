/*
 * Turns a clicked object into a walk target once, at construction.
 */
#include "core/player/walking_event.h"

#include "core/player/walk_ports.h"

namespace core {

WalkingEvent::WalkingEvent(engine::Transform* objectTransform) {
    if (!objectTransform) return;
    ObjectPosition = objectTransform->position();
    WalkPort::PropTarget prop = base::port<core::WalkPort>().propOf(objectTransform->gameObject());
    engine::Transform* target = objectTransform;
    if (prop.hasProp && prop.startAction) target = prop.startAction;
    DestinationPosition = target->position();
    DestinationRotation = target->rotation();
    // A character at (0, 0, 0) with its approach point at (3, 0, 4) gets Distance 5; other props
    // keep 0.
    if (prop.hasProp && prop.isCharacter && prop.startAction)
        Distance = (ObjectPosition - DestinationPosition).magnitude();
}

}  // namespace core
