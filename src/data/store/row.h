#pragma once

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/store/cell_codec.h"
#include "data/store/db_string.h"
#include "data/store/set_once_id.h"

namespace DB {

// Entry i: the header position of the row class's i-th column, or -1.
inline constexpr int kTraductorSize = 100;
using Traductor = std::array<int, kTraductorSize>;

// Base of every table row.
class DAOData {
  public:
    static constexpr char fieldSeparator = '\t';

    virtual ~DAOData() = default;

    virtual bool parseData(std::string_view tsv, const Traductor& traductor, int numberOfFields);
    virtual std::string formatData() const { return {}; }
    virtual std::string getColumnNames() const { return {}; }
    virtual int fillTraductor(std::string_view campos, Traductor& traductor) const;
    virtual const char* tableName() const { return ""; }

    static int parseint(std::string_view data) { return DB::parseint(data); }
    static float parsefloat(std::string_view data) { return DB::parsefloat(data); }
    static bool parsebool(std::string_view data) { return DB::parsebool(data); }
    static DbString parsestring(std::string_view data) { return DB::parsestring(data); }
};

using DAODataPtr = std::shared_ptr<DAOData>;

// The cell types of a column.
enum class CellKind : unsigned char { Int, Float, Bool, String, SetOnceInt, SetOnceString };

template <class>
inline constexpr bool kUnsupportedColumnType = false;

// One column of a row class: its name and the member it binds. (A tagged union rather than a
// std::variant: 134 row classes instantiate this, and it has to stay light to compile.)
template <class Row>
struct Column {
    template <class M>
    Column(const char* columnName, M Row::*member) : name(columnName) {
        if constexpr (std::is_same_v<M, int>) {
            kind = CellKind::Int;
            ptr.i = member;
        } else if constexpr (std::is_same_v<M, float>) {
            kind = CellKind::Float;
            ptr.f = member;
        } else if constexpr (std::is_same_v<M, bool>) {
            kind = CellKind::Bool;
            ptr.b = member;
        } else if constexpr (std::is_same_v<M, DbString>) {
            kind = CellKind::String;
            ptr.s = member;
        } else if constexpr (std::is_same_v<M, SetOnceId<int>>) {
            kind = CellKind::SetOnceInt;
            ptr.oi = member;
        } else if constexpr (std::is_same_v<M, SetOnceId<DbString>>) {
            kind = CellKind::SetOnceString;
            ptr.os = member;
        } else {
            static_assert(kUnsupportedColumnType<M>,
                          "a column is an int, float, bool, DbString or SetOnceId");
        }
    }

    // Calls f with the typed member pointer.
    template <class F>
    decltype(auto) visit(F&& f) const {
        switch (kind) {
            case CellKind::Int:
                return f(ptr.i);
            case CellKind::Float:
                return f(ptr.f);
            case CellKind::Bool:
                return f(ptr.b);
            case CellKind::String:
                return f(ptr.s);
            case CellKind::SetOnceInt:
                return f(ptr.oi);
            default:
                return f(ptr.os);
        }
    }

