#include "data/hub/dao.h"

#include "data/hub/dao_ops.h"
#include "data/store/row_arena.h"
#include "data/store/section_reader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

#include "data/ports/save_load_port.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace DB {

// The slots start empty at compile time; nothing runs for them before main.
#define VANTARO_TABLE(name, group) TableSlot<C##name##DAO> DAO::name;
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE

namespace dao_detail {

const OpsTable& tableOps() {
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
#include "data/hub/table_list.inc"
#undef saved
#undef read_only
#undef VANTARO_TABLE
};
constexpr int kListed = 0
#define VANTARO_TABLE(name, group) +1
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/club/member_state.h"
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE
    ;
static_assert(kListed == dao_detail::kTableCount, "the game database has 134 tables");
static_assert(
    [] {
        for (int i = 0; i < dao_detail::kTableCount; ++i)
            if (kReadOnly[static_cast<size_t>(i)] != (i < dao_detail::kReadOnlyCount)) return false;
        return true;
    }(),
    "the read-only tables come first");

// The table of a section name, or none.
// Section names are short: the quick hash of the table ids does for them.
struct NameHash {
    size_t operator()(std::string_view name) const { return DbStringHash::ofText(name); }
};

const TableOps* findTable(std::string_view name) {
    using ByName = std::unordered_map<std::string_view, const TableOps*, NameHash>;
    static const ByName byName = [] {
        ByName map;
        for (const auto& t : dao_detail::tableOps())
            map.emplace(t.name, &t);
        return map;
    }();
    // The game writes its sections in the hub's order: the table after the one found last is
    // tried before the map.
    const auto& ops = dao_detail::tableOps();
    thread_local std::size_t next = 0;
    if (next < ops.size() && name == ops[next].name) return &ops[next++];
    auto it = byName.find(name);
    if (it == byName.end()) return nullptr;
    next = static_cast<std::size_t>(it->second - ops.data()) + 1;
    return it->second;
}

// What the rules cache from the tables is read again from the next tables: a new or emptied hub
// drops the caches (a load into the hub keeps them).
void dropCaches() {
    CGamer_Data_CeoDAO::dropTierCache();
    CCeo_Gamer_Tactic_DomainDAO::dropMultiplierCache();
    CCeo_My_TeamMembers_StateDAO::dropIconCaches();
}

std::optional<std::string> loadDatabaseResource(const std::string& path) {
    auto text = engine::Resources::loadText("db/" + path);
    if (!text) engine::Log::error("Game database text missing or unreadable: db/" + path);
    return text;
}

}  // namespace

void CDAOList::parse(std::string_view data) {
    // A byte order mark before the first section line would hide that section.
    if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);

    // The rows of one text share the arena's chunks; the last chunk closes with the text.
    struct CloseChunk {
        ~CloseChunk() { RowArena::closeChunk(); }
    } closeAtEnd;

    // Lines before the first section and in sections of no table are skipped; a table's reader
    // stops at the next section line.
    TextLines lines(data);
    std::string_view line;
    while (lines.next(line))
        if (line.starts_with("###"))
            if (const TableOps* table = findTable(line.substr(3))) table->read(*this, lines);
}

std::string CDAOList::formatData() const {
    std::string out;
    for (const auto& t : dao_detail::tableOps())
        t.format(*this, out);
    return out;
}

DAODataPtr CDAOList::getObjectTable(std::string_view tablename) {
    const TableOps* table = findTable(tablename);
    return table ? table->makeRow() : nullptr;
}

void CDAOList::convertTable(std::vector<DAODataPtr>& currentTable,
                            std::string_view currentTableName) {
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

void DAO::Load(CDAOList&& tablas) {
    for (const auto& t : dao_detail::tableOps())
        t.take(tablas);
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

namespace {

void logTablesNotLoaded(int missing) {
    if (missing > 0)
        engine::Log::error("getDAOListByReadOnly: " + std::to_string(missing) +
                           " tables are not loaded");
}

}  // namespace

DAO::CDAOList DAO::getDAOListByReadOnly(bool ro) {
    CDAOList list;
    int missing = 0;
    for (const auto& t : dao_detail::tableOps())
        if (t.readOnly == ro && !t.collect(list)) ++missing;
    logTablesNotLoaded(missing);
    return list;
}

std::string DAO::getSaveGameData() {
    // As getDAOListByReadOnly(false).formatData(), written from the tables themselves. A world's
    // text changes little between two saves: room for the last one and a little more spares the
    // copies of a growing string.
    thread_local std::size_t lastSize = 0;
    std::string out;
    out.reserve(lastSize + lastSize / 16);
    int missing = 0;
    for (const auto& t : dao_detail::tableOps())
        if (!t.readOnly && !t.formatTable(out)) ++missing;
    logTablesNotLoaded(missing);
    lastSize = out.size();
    return out;
}

void DAO::createEmpty() {
    for (const auto& t : dao_detail::tableOps())
        t.createEmpty();
    dropCaches();
}

void DAO::Clean() {
    const auto& ops = dao_detail::tableOps();
    for (int i = 0; i < dao_detail::kReadOnlyCount; ++i)
        ops[static_cast<size_t>(i)].clean();
    dropCaches();
}

void DAO::loadAndClean(const std::string& path, onLoadDelegate onLoadGame) {
    onLoadDelegate done = [onLoadGame = std::move(onLoadGame)] {
        if (onLoadGame) onLoadGame();
    };
    base::port<DB::SaveLoadPort>().LoadGame(path, std::move(done));
}

void DAO::reset() {
    for (const auto& t : dao_detail::tableOps())
        t.drop();
    dropCaches();
}

}  // namespace DB
