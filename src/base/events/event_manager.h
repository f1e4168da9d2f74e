#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/events/game_event.h"
#include "engine/core/object.h"

namespace core {

// An event of a class derived from GameEvent, as the caller knows it.
template <class E>
concept DerivedEvent = std::is_base_of_v<GameEvent, std::remove_cvref_t<E>> &&
    !std::is_same_v<GameEvent, std::remove_cvref_t<E>>;

// The game's publish-and-subscribe bus: a component of the scene's game-mode object. Events
// are delivered at once, on the caller's thread, to the listeners of the event's exact class
// (never those of a base class), in the order of registration.
//
// A listener is an owner and one of its member functions taking the event (`T&` or `const T&`);
// the same owner and function name the same listener, so an owner removes what it added:
//
//     GameMode_EventManager::AddListener<TimeTickEvent>(this, &Clock::onTick);
//     GameMode_EventManager::RemoveListener<TimeTickEvent>(this, &Clock::onTick);
//     GameMode_EventManager::TriggerEvent(TimeTickEvent(date));
//
// The class-wide operations reach the current bus; `addListener`, `raise` and the other
// lower-case forms work on one bus object. Dispatch walks the list as it stood when it began:
// a listener added meanwhile waits for the next dispatch, and one removed meanwhile is not
// called any more. A listener whose owner (an engine object) has been destroyed is never called.
class GameMode_EventManager : public engine::Component {
  public:
    GameMode_EventManager();
    ~GameMode_EventManager() override;

    void onDestroy() override;
    void onApplicationQuit() override;

    // The current bus, or none (then it logs "Event manager not initialized yet" unless a bus
    // has been torn down before).
    static GameMode_EventManager* Instance();
    static bool IsInitialized() { return Instance() != nullptr; }
    static bool isQuitting() { return s_isQuitting; }
    // Tests: forget the quitting mark (the current bus, if any, stays).
    static void resetQuittingMark() { s_isQuitting = false; }

    template <class T, class Owner, class Method>
    static void AddListener(Owner* owner, Method method) {
        if (auto* bus = Instance()) bus->addListener<T>(owner, method);
    }
    // Dropped after the first dispatch that reaches it.
    template <class T, class Owner, class Method>
    static void AddListenerOnce(Owner* owner, Method method) {
        if (auto* bus = Instance()) bus->addListenerOnce<T>(owner, method);
    }
    template <class T, class Owner, class Method>
    static void RemoveListener(Owner* owner, Method method) {
        if (auto* bus = Instance()) bus->removeListener<T>(owner, method);
    }
    template <class T, class Owner, class Method>
    static bool HasListener(Owner* owner, Method method) {
        auto* bus = Instance();
        return bus && bus->hasListener<T>(owner, method);
    }
    // Free functions taking the event.
    template <class T>
    static void AddListener(void (*function)(T&)) {
        if (auto* bus = Instance()) bus->addListener<T>(function);
    }
    template <class T>
    static void AddListener(void (*function)(const T&)) {
        if (auto* bus = Instance()) bus->addListener<T>(function);
    }
    template <class T>
    static void RemoveListener(void (*function)(T&)) {
        if (auto* bus = Instance()) bus->removeListener<T>(function);
    }
    template <class T>
    static void RemoveListener(void (*function)(const T&)) {
        if (auto* bus = Instance()) bus->removeListener<T>(function);
    }

    // Dispatches to the listeners of the event's exact class; without a bus it logs the warning
    // "Event Manager has not been instanciated".
    static void TriggerEvent(GameEvent& event);
    static void TriggerEvent(GameEvent&& event) { TriggerEvent(event); }
    // The same for an event whose class is known here: its listener list is found without
    // hashing while the buses' lists stay as they were.
    template <DerivedEvent E>
    static void TriggerEvent(E&& event) {
        // Without a bus the general form reports it, once.
        if (!s_Instance) {
            TriggerEvent(static_cast<GameEvent&>(event));
            return;
        }
        s_Instance->raiseAs<std::remove_cvref_t<E>>(event);
    }
    // Whether TriggerEvent of a T would reach anyone or log: false only when the current bus
    // has no listener of T, so the caller may skip building an event nobody reads.
    template <class T>
    static bool IsHeard() {
        return !s_Instance || s_Instance->slotFor<T>() != nullptr;
    }
    // A notification to whoever listens: raised on the current bus, nothing without one.
    static void Notify(GameEvent&& event) {
        if (s_Instance) s_Instance->raise(event);
    }
    template <DerivedEvent E>
    static void Notify(E&& event) {
        if (s_Instance) s_Instance->raiseAs<std::remove_cvref_t<E>>(event);
    }
    // Drops every registration of the current bus.
    static void RemoveAll();

    // --- One bus object ---

