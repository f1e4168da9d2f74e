#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/world/camera.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// A shape on an object that rays can hit; it follows its object's transform. A ray that starts
// inside the shape does not hit it.
class Collider : public Component {
  public:
    // A trigger reports what enters and leaves it (TriggerVolume) and rays pass through it.
    bool isTrigger = false;
    // The first hit along the ray within `maxDistance`, or none.
    virtual std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) = 0;
};

// A box of `size` about `center`, in the object's local space.
class BoxCollider : public Collider {
  public:
    Vec3 center;
    Vec3 size = Vec3::one();
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) override;
};

// A sphere of `radius` about `center`, in the object's local space; the radius grows with the
// largest scale of the object.
class SphereCollider : public Collider {
  public:
    Vec3 center;
    float radius = 0.5f;
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) override;
};

class Physics {
  public:
    static constexpr int kAllLayers = -1;
    // The closest hit within `maxDistance` among the enabled colliders (not triggers) of active
    // objects whose layer is in `layerMask`, or none.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             int layerMask = kAllLayers);
    // The mask of one layer (0 to 31); 0 for any other number.
    static int layerBit(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }
};

}  // namespace engine
