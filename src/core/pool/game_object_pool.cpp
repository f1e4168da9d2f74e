/*
 * Reuses cloned objects instead of creating new ones on each request. Get looks for an idle item
 * of the asset's family, clones the asset if there is none, then activates the object and starts
 * its optional timer. Return deactivates the object and parks it under the pool until a later Get.
 * The idle list holds only objects that are not in use, so Get removes an entry and Return adds
 * it.
 */
#include "core/pool/game_object_pool.h"

#include <algorithm>

#include "base/util/extensions.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace core {

namespace {

std::string trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// "fx/Spark" gives "Spark"; a path without a slash comes back whole.
std::string lastPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void GameObjectPool_Item::Init() {
    // Restarts the count, since a reused item still holds the time of its last use.
    timeCount = 0;
    if (ReturnToPoolAfterSeconds > 0) startRoutine(ReturnToPool());
}

engine::Routine GameObjectPool_Item::ReturnToPool() {
    // Time is added before each wait: with a limit of 0.05 and frames of 0.02 the count goes 0.02,
    // 0.04, 0.06, and the item is returned after the third wait.
    while (timeCount < ReturnToPoolAfterSeconds) {
        timeCount += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    GameObjectPool::Return(this);
}

// Created on first use. Return calls this too, so returning an object can also create the pool.
GameObjectPool* GameObjectPool::Instance() {
    if (_instance) return _instance.get();
    engine::GameObject* object = engine::GameObject::create(kObjectName);
    object->transform().setPosition(engine::Vec3(0, -1000, 0));
    engine::dontDestroyOnLoad(object);
    _instance = engine::Ref<GameObjectPool>(object->addComponent<GameObjectPool>());
    return _instance.get();
}

void GameObjectPool::onDestroy() {
    // Only the registered pool clears the reference, so destroying another one leaves the current
    // pool in place. The next Instance() call then builds a new pool.
    if (_instance.get() == this) _instance.reset();
}

std::string GameObjectPool::familyOf(std::string_view assetName) {
    return trimmed(assetName);
}

std::string GameObjectPool::familyOfObject(std::string_view objectName) {
    std::string name(objectName);
    const std::string clone = "(Clone)";
    // Searches again after each removal, so repeated suffixes go too: "Crate(Clone) (Clone)" ends
    // as "Crate" after trimming.
    for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone))
        name.erase(at, clone.size());
    return trimmed(name);
}

engine::GameObject* GameObjectPool::Get(const std::shared_ptr<engine::TemplateAsset>& asset,
                                        engine::Vec3 position, float timeToreturn) {
    if (!asset) return nullptr;
    GameObjectPool* pool = Instance();
    // Only the last part of the path counts, so "fx/Spark" and "ui/Spark" share the family "Spark"
    // and its idle objects.
    std::string family = familyOf(lastPart(asset->path()));
    GameObjectPool_Item* item = nullptr;
    auto& idle = pool->gameObjectPool;
    auto found = std::find_if(idle.begin(), idle.end(), [&](const auto& entry) {
        // The first test skips references that no longer hold an item.
        return entry && entry->poolFamily == family;
    });
    engine::GameObject* object = nullptr;
    if (found == idle.end()) {
        object = asset->instantiate();
        if (!object) return nullptr;
        item = object->addComponent<GameObjectPool_Item>();
        item->poolFamily = family;
    } else {
        item = found->get();
        object = &item->gameObject();
        object->transform().setParent(nullptr, true);
        // Erasing invalidates the iterator, so the item and its object are read out first.
        idle.erase(found);
    }
    object->transform().setPosition(position);
    object->setActive(true);
    // Must be set before Init, which reads it to decide whether to start the timer.
    item->ReturnToPoolAfterSeconds = timeToreturn;
    item->Init();
    return object;
}

engine::GameObject* GameObjectPool::Get(const std::string& assetPath, engine::Vec3 position,
                                        float timeToreturn) {
    auto asset = std::dynamic_pointer_cast<engine::TemplateAsset>(
        engine::AssetStore::load(engine::AssetKind::Template, assetPath));
    // A failed load or an asset of another kind gives a null pointer, which the other overload
    // answers with null.
    return Get(asset, position, timeToreturn);
}

void GameObjectPool::Return(engine::GameObject* object) {
    if (!object) return;
    auto* item = object->getComponent<GameObjectPool_Item>();
    if (!item) {
        // An object that was not made by the pool is adopted: its family comes from its own name,
        // so a later Get for the asset of that name can hand it out.
        item = object->addComponent<GameObjectPool_Item>();
        item->poolFamily = familyOfObject(object->name());
    }
    Return(item);
}

void GameObjectPool::Return(GameObjectPool_Item* item) {
    if (!item) return;
    GameObjectPool* pool = Instance();
    auto& idle = pool->gameObjectPool;
    // A second return would hand the one object to two users later.
    for (const auto& entry : idle)
        if (entry.get() == item) return;
    engine::GameObject& object = item->gameObject();
    object.setActive(false);
    // Under the pool's object, which is kept across scene loads, the idle object outlives the
    // scene that used it.
    object.transform().setParent(&pool->transform(), true);
    Extensions::GoToZero(object.transform());
    idle.emplace_back(item);
}

}  // namespace core
