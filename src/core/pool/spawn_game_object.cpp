/*
 * Places a copy of one template under this component's object and remembers it in objectInstance.
 * The pool or a plain clone supplies the copy, depending on usePool, and only pooled copies are
 * handed back.
 */
#include "core/pool/spawn_game_object.h"

#include "base/util/extensions.h"
#include "core/pool/game_object_pool.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace core {

void SpawnGameObject::start() {
    // Replaces any anchor set earlier with the component's own object, and comes before Spawn,
    // which parents to it.
    anchorParent = engine::Ref<engine::GameObject>(&gameObject());
    if (spawnOnStart) Spawn();
}

engine::GameObject* SpawnGameObject::Spawn() {
    // Only forgets the previous object, which stays in the scene. Call ReturnOrDestroychildren
    // first to give a pooled one back.
    objectInstance.reset();
    if (gameObjectPrefab.empty() ||
        !engine::AssetStore::exists(engine::AssetKind::Template, gameObjectPrefab)) {
        engine::Log::warning("SpawnGameObject-> gameObjectPrefab is null, spawning NOTHING!");
        return nullptr;
    }
    engine::GameObject* spawned = nullptr;
    if (usePool) {
        // A time of 0 means no timed return, so the object stays out until it is returned
        // explicitly.
        spawned = GameObjectPool::Get(gameObjectPrefab, engine::Vec3(), 0);
    } else {
        auto asset = std::dynamic_pointer_cast<engine::TemplateAsset>(
            engine::AssetStore::load(engine::AssetKind::Template, gameObjectPrefab));
        spawned = asset ? asset->instantiate() : nullptr;
    }
    objectInstance = engine::Ref<engine::GameObject>(spawned);
    if (spawned) {
        // Without an anchor, for instance when Spawn runs before start, the object gets no parent.
        spawned->transform().setParent(anchorParent ? &anchorParent->transform() : nullptr, true);
        Extensions::GoToZero(spawned->transform());
    }
    return spawned;
}

void SpawnGameObject::ReturnOrDestroychildren() {
    // A plain copy is left untouched and stays recorded in objectInstance.
    if (!usePool || !objectInstance) return;
    GameObjectPool::Return(objectInstance.get());
    objectInstance.reset();
}

void FXSet::DisableAll() {
    if (engine::GameObject* object = root.get()) engine::destroy(object);
}

bool FXSet::IsEnabled() const {
    engine::GameObject* object = root.get();
    // A set without a root object counts as not enabled.
    return object && object->activeSelf();
}

}  // namespace core