    const char* name;
    CellKind kind = CellKind::Int;
    union Member {
        int Row::*i;
        float Row::*f;
        bool Row::*b;
        DbString Row::*s;
        SetOnceId<int> Row::*oi;
        SetOnceId<DbString> Row::*os;
    } ptr{};
};

template <class Row>
using ColumnList = std::vector<Column<Row>>;

// Declares a row's columns from one list, LIST(COLUMN, KEYED), that names each column once:
// COLUMN(type, member) or COLUMN(type, member, default); KEYED(type, member, "key") or
// KEYED(type, member, "key", default) where the text's column name is no C++ name. It yields the
// members, in list order, and `columns()`, from which parsing, writing and the header line come;
// `visitColumnsInOrder(row, visit)` calls visit(member) for each column in list order while it
// returns true.
#define VANTARO_ROW_MEMBER_(type, member, ...) type member{__VA_ARGS__};
#define VANTARO_ROW_KEYED_MEMBER_(type, member, key, ...) type member{__VA_ARGS__};
#define VANTARO_ROW_COLUMN_(type, member, ...) \
    {#member, static_cast<type RowType::*>(&RowType::member)},
#define VANTARO_ROW_KEYED_COLUMN_(type, member, key, ...) \
    {key, static_cast<type RowType::*>(&RowType::member)},
#define VANTARO_ROW_VISIT_(type, member, ...) &&visit(self.member)
#define VANTARO_ROW_KEYED_VISIT_(type, member, key, ...) &&visit(self.member)
#define VANTARO_COLUMNS(LIST)                                           \
    LIST(VANTARO_ROW_MEMBER_, VANTARO_ROW_KEYED_MEMBER_)                \
    static const ::DB::ColumnList<RowType>& columns() {                 \
        static const ::DB::ColumnList<RowType> list{                    \
            LIST(VANTARO_ROW_COLUMN_, VANTARO_ROW_KEYED_COLUMN_)};      \
        return list;                                                    \
    }                                                                   \
    template <class Visit>                                              \
    static bool visitColumnsInOrder(RowType& self, Visit&& visit) {     \
        return true LIST(VANTARO_ROW_VISIT_, VANTARO_ROW_KEYED_VISIT_); \
    }

// Splits at every TAB; empty cells count.
std::vector<std::string_view> splitCells(std::string_view line);
void splitCells(std::string_view line, std::vector<std::string_view>& cells);
// The cells of a data line (in a buffer reused by the next call), or none after logging the
// "Wrong parse data" line when it has fewer than `numberOfFields` cells.
const std::vector<std::string_view>* splitForParse(std::string_view line, int numberOfFields,
                                                   const char* table);
// The header positions of `names` (first occurrence), -1 where missing; returns the header count.
// `namesLine` is `names` joined by TABs: a header that starts with it is mapped at once.
int buildTraductor(std::string_view header, const std::vector<std::string_view>& names,
                   std::string_view namesLine, Traductor& traductor);
void logWrongParseData(const char* table, size_t cells, int numberOfFields);
// A string-keyed row without id cannot be stored: logged as an error.
void logRowWithoutId(const char* table);

// id + 1 without overflow trouble (wraps like the game's 32-bit counters).
inline int nextId(int id) {
    return static_cast<int>(static_cast<unsigned>(id) + 1u);
}

// The id rule on an integer id: 0 takes `au` (returns au + 1); an id at or above `au` moves the
// counter behind it; a smaller id leaves the counter as it is.
inline int applyIdRule(int& id, int au) {
    if (id == 0) {
        id = au;
        return nextId(au);
    }
    return id >= au ? nextId(id) : au;
}
inline int applyIdRule(SetOnceId<int>& id, int au) {
    int value = id.get();
    int next = applyIdRule(value, au);
    id.assignRaw(value);
    return next;
}

// The row base every table derives from: parsing, writing and the header line come from the
// row class's static `columns()` list (see VANTARO_COLUMNS) and its `kTableName`.
template <class Row>
class DAORow : public DAOData {
  public:
    using RowType = Row;

    const char* tableName() const override { return Row::kTableName; }

    static const std::vector<std::string_view>& columnNames() {
        static const std::vector<std::string_view> names = [] {
            std::vector<std::string_view> n;
            for (auto& c : Row::columns())
                n.push_back(c.name);
            return n;
        }();
        return names;
    }
    // The column names joined by TABs, without the header's final TAB.
    static std::string_view columnNamesLine() {
        static const std::string line = [] {
            std::string l;
            for (std::string_view name : columnNames()) {
                if (!l.empty()) l += fieldSeparator;
                l += name;
            }
            return l;
        }();
        return line;
    }

    int fillTraductor(std::string_view campos, Traductor& traductor) const override {
        return buildTraductor(campos, columnNames(), columnNamesLine(), traductor);
    }

    bool parseData(std::string_view tsv, const Traductor& traductor, int numberOfFields) override {
        const auto* split = splitForParse(tsv, numberOfFields, Row::kTableName);
        if (!split) return false;
        const auto& cells = *split;
        Row& self = static_cast<Row&>(*this);
        const auto& cols = Row::columns();
        for (size_t i = 0; i < cols.size() && i < traductor.size(); ++i) {
            int at = traductor[i];
            if (at < 0 || at >= static_cast<int>(cells.size())) continue;
            std::string_view cell = cells[static_cast<size_t>(at)];
            const auto& p = cols[i].ptr;
            switch (cols[i].kind) {
                case CellKind::Int:
                    self.*p.i = DB::parseint(cell);
                    break;
                case CellKind::Float:
                    self.*p.f = DB::parsefloat(cell);
                    break;
                case CellKind::Bool:
                    self.*p.b = DB::parsebool(cell);
                    break;
                case CellKind::String:
                    self.*p.s = DB::parsestring(cell);
                    break;
                case CellKind::SetOnceInt:
                    (self.*p.oi).assignRaw(DB::parseint(cell));
                    break;
                case CellKind::SetOnceString:
                    (self.*p.os).assignRaw(DB::parsestring(cell));
                    break;
            }
        }
        return true;
    }

    std::string formatData() const override {
        std::string line;
        appendData(line);
        return line;
    }

    // formatData() appended to `line`. Numbers and flags gather in a buffer that goes to the
    // line once per row (or before a string cell), not once per cell.
    void appendData(std::string& line) const {
        const Row& self = static_cast<const Row&>(*this);
        char buffer[512];
        char* at = buffer;
        auto flush = [&] {
            line.append(buffer, at);
            at = buffer;
        };
        for (auto& c : Row::columns()) {
            if (buffer + sizeof buffer - at < kLongestNumberCell + 1) flush();
            const auto& p = c.ptr;
            switch (c.kind) {
                case CellKind::Int:
                    at = writeint(at, self.*p.i);
                    break;
                case CellKind::Float:
                    at = writefloat(at, self.*p.f);
                    break;
                case CellKind::Bool: {
                    const bool value = self.*p.b;
                    std::memcpy(at, value ? "True" : "False", value ? 4 : 5);
                    at += value ? 4 : 5;
                    break;
                }
                case CellKind::String:
                    flush();
                    appendstring(line, self.*p.s);
                    break;
                case CellKind::SetOnceInt:
                    at = writeint(at, (self.*p.oi).get());
                    break;
                case CellKind::SetOnceString:
                    flush();
                    appendstring(line, (self.*p.os).get());
                    break;
            }
            *at++ = fieldSeparator;
        }
        flush();
    }

    std::string getColumnNames() const override {
        std::string line(columnNamesLine());
        if (!line.empty()) line += fieldSeparator;
        return line;
    }

    // The id rule of integer-keyed rows: a row without id (0) takes `au`; returns the next
    // counter value, which is never lowered.
    int autoincrement(int au) {
        auto& id = static_cast<Row&>(*this).id;
        return applyIdRule(id, au);
    }
};

}  // namespace DB
