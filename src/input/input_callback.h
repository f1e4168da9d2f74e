#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace input {

// A callback that knows who it is: two callbacks are equal when they have the same owner and
// the same operation, so an owner removes exactly what it added. A callback whose owner (an
// engine object) has been destroyed does nothing.
template <class... Args>
class InputCallback {
  public:
    InputCallback() = default;

    // A member function of an owner.
    template <class Owner, class Method>
    static InputCallback of(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= sizeof(method_));
        InputCallback c;
        c.owner_ = static_cast<const void*>(owner);
        c.methodType_ = std::type_index(typeid(Method));
        std::memcpy(c.method_.data(), &method, sizeof(Method));
        c.call_ = [owner, method](Args... args) { std::invoke(method, owner, args...); };
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            if (owner) c.life_ = owner->lifeToken();
        }
        return c;
    }

    // Any function, known by its owner alone: one such callback per owner.
    static InputCallback bound(const void* owner, std::function<void(Args...)> call) {
        InputCallback c;
        c.owner_ = owner;
        c.call_ = std::move(call);
        return c;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    const void* owner() const { return owner_; }
    bool ownerAlive() const { return !life_ || life_->alive; }

    void operator()(Args... args) const {
        if (call_ && ownerAlive()) call_(args...);
    }

    bool operator==(const InputCallback& other) const {
        return owner_ == other.owner_ && methodType_ == other.methodType_ &&
               method_ == other.method_;
    }

  private:
    const void* owner_ = nullptr;
    std::type_index methodType_ = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::function<void(Args...)> call_;
    std::shared_ptr<engine::LifeToken> life_;
};

// A multicast event of the input layer. A raise walks the subscribers as they stood when it
// began: one subscribed meanwhile waits for the next raise, one removed meanwhile is skipped.
// A callback is subscribed at most once.
template <class... Args>
class StaticEvent {
  public:
    using Callback = InputCallback<Args...>;

    void add(Callback callback) {
        if (!callback || has(callback)) return;
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(callback), false}));
    }
    void remove(const Callback& callback) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->callback == callback) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }
    bool has(const Callback& callback) const {
        for (const auto& e : entries_)
            if (e->callback == callback) return true;
        return false;
    }
    size_t size() const { return entries_.size(); }
    void raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed) e->callback(args...);
    }
    void clear() {
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }

  private:
    struct Entry {
        Callback callback;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace input
