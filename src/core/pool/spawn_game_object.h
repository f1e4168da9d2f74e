#pragma once

#include <string>

#include "engine/core/object.h"

namespace core {

// Spawns one asset under its own object, from the pool or as a plain copy.
class SpawnGameObject : public engine::Component {
  public:
    bool spawnOnStart = true;
    bool usePool = true;
    // The asset's path; set on the owning asset.
    std::string gameObjectPrefab;
    engine::Ref<engine::GameObject> anchorParent;
    engine::Ref<engine::GameObject> objectInstance;

    void start() override;
    engine::GameObject* Spawn();
    void ReturnOrDestroychildren();
};

// A set of effects spawned under one root object.
class FXSet {
  public:
    explicit FXSet(engine::GameObject* root) : root(root) {}

    engine::Ref<engine::GameObject> root;

    void EnableAll() {}
    // Destroys the root and every effect under it.
    void DisableAll();
    bool IsEnabled() const;
};

// A marker that assets may carry; it does nothing.
class PEDestoryTimed : public engine::Component {};

}  // namespace core
