/*
 * Blends and builds rotations with plain quaternion and angle arithmetic; the functions share no
 * state, and angles are in degrees.
 */
#include "characters/pawn/pawn_rotation_math.h"

#include <algorithm>
#include <cmath>

namespace core {

engine::Quat lerpRotation(const engine::Quat& from, const engine::Quat& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negative are the same turn, so a negative dot flips the target to keep
    // the blend on the shorter arc.
    float sign = dot < 0 ? -1.0f : 1.0f;
    engine::Quat q{from.x + (to.x * sign - from.x) * t, from.y + (to.y * sign - from.y) * t,
                   from.z + (to.z * sign - from.z) * t, from.w + (to.w * sign - from.w) * t};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (n <= 0) return to;
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

engine::Quat lookRotation(const engine::Vec3& direction) {
    float flat = std::hypot(direction.x, direction.z);
    if (flat <= 0 && std::fabs(direction.y) <= 0) return engine::Quat::identity();
    constexpr float kDegrees = 57.29577951308232f;
    float yaw = std::atan2(direction.x, direction.z) * kDegrees;
    // Looking up is a negative pitch: direction (0, 1, 1) gives atan2(-1, 1), so -45 degrees.
    float pitch = std::atan2(-direction.y, flat) * kDegrees;
    return engine::Quat::euler(pitch, yaw, 0);
}

engine::Quat yawOnly(const engine::Quat& rotation) {
    return engine::Quat::euler(0, rotation.eulerAngles().y, 0);
}

}  // namespace core
