#pragma once

#include <cstddef>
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
// null value marks a free place.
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

    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool contains(const Key& key) const { return index_.count(key) != 0; }

    const Value* find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &values_[it->second];
    }

    // Stores a non-null value under `key`.
    void put(const Key& key, Value value) {
        auto [it, inserted] = index_.try_emplace(key, 0);
        if (!inserted) {
            values_[it->second] = std::move(value);
            return;
        }
        if (!free_.empty()) {
            it->second = free_.back();
            free_.pop_back();
            values_[it->second] = std::move(value);
        } else {
            it->second = values_.size();
            values_.push_back(std::move(value));
        }
    }

    bool erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        size_t at = it->second;
        index_.erase(it);
        values_[at] = nullptr;
        free_.push_back(at);
        return true;
    }

    void clear() {
        values_.clear();
        free_.clear();
        index_.clear();
    }

    void reserve(size_t n) {
        values_.reserve(n);
        index_.reserve(n);
    }

  private:
    std::vector<Value> values_;
    std::vector<size_t> free_;  // freed places, the most recent last
    std::unordered_map<Key, size_t, KeyHash<Key>> index_;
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

    // Stores one row under its id, replacing the row stored there; integer keys apply the id
    // rule first when `autoinc` is set. A string-keyed row needs an id.
    virtual void save(const RowPtr& o, bool autoinc = true) {
        if (!o) return;
        if constexpr (kIntKey) {
            if (autoinc) autoincrement(o);
        } else {
            if (keyOf(*o).isAbsent()) {
                logRowWithoutId(Row::kTableName);
                return;
            }
        }
        datos.put(keyOf(*o), o);
        listaDatos.reset();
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

    // Removes the row stored under the row's id; false when none is.
    virtual bool Delete(const RowPtr& o) {
        if (!o || !datos.erase(keyOf(*o))) return false;
        listaDatos.reset();
        return true;
    }

    // Empties the table; the counter is kept.
    void clear() {
        datos.clear();
        listaDatos.reset();
    }

    size_t count() const { return datos.size(); }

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
};

}  // namespace DB
