/*
 * Casts rays against boxes and spheres and picks the closest hit among the scene's colliders. Both
 * shapes normalise the ray's direction, so distances are in world units whatever its length.
 * Physics::Raycast filters the colliders, asks the rest in turn and keeps the nearest answer; its
 * list of colliders is shared by all calls.
 */
#include "engine/physics/collider.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/contents_version.h"
#include "engine/core/glm_convert.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

// An infinite or NaN distance is refused, so a caller that wants a very long ray has to pass a
// large finite number.
bool usable(const Ray& ray, float maxDistance) {
    return std::isfinite(maxDistance) && maxDistance > 0 && ray.direction.magnitude() > 0;
}

}  // namespace

std::optional<RaycastHit> BoxCollider::raycast(const Ray& ray, float maxDistance) {
    if (!usable(ray, maxDistance)) return std::nullopt;
    const Transform& t = transform();
    const Vec3 direction = ray.direction.normalized();
    // In local space the ray keeps its parameter: t there is the world distance.
    const glm::vec3 origin = toGlm(t.inverseTransformPoint(ray.origin) - center);
    // Left unnormalised, as its length carries the object's scale: on an object scaled by 2, one
    // world unit is a step of 0.5 here.
    const glm::vec3 step = toGlm(t.inverseTransformPoint(ray.origin + direction)) -
                           toGlm(t.inverseTransformPoint(ray.origin));
    const glm::vec3 half = glm::abs(toGlm(size)) * 0.5f;
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to these two faces, so this axis can only rule the hit out, and
        // the division by a near-zero step is avoided.
        if (std::fabs(step[axis]) < 1e-12f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / step[axis];
        float t1 = (half[axis] - origin[axis]) / step[axis];
        if (t0 > t1) std::swap(t0, t1);
        // near is the latest entry and far the earliest exit over the axes so far. Entries at 2
        // and 5 with exits at 8 and 6 give near 5 and far 6: a hit, on a face of the second axis.
        if (t0 > near) {
            near = t0;
            nearAxis = axis;
        }
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    // A negative near means that the ray starts inside the box or has the box behind it.
    if (nearAxis < 0 || near < 0 || near > maxDistance) return std::nullopt;
    glm::vec3 localNormal(0);
    // The face that is hit looks against the ray: moving towards +x, it enters at the -x face.
    localNormal[nearAxis] = step[nearAxis] > 0 ? -1.0f : 1.0f;
    RaycastHit hit;
    hit.collider = this;
    hit.distance = near;
    hit.point = ray.origin + direction * near;
    hit.normal = (t.rotation() * fromGlm(localNormal)).normalized();
    return hit;
}

std::optional<RaycastHit> SphereCollider::raycast(const Ray& ray, float maxDistance) {
    if (!usable(ray, maxDistance)) return std::nullopt;
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const float r =
        std::fabs(radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const glm::vec3 c = toGlm(t.transformPoint(center));
    const glm::vec3 o = toGlm(ray.origin);
    const glm::vec3 d = toGlm(ray.direction.normalized());
    const glm::vec3 oc = o - c;
    // With a unit direction the nearer root is -b - sqrt(b * b - cc). A sphere of radius 1 centred
    // 5 ahead gives b = -5, cc = 24, disc = 1 and a distance of 4.
    const float b = glm::dot(oc, d);
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0) return std::nullopt;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    const float distance = -b - std::sqrt(disc);
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.collider = this;
    hit.distance = distance;
    hit.point = fromGlm(o + d * distance);
    hit.normal = fromGlm(glm::normalize(o + d * distance - c));
    return hit;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    // The colliders are found again only once objects or components have changed: the hover
    // and the clicks cast rays every frame over a house of thousands of objects.
    static std::vector<Collider*> colliders;
    static std::uint64_t foundAt = 0;
    // The list holds plain pointers, so whatever adds or destroys a collider must also change
    // contentsVersion().
    if (foundAt != contentsVersion()) {
        colliders = Runtime::get().findObjectsOfType<Collider>();
        foundAt = contentsVersion();
    }
    std::optional<RaycastHit> closest;
    for (Collider* collider : colliders) {
        if (collider->isTrigger || !(layerMask & layerBit(collider->gameObject().layer))) continue;
        auto hit = collider->raycast(ray, maxDistance);
        // Strictly nearer, so of two hits at the same distance the first one found stays.
        if (hit && (!closest || hit->distance < closest->distance)) closest = hit;
    }
    return closest;
}

}  // namespace engine
