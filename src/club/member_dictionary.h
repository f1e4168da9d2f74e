#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace club {

// A map that walks its entries in insertion order. A removed entry leaves its place free, and
// the next new key takes the place freed last, so an entry added after a removal may appear
// where the removed one was.
template <class Key, class Value>
class MemberDictionary {
  public:
    using Entry = std::pair<Key, Value>;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    Value* find(const Key& key) {
        for (auto& slot : slots_)
            if (slot && slot->first == key) return &slot->second;
        return nullptr;
    }
    bool contains(const Key& key) const {
        for (const auto& slot : slots_)
            if (slot && slot->first == key) return true;
        return false;
    }

    // Replaces the value of an existing key in place; a new key takes a free place or the end.
    void set(const Key& key, Value value) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        ++count_;
        if (!free_.empty()) {
            size_t place = free_.back();
            free_.pop_back();
            slots_[place].emplace(key, std::move(value));
            return;
        }
        slots_.emplace_back(std::in_place, key, std::move(value));
    }

    bool erase(const Key& key) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->first == key) {
                slots_[i].reset();
                free_.push_back(i);
                --count_;
                return true;
            }
        return false;
    }

    void clear() {
        slots_.clear();
        free_.clear();
        count_ = 0;
    }

    // The entries in walking order.
    std::vector<Entry> entries() const {
        std::vector<Entry> out;
        out.reserve(count_);
        for (const auto& slot : slots_)
            if (slot) out.push_back(*slot);
        return out;
    }

  private:
    std::vector<std::optional<Entry>> slots_;
    std::vector<size_t> free_;
    size_t count_ = 0;
};

}  // namespace club
