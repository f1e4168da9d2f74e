#pragma once

// Named rows: fields of an access class that hold the row stored under a fixed key at the last
// load. A field registers itself with its table when it is constructed, so the fields bind in
// the order they are declared.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "data/store/db_string.h"
#include "data/store/table_access.h"

namespace DB {

template <class Row>
class NamedRowTable;

template <class Row>
class NamedRow {
  public:
    // `key` is a literal: its length is known here, and the binding looks it up as it stands.
    template <std::size_t N>
    NamedRow(NamedRowTable<Row>* owner, const char (&key)[N]) : key_(key), keySize_(N - 1) {
        owner->named_.push_back(this);
    }
    NamedRow(const NamedRow&) = delete;
    NamedRow& operator=(const NamedRow&) = delete;
    virtual ~NamedRow() = default;

    const char* key() const { return key_; }
    // The row bound at the last load, or none. Callers read the binding; only a load sets it.
    const std::shared_ptr<Row>& row() const { return row_; }
    explicit operator bool() const { return row_ != nullptr; }
    operator const std::shared_ptr<Row>&() const { return row_; }
    Row* operator->() const { return row_.get(); }
    Row& operator*() const { return *row_; }
    friend bool operator==(const NamedRow& field, const std::shared_ptr<Row>& row) {
        return field.row_ == row;
    }
    friend bool operator==(const NamedRow& field, std::nullptr_t) { return !field.row_; }

    virtual void bind(const TableAccess<Row>& table) {
        const std::shared_ptr<Row>* row = table.findByText(std::string_view(key_, keySize_));
        if (row)
            row_ = *row;
        else
            row_.reset();
    }

  private:
    const char* key_;
    std::size_t keySize_;
    std::shared_ptr<Row> row_;
};

// A table whose access class binds named rows after every load.
template <class Row>
class NamedRowTable : public TableAccess<Row> {
  public:
    using Named = NamedRow<Row>;

    NamedRowTable() = default;

    void bindNamedRows() override {
        for (Named* field : named_)
            field->bind(*this);
    }

    // Leaves every named field as a new table's: bound to no row.
    void unbindNamedRows() {
        static const TableAccess<Row> none;
        for (Named* field : named_)
            field->bind(none);
    }

    // The named fields in binding order.
    const std::vector<Named*>& namedRows() const { return named_; }
    // Their keys in the same order.
    std::vector<const char*> namedRowIds() const {
        std::vector<const char*> ids;
        for (const Named* field : named_)
            ids.push_back(field->key());
        return ids;
    }
    // The field of that key, or none when the key is not a named row.
    const Named* namedRow(std::string_view key) const {
        for (const Named* field : named_)
            if (key == field->key()) return field;
        return nullptr;
    }

  private:
    friend class NamedRow<Row>;
    std::vector<Named*> named_;
};

}  // namespace DB

// A named row field whose key is its name: VANTARO_NAMED_ROW(win_match) inside the access class,
// or as the X of a list of names. A key that is no C++ name is written out: Named f{this, "k"};
#define VANTARO_NAMED_ROW(name) Named name{this, #name};