    template <class T, class Owner, class Method>
    void addListener(Owner* owner, Method method) {
        addDelegate(makeListener<T>(owner, method), false);
    }
    template <class T, class Owner, class Method>
    void addListenerOnce(Owner* owner, Method method) {
        addDelegate(makeListener<T>(owner, method), true);
    }
    template <class T, class Owner, class Method>
    void removeListener(Owner* owner, Method method) {
        removeDelegate(makeKey<T>(owner, method));
    }
    template <class T, class Owner, class Method>
    bool hasListener(Owner* owner, Method method) const {
        return findLive(makeKey<T>(owner, method)) != nullptr;
    }
    template <class T, class Arg>
    void addListener(void (*function)(Arg&)) {
        addDelegate(makeFunctionListener<T>(function), false);
    }
    template <class T, class Arg>
    void removeListener(void (*function)(Arg&)) {
        removeDelegate(makeKey<T>(static_cast<const void*>(nullptr), function));
    }

    void raise(GameEvent& event);
    void raise(GameEvent&& event) { raise(event); }
    // Raises an event of class T (or, when its object is of a class derived from T, of that
    // class, as `raise` does).
    template <class T>
    void raiseAs(GameEvent& event) {
        if (typeid(event) != typeid(T)) {
            raise(event);
            return;
        }
        const ListPtr* slot = slotFor<T>();
        if (slot && deliver(event, *slot)) dropSpent(slotFor<T>());
    }
    void removeAll();

    // Registered listeners of an event class (those of destroyed owners included until the
    // bus notices them).
    template <class T>
    size_t listenerCount() const {
        auto it = delegates_.find(std::type_index(typeid(T)));
        return it == delegates_.end() ? 0 : it->second->size();
    }

  private:
    // Listener identity: event class, owner and member function (by value).
    struct Key {
        std::type_index eventType = typeid(void);
        const void* owner = nullptr;
        std::type_index methodType = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::function<void(GameEvent&)> call;
        std::shared_ptr<engine::LifeToken> life;  // set for engine objects
        bool once = false;
        bool removed = false;
        bool ownerAlive() const { return !life || life->alive; }
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using EntryList = std::vector<EntryPtr>;
    using ListPtr = std::shared_ptr<const EntryList>;

    template <class T, class Owner, class Method>
    static Key makeKey(Owner* owner, Method method) {
        static_assert(std::is_base_of_v<GameEvent, T>, "bus events derive from GameEvent");
        static_assert(sizeof(Method) <= sizeof(Key::method), "unsupported listener");
        Key key;
        key.eventType = std::type_index(typeid(T));
        key.owner = static_cast<const void*>(owner);
        key.methodType = std::type_index(typeid(Method));
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }

    template <class T, class Owner, class Method>
    static EntryPtr makeListener(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a listener is a member function");
        static_assert(std::is_invocable_v<Method, Owner*, T&>, "the listener takes the event");
        auto entry = std::make_shared<Entry>();
        entry->key = makeKey<T>(owner, method);
        entry->call = [owner, method](GameEvent& e) {
            std::invoke(method, owner, static_cast<T&>(e));
        };
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            if (owner) entry->life = owner->lifeToken();
        }
        return entry;
    }

    template <class T, class Arg>
    static EntryPtr makeFunctionListener(void (*function)(Arg&)) {
        static_assert(std::is_invocable_v<void (*)(Arg&), T&>, "the listener takes the event");
        auto entry = std::make_shared<Entry>();
        entry->key = makeKey<T>(static_cast<const void*>(nullptr), function);
        entry->call = [function](GameEvent& e) { function(static_cast<T&>(e)); };
        return entry;
    }

    void addDelegate(EntryPtr entry, bool once);
    void removeDelegate(const Key& key);
    void dropEntry(const EntryPtr& entry);
    const Entry* findLive(const Key& key) const;
    void teardown();
    // The listener list of an event class, or none. The hash of a type_index reads the class
    // name, so the class objects already asked for are kept (forgotten when the classes with
    // lists change).
    const ListPtr* slotOf(const std::type_info& type);
    // slotOf for a class known at compile time, remembered per class until any bus's set of
    // lists changes or the current bus does.
    template <class T>
    const ListPtr* slotFor() {
        struct Remembered {
            uint64_t generation = 0;
            const ListPtr* slot = nullptr;
        };
        static Remembered remembered;
        if (remembered.generation != s_generation || s_Instance != this) {
            const ListPtr* slot = slotOf(typeid(T));
            if (s_Instance != this) return slot;
            remembered = {s_generation, slot};
        }
        return remembered.slot;
    }
    // Calls the live listeners of a list as it stands; false when a listener destroyed the bus.
    bool deliver(GameEvent& event, const ListPtr& list);
    // Drops the once-only listeners and those of destroyed owners from a list after a dispatch.
    void dropSpent(const ListPtr* slot);
    // Forgets every remembered slot.
    void forgetSlots();

    static inline GameMode_EventManager* s_Instance = nullptr;
    static inline bool s_isQuitting = false;
    // Changes whenever a bus's slots may have moved, so remembered slots are looked up again.
    static inline uint64_t s_generation = 1;

    std::unordered_map<std::type_index, ListPtr> delegates_;
    std::unordered_map<Key, EntryPtr, KeyHash> delegateLookup_;
    std::unordered_map<const std::type_info*, const ListPtr*> slots_;
};

}  // namespace core
