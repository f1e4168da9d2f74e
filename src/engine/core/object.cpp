/*
 * Implements the transform tree, object lookup and the calls through which components and objects
 * reach the Runtime. A Transform stores only local placement; world values are worked out through
 * the chain of parents on each call, so a moved parent needs no update of its children. Creation,
 * re-parenting, activation and destruction are handed to the Runtime, whose ordered object list
 * also serves the lookups.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

// A free function, because GameObject's templates in the header need this flag before Component is
// defined there.
bool componentDestroyed(const Component* component) {
    return component->destroyed_;
}

Object::~Object() {
    // Weak handles share ownership of the token, so they can still read it after the object's
    // memory is gone.
    life_->alive = false;
}

// --- Transform ---

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // A parent from below this transform would close a loop, and every walk up the parents, such
    // as root(), would never end.
    if (parent && parent->isChildOf(*this)) return;
    // The world placement depends on the parent, so it has to be read before the change.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Runtime::get().reparent(*this, parent);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Divides the new parent's scale out again: world scale 2 under a parent of 4 gives local
        // 0.5. On an axis where the parent's scale is 0 no local value could restore it, so 0 is
        // used.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                      ps.z != 0 ? worldScale.z / ps.z : 0};
    }
}

Transform* Transform::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    // Each step of the path matches direct children only. If two children share a name and the
    // first lacks the rest of the path, the next one is tried.
    for (auto* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string::npos) return c;
        if (auto* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

size_t Transform::siblingCount() const {
    if (parent_) return parent_->children_.size();
    if (!owner_.scene()) return 1;
    return owner_.scene()->rootGameObjects().size();
}

int Transform::siblingIndex() const {
    // Roots have no parent list to search, so they report 0, and setSiblingIndex() leaves them
    // where they are.
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Taken out first, so the index counts places among the remaining siblings: moving A to 2 in
    // A, B, C gives B, C, A. The clamp then turns an index that is too large into the last place.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Vec3 Transform::position() const {
    return transformPoint(Vec3::zero());
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    // Scale, rotation and translation apply in this order, then the parent's: local (1, 0, 0) with
    // scale 2 and position (5, 0, 0), unrotated, gives (7, 0, 0).
    Vec3 p = localRotation * Vec3::scale(local, localScale) + localPosition;
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    // Undoes transformPoint() from the outside in: ancestors first, then translation, rotation and
    // scale. An axis scaled to 0 has lost its value and gives 0.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 q = localRotation.inverse() * (p - localPosition);
    return {localScale.x != 0 ? q.x / localScale.x : 0, localScale.y != 0 ? q.y / localScale.y : 0,
            localScale.z != 0 ? q.z / localScale.z : 0};
}

void Transform::setPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const Quat& world) {
    // The parent's inverse goes on the left because rotation() puts the parent's turn there.
    localRotation = parent_ ? parent_->rotation().inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations between the levels, so it is only approximate
    // when a rotated child sits under an unevenly scaled parent.
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale) : localScale;
}

// --- GameObject ---

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::create(const std::string& name, Scene* scene) {
    return Runtime::get().createObject(name, scene);
}

GameObject* GameObject::find(const std::string& name) {
    for (auto* o : Runtime::get().objectsInOrder())
        if (o->name() == name && o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
    for (auto* o : Runtime::get().objectsInOrder())
        if (o->tag() == tag && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto* o : Runtime::get().objectsInOrder())
        if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
    return out;
}

bool GameObject::activeInHierarchy() const {
    // The version is shared by all objects, so one change anywhere makes each object recompute on
    // its next query. It starts at 1 and the cached one at 0, which forces the first computation.
    if (activeCacheVersion_ != hierarchyVersion_) {
        bool active = true;
        for (const GameObject* o = this; o && active;
             o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
            active = o->activeSelf_;
        activeCache_ = active;
        activeCacheVersion_ = hierarchyVersion_;
    }
    return activeCache_;
}

void GameObject::setActive(bool active) {
    Runtime::get().setObjectActive(*this, active);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Runtime::get().attachComponent(*this, std::move(component));
}

// --- Component ---

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    Runtime::get().setComponentEnabled(*this, enabled);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return Runtime::get().startRoutine(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    Runtime::get().stopRoutine(handle);
}

void Component::stopAllRoutines() {
    Runtime::get().stopAllRoutines(this);
}

void destroy(GameObject* object) {
    // Null is ignored, so the result of an empty Ref's get() can be passed directly.
    if (object) Runtime::get().requestDestroy(object);
}

void destroy(Component* component) {
    if (component) Runtime::get().requestDestroy(component);
}

void destroyImmediate(GameObject* object) {
    if (object) Runtime::get().destroyNow(object);
}

void dontDestroyOnLoad(GameObject* object) {
    if (object) Runtime::get().markDontDestroyOnLoad(object);
}

}  // namespace engine
