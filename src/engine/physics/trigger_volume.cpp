/*
 * Compares the colliders that overlap the object's trigger spheres now with those of the previous
 * update. update() gathers the enabled trigger spheres, lists every enabled collider of other
 * objects that overlaps at least one, and reports the differences, exits before entries. A
 * collider within two of the spheres is listed once. Disabling forgets the list without exit
 * calls, so a collider still there counts as entering at the next update.
 */
#include "engine/physics/trigger_volume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

float largestScale(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Vec3 centreOf(const Collider& collider) {
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return collider.transform().transformPoint(sphere->center);
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return collider.transform().transformPoint(box->center);
    return collider.transform().position();
}

// Only spheres have a reach; a box whose corner is in the volume but whose centre is not stays
// outside.
float reachOf(const Collider& collider) {
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return std::fabs(sphere->radius) * largestScale(collider.transform());
    return 0;
}

// Spheres that merely touch do not overlap: radii of 1 and 0.5 at a distance of 1.5 give false.
bool overlaps(const SphereCollider& volume, const Collider& other) {
    const float r = std::fabs(volume.radius) * largestScale(volume.transform());
    const Vec3 c = volume.transform().transformPoint(volume.center);
    return Vec3::distance(c, centreOf(other)) < r + reachOf(other);
}

template <class Call>
void tellListeners(GameObject& object, Call call) {
    for (Component* c : object.getComponents<Component>())
        if (auto* listener = dynamic_cast<TriggerListener*>(c)) call(*listener);
}

}  // namespace

void TriggerVolume::update() {
    std::vector<SphereCollider*> volumes;
    for (SphereCollider* s : gameObject().getComponents<SphereCollider>())
        if (s->isTrigger && s->enabled()) volumes.push_back(s);
    std::vector<Ref<Collider>> now;
    for (Collider* other : Runtime::get().findObjectsOfType<Collider>()) {
        if (&other->gameObject() == &gameObject() || !other->enabled()) continue;
        if (std::any_of(volumes.begin(), volumes.end(),
                        [other](SphereCollider* v) { return overlaps(*v, *other); }))
            now.emplace_back(other);
    }
    std::vector<Ref<Collider>> was = std::move(inside_);
    // Stored before the listeners are called, while the loops use local lists, so a listener that
    // disables this volume can clear inside_ without disturbing them.
    inside_ = now;
    for (Ref<Collider>& left : was)
        if (left && std::find(now.begin(), now.end(), left.get()) == now.end())
            tellListeners(gameObject(), [&](TriggerListener& l) { l.onTriggerExit(*left); });
    for (Ref<Collider>& entered : now)
        if (entered && std::find(was.begin(), was.end(), entered.get()) == was.end())
            tellListeners(gameObject(), [&](TriggerListener& l) { l.onTriggerEnter(*entered); });
}

void TriggerVolume::onDisable() {
    inside_.clear();
}

}  // namespace engine
