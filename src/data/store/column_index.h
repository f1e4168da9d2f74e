#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/store/table_access.h"

namespace DB {

// The rows of a table by the value an integer column held when each row was last stored, so a
// finder by that column reads only the rows filed under the value, not the whole table. A row
// changed in place since its last store is checked again when read: one whose column no longer
// holds the value is skipped. A row changed in place to the value is not found until it is
// stored, so the column must be set before a row is stored again (every fixture's competition
// and result is). With `onlyValue` set, only rows holding that value are filed. A bool column
// files its rows under 0 and 1.
template <class Row, class Column = int>
class IntColumnIndex : public TableAccess<Row>::RowIndex {
  public:
    using RowPtr = std::shared_ptr<Row>;
    using List = std::vector<RowPtr>;

    IntColumnIndex(TableAccess<Row>& table, Column Row::*column,
                   std::optional<int> onlyValue = std::nullopt)
        : table_(table), column_(column), onlyValue_(onlyValue) {
        table.addIndex(this);
    }
    IntColumnIndex(const IntColumnIndex&) = delete;
    IntColumnIndex& operator=(const IntColumnIndex&) = delete;

    // Calls `visit(row)` for every row whose column holds `value`, in the table's order, until it
    // returns false.
    template <class Visit>
    void forEach(int value, Visit&& visit) const {
        auto bucket = buckets_.find(value);
        if (bucket == buckets_.end()) return;
        for (std::uint32_t place : bucket->second) {
            const RowPtr& row = table_.datos.atPlace(place);
            if (row && (*row).*column_ == value && !visit(row)) return;
        }
    }

    // A new list of every row whose column holds `value`, in the table's order.
    List rowsWith(int value) const {
        List out;
        forEach(value, [&out](const RowPtr& row) {
            out.push_back(row);
            return true;
        });
        return out;
    }

    // Calls `visit(row)` once for every row whose column holds `value` in this index or in
    // `other` (an index of another column of the same table), in the table's order, until it
    // returns false.
    template <class Visit>
    void forEachInEither(const IntColumnIndex& other, int value, Visit&& visit) const {
        static const std::vector<std::uint32_t> kNone;
        auto mine = buckets_.find(value);
        auto theirs = other.buckets_.find(value);
        const auto& a = mine == buckets_.end() ? kNone : mine->second;
        const auto& b = theirs == other.buckets_.end() ? kNone : theirs->second;
        size_t i = 0, j = 0;
        while (i < a.size() || j < b.size()) {
            std::uint32_t place;
            if (j == b.size() || (i < a.size() && a[i] < b[j]))
                place = a[i++];
            else if (i == a.size() || b[j] < a[i])
                place = b[j++];
            else {
                place = a[i++];
                ++j;
            }
            const RowPtr& row = table_.datos.atPlace(place);
            if (row && ((*row).*column_ == value || (*row).*other.column_ == value) && !visit(row))
                return;
        }
    }

  private:
    void stored(size_t place, const Row& row) override {
        const int value = static_cast<int>(row.*column_);
        if (place < filed_.size() && filed_[place]) {
            if (*filed_[place] == value) return;
            unfile(place);
        }
        if (onlyValue_ && value != *onlyValue_) return;
        if (place >= filed_.size()) filed_.resize(place + 1);
        filed_[place] = value;
        auto& bucket = buckets_[value];
        const auto at = static_cast<std::uint32_t>(place);
        // Places mostly grow, so a new one usually goes at the end.
        if (bucket.empty() || bucket.back() < at)
            bucket.push_back(at);
        else
            bucket.insert(std::lower_bound(bucket.begin(), bucket.end(), at), at);
    }

    void removed(size_t place) override {
        if (place < filed_.size() && filed_[place]) unfile(place);
    }

    void emptied() override {
        buckets_.clear();
        filed_.clear();
    }

    void unfile(size_t place) {
        auto bucket = buckets_.find(*filed_[place]);
        filed_[place].reset();
        if (bucket == buckets_.end()) return;
        auto& places = bucket->second;
        auto at = std::lower_bound(places.begin(), places.end(), static_cast<std::uint32_t>(place));
        if (at != places.end() && *at == place) places.erase(at);
        if (places.empty()) buckets_.erase(bucket);
    }

    const TableAccess<Row>& table_;
    Column Row::*column_;
    std::optional<int> onlyValue_;
    std::unordered_map<int, std::vector<std::uint32_t>> buckets_;  // places by value, ascending
    std::vector<std::optional<int>> filed_;  // the value each place is filed under
};

}  // namespace DB
