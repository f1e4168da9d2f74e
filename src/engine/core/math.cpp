/*
 * Converts between quaternions and angles in degrees: euler() chains three axis turns and
 * eulerAngles() recovers them.
 */
#include "engine/core/math.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here, while 450 is already
    // 90.
    if (d < 0) d += 360.0f;
    return d;
}
}  // namespace

Quat Quat::angleAxis(float degrees, const Vec3& axis) {
    Vec3 n = axis.normalized();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) *
           angleAxis(zDeg, Vec3::forward());
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): Y * X * Z order.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
    float ex = std::asin(sinX);
    float ey, ez;
    // Within about 0.8 degrees of X = ±90, Y and Z turn about the same line and cannot be told
    // apart, so Y takes the whole turn and Z is 0.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

}  // namespace engine
