#pragma once

// One object an animation has created on a character.

#include "engine/core/object.h"

namespace house {

class FXSet {
  public:
    FXSet() = default;
    explicit FXSet(engine::GameObject* root) : root(root) {}
    // Does nothing: the object shows while it exists.
    void EnableAll() {}
    // Destroys the root object.
    void DisableAll() {
        if (auto* object = root.get()) engine::destroy(object);
    }
    bool IsEnabled() const {
        auto* object = root.get();
        return object && object->activeSelf();
    }

    engine::Ref<engine::GameObject> root;
};

}  // namespace house
