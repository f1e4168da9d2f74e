#pragma once

#include "engine/core/math.h"

namespace core {

// Blends two rotations along the shorter way and normalises the result.
engine::Quat lerpRotation(const engine::Quat& from, const engine::Quat& to, float t);
// The rotation whose forward is the direction, upright; identity for a zero direction.
engine::Quat lookRotation(const engine::Vec3& direction);
// Only the turn about the vertical axis.
engine::Quat yawOnly(const engine::Quat& rotation);

}  // namespace core
