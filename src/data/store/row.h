#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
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

// One column of a row class: its name and the member it binds.
template <class Row>
struct Column {
    using Member = std::variant<int Row::*, float Row::*, bool Row::*, DbString Row::*,
                                SetOnceId<int> Row::*, SetOnceId<DbString> Row::*>;

    template <class M>
    Column(const char* columnName, M Row::*member) : name(columnName), member(member) {}

    const char* name;
    Member member;
};

template <class Row>
using ColumnList = std::vector<Column<Row>>;

// Splits at every TAB; empty cells count.
std::vector<std::string_view> splitCells(std::string_view line);
// The header positions of `names` (first occurrence), -1 where missing; returns the header count.
int buildTraductor(std::string_view header, const std::vector<const char*>& names,
                   Traductor& traductor);
void logWrongParseData(const char* table, size_t cells, int numberOfFields);

// The row base every table derives from: parsing, writing and the header line come from the
// row class's static `columns()` list and its `kTableName`.
template <class Row>
class DAORow : public DAOData {
public:
    const char* tableName() const override { return Row::kTableName; }

    static const std::vector<const char*>& columnNames() {
        static const std::vector<const char*> names = [] {
            std::vector<const char*> n;
            for (auto& c : Row::columns()) n.push_back(c.name);
            return n;
        }();
        return names;
    }

    int fillTraductor(std::string_view campos, Traductor& traductor) const override {
        return buildTraductor(campos, columnNames(), traductor);
    }

    bool parseData(std::string_view tsv, const Traductor& traductor,
                   int numberOfFields) override {
        auto cells = splitCells(tsv);
        if (static_cast<int>(cells.size()) < numberOfFields) {
            logWrongParseData(Row::kTableName, cells.size(), numberOfFields);
            return false;
        }
        Row& self = static_cast<Row&>(*this);
        const auto& cols = Row::columns();
        for (size_t i = 0; i < cols.size() && i < traductor.size(); ++i) {
            int at = traductor[i];
            if (at < 0 || at >= static_cast<int>(cells.size())) continue;
            std::string_view cell = cells[static_cast<size_t>(at)];
            std::visit(
                [&](auto member) {
                    using T = std::remove_reference_t<decltype(self.*member)>;
                    if constexpr (std::is_same_v<T, int>)
                        self.*member = DB::parseint(cell);
                    else if constexpr (std::is_same_v<T, float>)
                        self.*member = DB::parsefloat(cell);
                    else if constexpr (std::is_same_v<T, bool>)
                        self.*member = DB::parsebool(cell);
                    else if constexpr (std::is_same_v<T, DbString>)
                        self.*member = DB::parsestring(cell);
                    else if constexpr (std::is_same_v<T, SetOnceId<int>>)
                        (self.*member).assignRaw(DB::parseint(cell));
                    else
                        (self.*member).assignRaw(DB::parsestring(cell));
                },
                cols[i].member);
        }
        return true;
    }

    std::string formatData() const override {
        const Row& self = static_cast<const Row&>(*this);
        std::string line;
        for (auto& c : Row::columns()) {
            std::visit(
                [&](auto member) {
                    using T = std::remove_cv_t<std::remove_reference_t<decltype(self.*member)>>;
                    if constexpr (std::is_same_v<T, int>)
                        line += formatint(self.*member);
                    else if constexpr (std::is_same_v<T, float>)
                        line += formatfloat(self.*member);
                    else if constexpr (std::is_same_v<T, bool>)
                        line += formatbool(self.*member);
                    else if constexpr (std::is_same_v<T, DbString>)
                        line += formatstring(self.*member);
                    else if constexpr (std::is_same_v<T, SetOnceId<int>>)
                        line += formatint((self.*member).get());
                    else
                        line += formatstring((self.*member).get());
                },
                c.member);
            line += fieldSeparator;
        }
        return line;
    }

    std::string getColumnNames() const override {
        std::string line;
        for (auto& c : Row::columns()) {
            line += c.name;
            line += fieldSeparator;
        }
        return line;
    }
};

}  // namespace DB
