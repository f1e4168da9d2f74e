/*
 * Value types for vector and rotation arithmetic, inline except for the angle conversions. A Quat
 * multiplies another Quat to chain turns and a Vec3 to rotate it, the latter through Vec3's cross
 * product. Equality compares components exactly, without a tolerance, so computed results rarely
 * suit it.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3& o) const = default;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float m = magnitude();
        // A vector too short to have a reliable direction gives zero instead of a division by
        // almost nothing, so callers must expect a zero result.
        return m > 1e-5f ? *this / m : Vec3{};
    }
    static float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vec3 cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    static Vec3 scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quat& o) const = default;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }

    // The right-hand rotation acts first: (a * b) * v turns v by b, then by a. Swapping the
    // operands generally gives another rotation.
    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Expects a unit quaternion; another length distorts the result. For 90 degrees about up and v
    // = (0, 0, 1), t is about (1.41, 0, 0), t * w adds (1, 0, 0) and the last cross product adds
    // (0, 0, -1), giving (1, 0, 0).
    Vec3 operator*(const Vec3& v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    Quat inverse() const {
        // Dividing by the squared length also inverts quaternions that are not unit length: w = 2
        // alone gives w = 0.5.
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0) return identity();
        return {-x / n, -y / n, -z / n, w / n};
    }

    // Rotation from Euler angles in degrees (applied Z, then X, then Y).
    static Quat euler(float xDeg, float yDeg, float zDeg);
    // The axis may have any length that normalized() accepts.
    static Quat angleAxis(float degrees, const Vec3& axis);
    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
};

}  // namespace engine
