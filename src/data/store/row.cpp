#include "data/store/row.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace DB {

bool DAOData::parseData(std::string_view, const Traductor&, int) {
    return false;
}

int DAOData::fillTraductor(std::string_view, Traductor&) const {
    return 0;
}

void splitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    size_t start = 0;
    while (true) {
        size_t at = line.find(DAOData::fieldSeparator, start);
        if (at == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string_view> splitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    splitCells(line, cells);
    return cells;
}

const std::vector<std::string_view>* splitForParse(std::string_view line, int numberOfFields,
                                                   const char* table) {
    thread_local std::vector<std::string_view> cells;
    splitCells(line, cells);
    if (static_cast<int>(cells.size()) < numberOfFields) {
        logWrongParseData(table, cells.size(), numberOfFields);
        return nullptr;
    }
    return &cells;
}

int buildTraductor(std::string_view header, const std::vector<std::string_view>& names,
                   std::string_view namesLine, Traductor& traductor) {
    header = trimWhiteSpace(header);
    traductor.fill(-1);
    size_t columns = std::min(names.size(), traductor.size());
    // The header the game writes: every column in order, maybe more cells behind them.
    if (columns == names.size() && header.starts_with(namesLine) &&
        (header.size() == namesLine.size() || header[namesLine.size()] == '\t')) {
        for (size_t i = 0; i < columns; ++i)
            traductor[i] = static_cast<int>(i);
        std::string_view rest = header.substr(namesLine.size());
        return static_cast<int>(names.size() +
                                static_cast<size_t>(std::count(rest.begin(), rest.end(), '\t')));
    }
    // A buffer kept from header to header: a load reads a header per table.
    thread_local std::vector<std::string_view> cells;
    splitCells(header, cells);
    // The game writes its headers in column order. While every cell so far held its own
    // column's name (names differ), a column's first cell is its own place when that holds it.
    bool inOrder = true;
    for (size_t i = 0; i < columns; ++i) {
        std::string_view name = names[i];
        inOrder = inOrder && i < cells.size() && cells[i] == name;
        if (inOrder) {
            traductor[i] = static_cast<int>(i);
            continue;
        }
        for (size_t at = 0; at < cells.size(); ++at)
            if (cells[at] == name) {
                traductor[i] = static_cast<int>(at);
                break;
            }
    }
    return static_cast<int>(cells.size());
}

void logWrongParseData(const char* table, size_t cells, int numberOfFields) {
    engine::Log::info("<color=yellow>Wrong parse data " + std::string(table) + " " +
                      std::to_string(cells) + " " + std::to_string(numberOfFields) + "</color>");
}

}  // namespace DB

namespace DB {

void logRowWithoutId(const char* table) {
    engine::Log::error("A row of " + std::string(table) + " without id cannot be stored");
}

}  // namespace DB
