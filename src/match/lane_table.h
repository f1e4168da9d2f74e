#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "match/match_enums.h"

namespace match {

// A value per lane with a map's behaviour (a lane is there once written or read with [], and
// the lanes go in their order) held in place: the lane commands are read many times a turn.
template <class T>
class LaneTable {
  public:
    static constexpr size_t kLanes = 4;

    LaneTable() = default;
    LaneTable(std::initializer_list<std::pair<LaneFight, T>> values) {
        for (const auto& [lane, value] : values)
            (*this)[lane] = value;
    }

    // The lane's value, added as T{} when the lane is not there yet.
    T& operator[](LaneFight lane) {
        size_t i = indexOf(lane);
        if (!present_[i]) {
            present_[i] = true;
            values_[i] = T{};
        }
        return values_[i];
    }

    size_t size() const {
        size_t n = 0;
        for (bool present : present_)
            n += present ? 1 : 0;
        return n;
    }

    class Iterator {
      public:
        Iterator(const LaneTable* table, size_t index) : table_(table), index_(index) { skip(); }
        std::pair<LaneFight, T> operator*() const {
            return {static_cast<LaneFight>(index_), table_->values_[index_]};
        }
        Iterator& operator++() {
            ++index_;
            skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        void skip() {
            while (index_ < kLanes && !table_->present_[index_])
                ++index_;
        }
        const LaneTable* table_;
        size_t index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, kLanes); }

  private:
    static size_t indexOf(LaneFight lane) {
        auto i = static_cast<size_t>(lane);
        return i < kLanes ? i : kLanes - 1;
    }

    std::array<T, kLanes> values_{};
    std::array<bool, kLanes> present_{};
};

}  // namespace match
