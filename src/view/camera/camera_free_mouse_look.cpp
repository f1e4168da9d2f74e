/*
 * Adds the axis input to the camera's own transform each update, with one step value, speed times
 * frame time, scaling both the movement and the turn.
 */
#include "view/camera/camera_free_mouse_look.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input_axes.h"

namespace view {

void CameraFreeMouseLook::update() {
    using engine::InputAxes;
    // The lower limit of 0 keeps the wheel from reversing the controls; at 0 the camera neither
    // moves nor turns.
    movementSpeed = std::max(0.0f, movementSpeed + InputAxes::rawValue("Mouse ScrollWheel"));
    const float step = movementSpeed * engine::Time::unscaledDeltaTime();
    engine::Transform& own = transform();
    const engine::Quat facing = own.rotation();
    // Depth input counts a quarter as much as the other two.
    const engine::Vec3 move = facing * engine::Vec3::right() * InputAxes::rawValue("Horizontal") +
                              facing * engine::Vec3::forward() * InputAxes::rawValue("Vertical") +
                              facing * engine::Vec3::up() * (InputAxes::rawValue("Depth") * 0.25f);
    own.setPosition(own.position() + move * step);
    const engine::Vec3 angles = facing.eulerAngles();
    own.setRotation(engine::Quat::euler(angles.x - InputAxes::rawValue("Mouse Y") * step,
                                        angles.y + InputAxes::rawValue("Mouse X") * step,
                                        angles.z));
}

}  // namespace view
