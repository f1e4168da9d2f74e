#pragma once

// Inside the hub: what it and the text reader do with one table, without knowing its row
// class. The per-table code is spread over a few translation units (dao_ops_*.cpp) so that
// the 134 tables compile in parallel and in less memory.

#include <array>
#include <string>
#include <vector>

#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "data/store/row.h"

namespace DB {
class TextLines;
}

namespace DB::dao_detail {

struct TableOps {
    const char* name = nullptr;
    bool readOnly = false;
    DAODataPtr (*makeRow)() = nullptr;
    void (*convert)(DAO::CDAOList&, std::vector<DAODataPtr>&) = nullptr;
    // Reads the section whose section line was just read into the table's list.
    void (*read)(DAO::CDAOList&, TextLines&) = nullptr;
    void (*format)(const DAO::CDAOList&, std::string&) = nullptr;
    void (*load)(const DAO::CDAOList&) = nullptr;
    void (*createEmpty)() = nullptr;
    void (*clean)() = nullptr;
    bool (*collect)(DAO::CDAOList&) = nullptr;
    void (*drop)() = nullptr;
    // load() that moves the rows out of the list.
    void (*take)(DAO::CDAOList&) = nullptr;
    // format() of the loaded table; false when the table is not loaded.
    bool (*formatTable)(std::string&) = nullptr;
};

inline constexpr int kTableCount = 134;
inline constexpr int kReadOnlyCount = 82;
inline constexpr int kOpsParts = 8;
using OpsTable = std::array<TableOps, kTableCount>;

// Each part sets the entries i with i % kOpsParts == part.
void fillOpsPart0(OpsTable& out);
void fillOpsPart1(OpsTable& out);
void fillOpsPart2(OpsTable& out);
void fillOpsPart3(OpsTable& out);
void fillOpsPart4(OpsTable& out);
void fillOpsPart5(OpsTable& out);
void fillOpsPart6(OpsTable& out);
void fillOpsPart7(OpsTable& out);

// Every table in the hub's order.
const OpsTable& tableOps();

}  // namespace DB::dao_detail
