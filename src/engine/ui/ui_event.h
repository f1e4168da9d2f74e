#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

namespace engine::ui {

// A list of listeners called in the order they were added. A listener added as an owner and
// a member function is known by that pair, so the same pair can be removed again and adding it
// twice keeps one; a plain function is known by the number `addListener` returns. A persistent
// listener is part of the control as authored: `removeAllListeners` keeps it, and it is called
// after the others.
template <class... Args>
class UIEvent {
  public:
    using Function = std::function<void(Args...)>;
    using Id = int;

    Id addListener(Function function) {
        Entry entry;
        entry.id = nextId_++;
        entry.call = std::move(function);
        entries_.push_back(std::move(entry));
        return entries_.back().id;
    }
    template <class Owner, class Method>
    void addListener(Owner* owner, Method method) {
        add(owner, method, false);
    }
    template <class Owner, class Method>
    void addPersistentListener(Owner* owner, Method method) {
        add(owner, method, true);
    }
    void removeListener(Id id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    template <class Owner, class Method>
    void removeListener(Owner* owner, Method method) {
        Key key = makeKey(owner, method);
        std::erase_if(entries_, [&key](const Entry& e) { return e.key && *e.key == key; });
    }
    // Every listener but the persistent ones.
    void removeAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }
    size_t listenerCount() const { return entries_.size(); }

    // Calls the listeners as they stand when the call begins, the persistent ones last (they
    // hear what the control's own action did); one removed meanwhile is skipped.
    void invoke(Args... args) {
        std::vector<Id> ids;
        ids.reserve(entries_.size());
        for (bool persistent : {false, true})
            for (const Entry& e : entries_)
                if (e.persistent == persistent) ids.push_back(e.id);
        for (Id id : ids)
            for (const Entry& e : entries_)
                if (e.id == id) {
                    Function call = e.call;
                    call(args...);
                    break;
                }
    }

  private:
    struct Key {
        const void* owner = nullptr;
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Id id = 0;
        std::optional<Key> key;
        Function call;
        bool persistent = false;
    };
    template <class Owner, class Method>
    void add(Owner* owner, Method method, bool persistent) {
        Key key = makeKey(owner, method);
        for (const Entry& e : entries_)
            if (e.key && *e.key == key) return;
        Entry entry;
        entry.id = nextId_++;
        entry.key = key;
        entry.call = [owner, method](Args... args) { (owner->*method)(args...); };
        entry.persistent = persistent;
        entries_.push_back(std::move(entry));
    }
    template <class Owner, class Method>
    static Key makeKey(Owner* owner, Method method) {
        static_assert(sizeof(Method) <= 2 * sizeof(void*));
        Key key;
        key.owner = owner;
        key.type = typeid(Method);
        std::memcpy(key.bytes.data(), &method, sizeof(Method));
        return key;
    }

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace engine::ui
