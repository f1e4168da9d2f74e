#pragma once

#include <memory>

namespace DB {

// The hub's slot of one table. It never gives none: before the first load (and after a reset)
// it makes an empty table on first use. Declared with the table's class incomplete; a caller
// that uses the table includes its header.
template <class Table>
class TableSlot {
  public:
    constexpr TableSlot() = default;
    TableSlot(const TableSlot&) = delete;
    TableSlot& operator=(const TableSlot&) = delete;

    // Puts `table` in the slot (none: as before the first load).
    TableSlot& operator=(std::shared_ptr<Table> table) {
        table_ = std::move(table);
        return *this;
    }

    Table* operator->() { return get(); }
    Table& operator*() { return *get(); }
    Table* get() { return shared().get(); }
    // The table as a shared object, for callers that keep it.
    const std::shared_ptr<Table>& shared() {
        if (!table_) table_.reset(new Table());
        return table_;
    }

    // Whether the slot holds a table, loaded or made on use (for the hub itself).
    bool holdsTable() const { return table_ != nullptr; }
    void reset(Table* table = nullptr) { table_.reset(table); }

  private:
    std::shared_ptr<Table> table_;
};

}  // namespace DB
