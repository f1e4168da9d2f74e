/*
 * Fills the shared store with made-up rows, built from each writable table's own column names, and
 * returns the text the store saves from them. The first call replaces the store's contents and
 * turns console logging off; later calls return the cached text and do neither.
 */
#pragma once

// A generated world for the save benchmarks: every saved table of the store with 1,000 rows, as
// the store itself writes them (about 2.3 MB).

#include <algorithm>
#include <string>

#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "data/store/row.h"
#include "engine/core/log.h"

inline const std::string& generatedWorldText() {
    static const std::string text = [] {
        using namespace DB;
        engine::Log::setConsoleEnabled(false);
        std::string generated;
        for (const DAO::TableInfo& table : DAO::tables()) {
            if (table.readOnly) continue;
            DAODataPtr row = DAO::CDAOList::getObjectTable(table.name);
            if (!row) continue;
            std::string header = row->getColumnNames();
            // Columns are counted by their tabs. The row number takes the first, so the filling
            // loop starts at 1.
            std::size_t columns = std::count(header.begin(), header.end(), '\t');
            generated += std::string("###") + table.name + "\n" + header + "\n";
            for (int r = 1; r <= 1000; ++r) {
                generated += std::to_string(r) + "\t";
                // Columns 3, 6 and so on get non-ASCII text, the others a number: row 40 gives
                // 1240 % 977 = 263.
                for (std::size_t c = 1; c < columns; ++c)
                    generated += c % 3 ? std::to_string(r * 31 % 977) + "\t" : "Peñaflor 東京\t";
                generated += "\n";
            }
            generated += "\n";
        }
        DAO::createEmpty();
        DAO::loadDinData(generated);
        return DAO::getSaveGameData();
    }();
    return text;
}
