#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/store/db_string.h"
#include "data/store/row.h"
#include "data/store/set_once_id.h"

namespace DB {

template <class T>
struct KeyOf {
    using type = T;
};
template <class T>
struct KeyOf<SetOnceId<T>> {
    using type = T;
};

template <class Key>
struct KeyHash : std::hash<Key> {};
template <>
struct KeyHash<DbString> : DbStringHash {};

// A hash map that enumerates its entries in the order their keys were first stored. Storing
// under a present key keeps its place; a removed entry frees its place, and the next new key
// takes the most recently freed place instead of going to the end. Values are pointers; a
// null value marks a free place. The index is one open-addressed array of places (linear
// probing, no node per entry); keys other than integers keep their hash beside them, so a probe
// compares keys only when the hashes match.
template <class Key, class Value>
class OrderedIdMap {
  public:
    class const_iterator {
      public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using reference = const Value&;
        using pointer = const Value*;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        const_iterator(const Value* at, const Value* end) : at_(at), end_(end) { skip(); }
        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        const_iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

      private:
        void skip() {
            while (at_ != end_ && !*at_)
                ++at_;
        }
        const Value* at_ = nullptr;
        const Value* end_ = nullptr;
    };

    const_iterator begin() const {
        return const_iterator(values_.data(), values_.data() + values_.size());
    }
    const_iterator end() const {
        return const_iterator(values_.data() + values_.size(), values_.data() + values_.size());
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool contains(const Key& key) const { return find(key) != nullptr; }

    const Value* find(const Key& key) const {
        if (slots_.empty()) return nullptr;
        std::uint32_t slot = slots_[slotFor(key, hashOf(key))];
        return slot == kEmpty ? nullptr : &values_[slot - 1];
    }

    // find() of the present string key holding `text`, without making the key.
    const Value* findText(std::string_view text) const requires std::is_same_v<Key, DbString> {
        if (slots_.empty()) return nullptr;
        std::uint32_t slot = slots_[slotFor(text, fold(DbStringHash::ofText(text)))];
        return slot == kEmpty ? nullptr : &values_[slot - 1];
    }

    static constexpr size_t npos = static_cast<size_t>(-1);

    // Stores a non-null value under `key`; returns its place.
    size_t put(const Key& key, Value&& value) {
        if ((count_ + 1) * 4 > slots_.size() * 3) grow(count_ + 1);
        const std::uint32_t hash = hashOf(key);
        const size_t at = slotFor(key, hash);
        if (slots_[at] != kEmpty) {
            values_[slots_[at] - 1] = std::move(value);
            return slots_[at] - 1;
        }
        size_t place;
        if (!free_.empty()) {
            place = free_.back();
            free_.pop_back();
            values_[place] = std::move(value);
            keys_[place] = key;
            if constexpr (kKeepsHashes) hashes_[place] = hash;
        } else {
            place = values_.size();
            values_.push_back(std::move(value));
            keys_.push_back(key);
            if constexpr (kKeepsHashes) hashes_.push_back(hash);
        }
        slots_[at] = static_cast<std::uint32_t>(place + 1);
        ++count_;
        return place;
    }

    bool erase(const Key& key) { return erasePlace(key) != npos; }

    // erase() returning the place it freed, or npos.
    size_t erasePlace(const Key& key) {
        if (slots_.empty()) return npos;
        const size_t at = slotFor(key, hashOf(key));
        if (slots_[at] == kEmpty) return npos;
        size_t place = slots_[at] - 1;
        removeSlot(at);
        values_[place] = nullptr;
        keys_[place] = Key{};
        free_.push_back(place);
        --count_;
        return place;
    }

    // The value at a place (null for a free one); places run from 0 to placeCount().
    const Value& atPlace(size_t place) const { return values_[place]; }
    size_t placeCount() const { return values_.size(); }

    void clear() {
        values_.clear();
        keys_.clear();
        hashes_.clear();
        free_.clear();
        std::fill(slots_.begin(), slots_.end(), kEmpty);
        count_ = 0;
    }

    // Empties the map and hands its storage to the map returned, which fills again without
    // growing up to the size this one had; this map is left empty and without storage.
    OrderedIdMap takeEmptiedStorage() {
        clear();
        OrderedIdMap storage = std::move(*this);
        *this = OrderedIdMap();
        return storage;
    }

    void reserve(size_t n) {
        values_.reserve(n);
        keys_.reserve(n);
        if constexpr (kKeepsHashes) hashes_.reserve(n);
        if (n * 4 > slots_.size() * 3) grow(n);
    }

  private:
    static constexpr std::uint32_t kEmpty = 0;  // else a place + 1
    static constexpr bool kKeepsHashes = !std::is_integral_v<Key>;

    size_t mask() const { return slots_.size() - 1; }
    // The key's hash folded to 32 bits, the width kept beside the keys.
    static std::uint32_t hashOf(const Key& key) { return fold(KeyHash<Key>{}(key)); }
    static std::uint32_t fold(size_t hash) {
        auto h = static_cast<std::uint64_t>(hash);
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }
    // The hash of the key at a place.
    std::uint32_t hashAt(size_t place) const {
        if constexpr (kKeepsHashes)
            return hashes_[place];
        else
            return hashOf(keys_[place]);
    }
    template <class Probe>
    bool holds(size_t place, const Probe& key, std::uint32_t hash) const {
        if constexpr (kKeepsHashes) {
            if (hashes_[place] != hash) return false;
        }
        return keys_[place] == key;
    }
    // The slot that holds `key`, or the empty slot where its probe ends.
    template <class Probe>
    size_t slotFor(const Probe& key, std::uint32_t hash) const {
        size_t at = bucketOf(hash);
        for (;; at = (at + 1) & mask()) {
            std::uint32_t slot = slots_[at];
            if (slot == kEmpty || holds(slot - 1, key, hash)) return at;
        }
    }
    size_t bucketOf(std::uint32_t hash) const {
        // Fibonacci hashing spreads consecutive and patterned ids over the top bits.
        return static_cast<size_t>((std::uint64_t{hash} * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    // Makes room for `n` entries at most three quarters full.
    void grow(size_t n) {
        size_t capacity = 8;
        int bits = 3;
        while (n * 4 > capacity * 3) {
            capacity *= 2;
            ++bits;
        }
        if (capacity <= slots_.size()) return;
        std::vector<std::uint32_t> old(capacity, kEmpty);
        old.swap(slots_);
        shift_ = 64 - bits;
        for (std::uint32_t slot : old) {
            if (slot == kEmpty) continue;
            size_t at = bucketOf(hashAt(slot - 1));
            while (slots_[at] != kEmpty)
                at = (at + 1) & mask();
            slots_[at] = slot;
        }
    }

    // Empties slot `at`, moving later entries of its probe run back so none is cut off.
    void removeSlot(size_t at) {
        size_t hole = at;
        for (size_t next = (hole + 1) & mask(); slots_[next] != kEmpty;
             next = (next + 1) & mask()) {
            size_t home = bucketOf(hashAt(slots_[next] - 1));
            // The entry at `next` may fill the hole when its home is not in (hole, next].
            bool homeBetween =
                hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (!homeBetween) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = kEmpty;
    }

    std::vector<Value> values_;
    std::vector<Key> keys_;              // the key of each place; a free place holds a default key
    std::vector<std::uint32_t> hashes_;  // each place's key hash (keys kept hashed)
    std::vector<size_t> free_;           // freed places, the most recent last
    std::vector<std::uint32_t> slots_;
    size_t count_ = 0;
    int shift_ = 64;
};

// The access pattern every table shares: rows by id in first-stored order, a cached shared list
// of all rows, the id counter (integer keys), finders by column.
template <class Row>
class TableAccess {
  public:
    using RowType = Row;
    using RowPtr = std::shared_ptr<Row>;
    using IdType = std::remove_cvref_t<decltype(std::declval<Row>().id)>;
    using Key = typename KeyOf<IdType>::type;
    using List = std::vector<RowPtr>;
    using ListPtr = std::shared_ptr<List>;
    using IdMap = OrderedIdMap<Key, RowPtr>;
    static constexpr bool kIntKey = std::is_same_v<Key, int>;
    static_assert(kIntKey || std::is_same_v<Key, DbString>, "a table id is an int or a string");

    // Told of every row stored, removed and of the table emptied, by the row's place in the id
    // map; an index keeps its own lists from them.
    class RowIndex {
      public:
        virtual ~RowIndex() = default;
        virtual void stored(size_t place, const Row& row) = 0;
        virtual void removed(size_t place) = 0;
        virtual void emptied() = 0;
    };

    TableAccess() = default;
    TableAccess(const TableAccess&) = delete;
    TableAccess& operator=(const TableAccess&) = delete;
    virtual ~TableAccess() = default;

    // The table's rows by id.
    IdMap datos;
    // The list of all rows, shared by every caller of fill() until the next change.
    ListPtr listaDatos;
    // The next id to hand out (integer keys only).
    int au = 1;
    // Set by the hub around loading; read by nothing.
    static inline bool blocked = false;

    static const Key& keyOf(const Row& row) {
        if constexpr (std::is_same_v<IdType, Key>)
            return row.id;
        else
            return row.id.get();
    }

    // Stores every row of a parsed list (none: nothing), then binds the named rows.
    virtual void load(const ListPtr& tabla) {
        if (!tabla) return;
        datos.reserve(datos.size() + tabla->size());
        for (const auto& row : *tabla)
            save(row, true);
        bindNamedRows();
    }

    // load() for a list the caller gives up: the rows move into the table when nobody else
    // holds the list.
    void take(ListPtr&& tabla) {
        if (!tabla) return;
        if (tabla.use_count() != 1) {
            load(tabla);
            return;
        }
        datos.reserve(datos.size() + tabla->size());
        for (auto& row : *tabla)
            storeFrom(row, true);
        tabla.reset();
        bindNamedRows();
    }

    // Stores one row under its id, replacing the row stored there; integer keys apply the id
    // rule first when `autoinc` is set. A string-keyed row needs an id.
    virtual void save(const RowPtr& o, bool autoinc = true) { store(o, autoinc); }

    // save() for a row handed over by value, so a loaded row moves into the map.
    void store(RowPtr o, bool autoinc) { storeFrom(o, autoinc); }
    // store() moving the row out of `o`.
    void storeFrom(RowPtr& o, bool autoinc) {
        if (!o) return;
        if constexpr (kIntKey) {
            if (autoinc) autoincrement(o);
        } else {
            if (keyOf(*o).isAbsent()) {
                logRowWithoutId(Row::kTableName);
                return;
            }
        }
        const Key& key = keyOf(*o);
        const size_t place = datos.put(key, std::move(o));
        listaDatos.reset();
        for (RowIndex* index : indexes_)
            index->stored(place, *datos.atPlace(place));
    }

    // The id rule: a row without id takes `au`; the counter stays above every id seen.
    virtual void autoincrement(const RowPtr& o) {
        if constexpr (kIntKey) {
            if (o) au = applyIdRule(o->id, au);
        }
    }

    // The list of all rows in the id map's order; the same object until the next change.
    ListPtr fill() {
        if (!listaDatos) {
            ListPtr list(new List());
            list->reserve(datos.size());
            for (const auto& row : datos)
                list->push_back(row);
            listaDatos = std::move(list);
        }
        return listaDatos;
    }

    RowPtr getByid(const Key& _pk) const {
        if constexpr (!kIntKey) {
            if (_pk.isAbsent()) return nullptr;
        }
        const RowPtr* row = datos.find(_pk);
        return row ? *row : nullptr;
    }
    // The stored row of an id without taking a share of it; none when absent. Valid until the
    // table changes.
    const Row* peekByid(const Key& _pk) const {
        if constexpr (!kIntKey) {
            if (_pk.isAbsent()) return nullptr;
        }
        const RowPtr* row = datos.find(_pk);
        return row ? row->get() : nullptr;
    }
    // getByid() of a present string id given as text.
    const RowPtr* findByText(std::string_view id) const requires(!kIntKey) {
        return datos.findText(id);
    }

    // Removes the row stored under the row's id; false when none is.
    virtual bool Delete(const RowPtr& o) {
        if (!o) return false;
        const size_t place = datos.erasePlace(keyOf(*o));
        if (place == IdMap::npos) return false;
        listaDatos.reset();
        for (RowIndex* index : indexes_)
            index->removed(place);
        return true;
    }

    // Empties the table; the counter is kept.
    void clear() {
        datos.clear();
        listaDatos.reset();
        for (RowIndex* index : indexes_)
            index->emptied();
    }

    size_t count() const { return datos.size(); }

    // Empties the table into the state of a new one (no rows, no list, the counter at 1) and
    // keeps its storage for the next load. Only for a table with no index and nothing else of
    // its own to reset.
    void emptyAsNew() {
        datos.clear();
        listaDatos.reset();
        au = 1;
    }
    bool hasIndexes() const { return !indexes_.empty(); }

    // Binds the named rows of the table after a load (tables with named rows override it).
    virtual void bindNamedRows() {}

    // The first row whose column equals `value` (strings exactly; absent equals only absent).
    template <class M, class V>
    RowPtr findFirst(M Row::*member, const V& value) const {
        for (const auto& row : datos)
            if (matches((*row).*member, value)) return row;
        return nullptr;
    }

    // A new list of every row whose column equals `value`, in the id map's order.
    template <class M, class V>
    List fillWhere(M Row::*member, const V& value) const {
        List out;
        for (const auto& row : datos)
            if (matches((*row).*member, value)) out.push_back(row);
        return out;
    }

    template <class Pred>
    RowPtr findFirstIf(Pred&& pred) const {
        for (const auto& row : datos)
            if (pred(*row)) return row;
        return nullptr;
    }

    template <class Pred>
    List fillIf(Pred&& pred) const {
        List out;
        for (const auto& row : datos)
            if (pred(*row)) out.push_back(row);
        return out;
    }

    // Keeps `index` told of every change from now on; it must outlive the table's changes.
    void addIndex(RowIndex* index) { indexes_.push_back(index); }

    template <class F, class V>
    static bool matches(const F& field, const V& value) {
        if constexpr (std::is_same_v<F, SetOnceId<int>> || std::is_same_v<F, SetOnceId<DbString>>)
            return matches(field.get(), value);
        else if constexpr (std::is_same_v<F, DbString> && !std::is_same_v<V, DbString>) {
            if constexpr (std::is_convertible_v<const V&, const char*>)
                return field == static_cast<const char*>(value);
            else
                return field == std::string_view(value);
        } else
            return field == value;
    }

  private:
    std::vector<RowIndex*> indexes_;
};

}  // namespace DB
