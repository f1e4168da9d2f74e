/*
 * Moves the game database between its text form and the table hub by running the per-table
 * operations of tableOps() over every table or a chosen group. Text is parsed into a CDAOList,
 * which Load() hands to the tables; saving goes the other way, collecting the saved tables into a
 * list and formatting it. Read-only tables come from a resource text and stay out of the save.
 * Emptying or dropping tables also drops the values cached from them.
 */
#include "data/store/dao.h"

#include "data/store/dao_ops.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "data/ports/table_ports.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace DB {

namespace dao_detail {

const OpsTable& tableOps() {
    // Filled once, on the first call, and unchanged afterwards, so pointers to its entries, such
    // as those findTable() keeps, stay valid.
    static const OpsTable table = [] {
        OpsTable t{};
        fillOpsPart0(t);
        fillOpsPart1(t);
        fillOpsPart2(t);
        fillOpsPart3(t);
        fillOpsPart4(t);
        fillOpsPart5(t);
        fillOpsPart6(t);
        fillOpsPart7(t);
        return t;
    }();
    return table;
}

}  // namespace dao_detail

namespace {

using CDAOList = DAO::CDAOList;
using dao_detail::TableOps;

// The hub's order: the read-only tables first.
constexpr std::array<bool, dao_detail::kTableCount> kReadOnly{
#define VANTARO_TABLE(name, group) group,
#define read_only true
#define saved false
#include "data/store/table_list.inc"
#undef saved
#undef read_only
#undef VANTARO_TABLE
};
// Each listed table expands to +1, so the sum is the number of entries and the build stops if it
// differs from kTableCount.
constexpr int kListed = 0
#define VANTARO_TABLE(name, group) +1
#include "data/store/table_list.inc"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/club/member_state.h"
#undef VANTARO_TABLE
    ;
static_assert(kListed == dao_detail::kTableCount, "the game database has 134 tables");
// Clean() picks the read-only tables by index alone, the first kReadOnlyCount entries. A read-only
// table listed after a saved one would make it clean the wrong tables.
static_assert(
    [] {
        for (int i = 0; i < dao_detail::kTableCount; ++i)
            if (kReadOnly[static_cast<size_t>(i)] != (i < dao_detail::kReadOnlyCount)) return false;
        return true;
    }(),
    "the read-only tables come first");

// The table of a section name, or none.
const TableOps* findTable(std::string_view name) {
    static const std::unordered_map<std::string_view, const TableOps*> byName = [] {
        std::unordered_map<std::string_view, const TableOps*> map;
        for (const auto& t : dao_detail::tableOps())
            map.emplace(t.name, &t);
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Strips only CR and LF. Tabs separate the cells, so "a\t\r" becomes "a\t" and keeps its empty
// last cell.
std::string_view trimLineEnds(std::string_view line) {
    size_t b = 0, e = line.size();
    while (b < e && (line[b] == '\r' || line[b] == '\n'))
        ++b;
    while (e > b && (line[e - 1] == '\r' || line[e - 1] == '\n'))
        --e;
    return line.substr(b, e - b);
}

// What the rules cache from the tables is read again from the next tables: a new or emptied hub
// drops the caches (a load into the hub keeps them).
void dropCaches() {
    CGamer_Data_CeoDAO::dropTierCache();
    CCeo_Gamer_Tactic_DomainDAO::dropMultiplierCache();
    CCeo_My_TeamMembers_StateDAO::dropIconCaches();
}

// A failed read is logged here once; callers go on with an empty list or an empty text.
std::optional<std::string> loadDatabaseResource(const std::string& path) {
    auto text = engine::Resources::loadText("db/" + path);
    if (!text) engine::Log::error("Game database text missing or unreadable: db/" + path);
    return text;
}

}  // namespace

// Reads sections of the form "###name", a header line, then one line per row. Lines before the
// first section and empty lines are skipped, and the rows of an unknown section are dropped. A
// section is converted when the next one starts or the text ends.
void CDAOList::parse(std::string_view data) {
    // A byte order mark before the first section line would hide that section.
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);

    const TableOps* table = nullptr;
    std::string_view tableName;
    bool open = false;
    bool headerExpected = false;
    int numberOfFields = 0;
    Traductor traductor;
    traductor.fill(-1);
    std::vector<DAODataPtr> rows;

    size_t start = 0;
    // The test is <= because a last line without '\n' sets end to the size and start to one past
    // it, which ends the loop. For "a\n" the pass at start 2 sees an empty line and does nothing.
    while (start <= data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = trimLineEnds(data.substr(start, end - start));
        start = end + 1;

        if (line.starts_with("###")) {
            if (open) convertTable(rows, tableName);
            rows.clear();
            open = true;
            // A view into `data`, not a copy, so the text must outlive the parse.
            tableName = line.substr(3);
            table = findTable(tableName);
            headerExpected = true;
        } else if (open && !line.empty()) {
            if (table) {
                // The header needs a row object too, since fillTraductor() is a member of the row;
                // that object is then discarded. Rows that parseData() refuses are left out.
                DAODataPtr row = table->makeRow();
                if (headerExpected)
                    numberOfFields = row->fillTraductor(line, traductor);
                else if (row->parseData(line, traductor, numberOfFields))
                    rows.push_back(std::move(row));
            }
            headerExpected = false;
        }
    }
    // No "###" line follows the last section, so it is converted here.
    if (open) convertTable(rows, tableName);
}

std::string CDAOList::formatData() const {
    std::string out;
    for (const auto& t : dao_detail::tableOps())
        t.format(*this, out);
    return out;
}

// Null for a name that no table has.
DAODataPtr CDAOList::getObjectTable(std::string_view tablename) {
    const TableOps* table = findTable(tablename);
    return table ? table->makeRow() : nullptr;
}

void CDAOList::convertTable(std::vector<DAODataPtr>& currentTable,
                            std::string_view currentTableName) {
    // Runs even when the section held no rows; an unknown name changes nothing.
    if (const TableOps* table = findTable(currentTableName)) table->convert(*this, currentTable);
}

const std::vector<DAO::TableInfo>& DAO::tables() {
    static const std::vector<TableInfo> list = [] {
        std::vector<TableInfo> l;
        for (const auto& t : dao_detail::tableOps())
            l.push_back({t.name, t.readOnly});
        return l;
    }();
    return list;
}

void DAO::Load(const CDAOList& tablas) {
    for (const auto& t : dao_detail::tableOps())
        t.load(tablas);
}

DAO::CDAOList DAO::getDAOFromData(std::string_view text) {
    CDAOList list;
    list.parse(text);
    return list;
}

DAO::CDAOList DAO::getDAODataPathResources(const std::string& path) {
    auto text = loadDatabaseResource(path);
    return text ? getDAOFromData(*text) : CDAOList{};
}

void DAO::loadDefaultEst() {
    Load(getDAODataPathResources("datos_est"));
}

std::string DAO::getDefaultDinData() {
    return loadDatabaseResource("datos_din").value_or("");
}

void DAO::loadDinData(std::string_view data) {
    Load(getDAOFromData(data));
}

DAO::CDAOList DAO::getDAOListByReadOnly(bool ro) {
    CDAOList list;
    int missing = 0;
    // collect() runs only for tables of the wanted group. Those that fail are counted, giving one
    // log line instead of one per table, and the list is still returned without them.
    for (const auto& t : dao_detail::tableOps())
        if (t.readOnly == ro && !t.collect(list)) ++missing;
    if (missing > 0)
        engine::Log::error("getDAOListByReadOnly: " + std::to_string(missing) +
                           " tables are not loaded");
    return list;
}

std::string DAO::getSaveGameData() {
    return getDAOListByReadOnly(false).formatData();
}

void DAO::createEmpty() {
    for (const auto& t : dao_detail::tableOps())
        t.createEmpty();
    dropCaches();
}

// Cleans only the read-only tables, which fill the first kReadOnlyCount places; the saved tables
// keep their rows.
void DAO::Clean() {
    const auto& ops = dao_detail::tableOps();
    for (int i = 0; i < dao_detail::kReadOnlyCount; ++i)
        ops[static_cast<size_t>(i)].clean();
    dropCaches();
}

void DAO::loadAndClean(const std::string& path, onLoadDelegate onLoadGame) {
    // The wrapper can be called even when no callback was given, so the port gets a usable
    // function either way.
    onLoadDelegate done = [onLoadGame = std::move(onLoadGame)] {
        if (onLoadGame) onLoadGame();
    };
    ports().saveLoad().LoadGame(path, std::move(done));
}

void DAO::reset() {
    for (const auto& t : dao_detail::tableOps())
        t.drop();
    dropCaches();
}

}  // namespace DB
