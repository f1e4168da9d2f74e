/*
 * Keeps the listeners of the game's event bus and delivers each raised event to them.
 * Registrations live in two maps that must agree: one by key, to find a single registration, and
 * one by event type, holding the ordered list to call. Lists are replaced rather than edited, so a
 * delivery under way keeps its own snapshot. A cache of slots speeds up the search by type and is
 * cleared whenever a type gains its first listener or loses its last.
 */
#include "base/events/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace core {

namespace {

size_t mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

// Mixes in event type, owner, method type and the method's bytes, so two registrations of one
// owner can still hash apart.
size_t GameMode_EventManager::KeyHash::operator()(const Key& k) const {
    size_t h = k.eventType.hash_code();
    h = mix(h, std::hash<const void*>{}(k.owner));
    h = mix(h, k.methodType.hash_code());
    for (unsigned char byte : k.method)
        h = mix(h, byte);
    return h;
}

// The newest bus becomes the current one, even if another still exists.
GameMode_EventManager::GameMode_EventManager() {
    s_Instance = this;
    ++s_generation;
}

GameMode_EventManager::~GameMode_EventManager() {
    teardown();
}

void GameMode_EventManager::onDestroy() {
    teardown();
}

void GameMode_EventManager::onApplicationQuit() {
    teardown();
}

void GameMode_EventManager::teardown() {
    // Set first, so that Instance() no longer logs a missing bus during shutdown. Teardown may run
    // twice for one bus, from onDestroy and then the destructor.
    s_isQuitting = true;
    // A bus that was replaced empties only itself; the current one stays untouched.
    removeAll();
    if (s_Instance == this) s_Instance = nullptr;
    ++s_generation;
}

GameMode_EventManager* GameMode_EventManager::Instance() {
    if (!s_Instance && !s_isQuitting) engine::Log::info("Event manager not initialized yet");
    return s_Instance;
}

void GameMode_EventManager::TriggerEvent(GameEvent& event) {
    auto* bus = Instance();
    if (!bus) {
        engine::Log::warning("Event Manager has not been instanciated");
        return;
    }
    bus->raise(event);
}

void GameMode_EventManager::RemoveAll() {
    if (auto* bus = Instance()) bus->removeAll();
}

// A registration whose owner is gone counts as absent, though it stays stored until something
// drops it.
const GameMode_EventManager::Entry* GameMode_EventManager::findLive(const Key& key) const {
    auto it = delegateLookup_.find(key);
    if (it == delegateLookup_.end() || !it->second->ownerAlive()) return nullptr;
    return it->second.get();
}

void GameMode_EventManager::addDelegate(EntryPtr entry, bool once) {
    if (auto it = delegateLookup_.find(entry->key); it != delegateLookup_.end()) {
        // Registered already: it keeps its place and its kind. A registration left by a destroyed
        // owner (whose address a new owner may now have) gives way to the new one.
        if (it->second->ownerAlive()) return;
        dropEntry(it->second);
    }
    entry->once = once;
    delegateLookup_.emplace(entry->key, entry);
    auto [place, added] = delegates_.try_emplace(entry->key.eventType);
    // The cache may hold a null slot for this type from an earlier raise, which would hide the new
    // listener.
    if (added) forgetSlots();
    auto& slot = place->second;
    auto list = slot ? std::make_shared<EntryList>(*slot) : std::make_shared<EntryList>();
    list->push_back(std::move(entry));
    slot = std::move(list);
}

void GameMode_EventManager::removeDelegate(const Key& key) {
    auto it = delegateLookup_.find(key);
    if (it == delegateLookup_.end()) return;
    // This copy keeps the entry alive while both maps let go of it.
    EntryPtr entry = it->second;
    dropEntry(entry);
}

void GameMode_EventManager::dropEntry(const EntryPtr& entry) {
    // The flag reaches snapshots already being delivered, so a listener removed midway is not
    // called.
    entry->removed = true;
    if (auto it = delegates_.find(entry->key.eventType); it != delegates_.end()) {
        auto list = std::make_shared<EntryList>(*it->second);
        list->erase(std::remove(list->begin(), list->end(), entry), list->end());
        if (list->empty()) {
            delegates_.erase(it);
            forgetSlots();
        } else {
            it->second = std::move(list);
        }
    }
    // Erased last, because addDelegate passes a reference into this very map. The comparison
    // spares a different entry stored under the same key.
    if (auto it = delegateLookup_.find(entry->key);
        it != delegateLookup_.end() && it->second == entry)
        delegateLookup_.erase(it);
}

const GameMode_EventManager::ListPtr* GameMode_EventManager::slotOf(const std::type_info& type) {
    // The cache is keyed by the type_info address; a second type_info object for the same type
    // just gets its own cache entry, resolved through type_index. Types without listeners are
    // cached as null.
    auto known = slots_.find(&type);
    if (known != slots_.end()) return known->second;
    auto it = delegates_.find(std::type_index(type));
    const ListPtr* slot = it == delegates_.end() ? nullptr : &it->second;
    slots_.emplace(&type, slot);
    return slot;
}

void GameMode_EventManager::forgetSlots() {
    slots_.clear();
    ++s_generation;
}

bool GameMode_EventManager::deliver(GameEvent& event, const ListPtr& list) {
    // The list as it stands now; changes made by listeners build new lists.
    ListPtr snapshot = list;
    // The token is held here because the bus, and its members with it, may be gone after any call.
    auto self = lifeToken();
    for (const EntryPtr& entry : *snapshot) {
        if (entry->removed || !entry->ownerAlive()) continue;
        entry->call(event);
        if (!self->alive) return false;  // a listener destroyed the bus
    }
    return true;
}

void GameMode_EventManager::dropSpent(const ListPtr* slot) {
    if (!slot) return;
    // Holds the list itself, since dropEntry replaces or erases the slot during the loop.
    ListPtr now = *slot;
    for (const EntryPtr& entry : *now)
        if (entry->once || !entry->ownerAlive()) dropEntry(entry);
}

void GameMode_EventManager::raise(GameEvent& event) {
    const std::type_info& type = typeid(event);
    const ListPtr* slot = slotOf(type);
    // The slot is looked up again because listeners may have erased the type's list, and after a
    // false result no member may be touched.
    if (slot && deliver(event, *slot)) dropSpent(slotOf(type));
}

void GameMode_EventManager::removeAll() {
    // Marking the entries first stops a delivery in progress from calling the rest of its
    // snapshot.
    for (auto& [key, entry] : delegateLookup_)
        entry->removed = true;
    delegates_.clear();
    delegateLookup_.clear();
    forgetSlots();
}

}  // namespace core
