/*
 * Remembers which objects the chair's parts hang from and later hangs them there again.
 */
#include "base/house/computer_props.h"

namespace house {

namespace {

// Gives null when the part is missing or already at the scene root.
engine::GameObject* parentOf(const engine::Ref<engine::GameObject>& part) {
    engine::GameObject* object = part.get();
    engine::Transform* parent = object ? object->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

void putBack(const engine::Ref<engine::GameObject>& part,
             const engine::Ref<engine::GameObject>& parent) {
    engine::GameObject* object = part.get();
    if (!object) return;
    engine::GameObject* home = parent.get();
    // Without a recorded parent the part goes to the scene root, so awake must have run before the
    // restore.
    object->transform().setParent(home ? &home->transform() : nullptr, true);
}

}  // namespace

void GamePropComputer_Chair::awake() {
    Wheels_parent = parentOf(Wheels);
    Base_parent = parentOf(Base);
    Back_parent = parentOf(Back);
}

void GamePropComputer_Chair::RestoreParentPositions() {
    putBack(Wheels, Wheels_parent);
    putBack(Base, Base_parent);
    putBack(Back, Back_parent);
}

}  // namespace house
