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
    NamedRow(NamedRowTable<Row>* owner, const char* key) : key_(key) {
        owner->named_.push_back(this);
    }
    NamedRow(const NamedRow&) = delete;
    NamedRow& operator=(const NamedRow&) = delete;
    virtual ~NamedRow() = default;

    const char* key() const { return key_; }
    // The row bound at the last load, or none.
    const std::shared_ptr<Row>& row() const { return row_; }
    explicit operator bool() const { return row_ != nullptr; }

    virtual void bind(const TableAccess<Row>& table) { row_ = table.getByid(DbString(key_)); }

  private:
    const char* key_;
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

    // The named fields in binding order.
    const std::vector<Named*>& namedRows() const { return named_; }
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
