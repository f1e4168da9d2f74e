#pragma once

// Reading one table section of the multi-table text into rows of one class. The header line is
// resolved once into a plan: the planned cells in the order they stand on a line, each with
// the column it fills. A data line is then walked once, and each planned cell is read straight
// from the text into its member.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "data/store/cell_codec.h"
#include "data/store/row.h"
#include "data/store/row_arena.h"

namespace DB {

// The lines of a text, each without the line ends at both of its ends.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : text_(text) {}

    // The next line; false after the last one.
    bool next(std::string_view& line) {
        if (position_ > text_.size()) return false;
        const char* begin = text_.data() + position_;
        size_t left = text_.size() - position_;
        const void* newline = std::memchr(begin, '\n', left);
        size_t length =
            newline ? static_cast<size_t>(static_cast<const char*>(newline) - begin) : left;
        previous_ = position_;
        position_ += length + 1;
        line = trimEnds(std::string_view(begin, length));
        return true;
    }
    // Gives the line last read back to the next call of next().
    void unread() { position_ = previous_; }

    // How many lines there are at most before the next section line.
    size_t linesBeforeNextSection() const {
        if (position_ >= text_.size()) return 0;
        const char* at = text_.data() + position_;
        const char* end = text_.data() + text_.size();
        size_t lines = 0;
        while (at < end) {
            if (end - at >= 3 && at[0] == '#' && at[1] == '#' && at[2] == '#') break;
            ++lines;
            const void* newline = std::memchr(at, '\n', static_cast<size_t>(end - at));
            if (!newline) break;
            at = static_cast<const char*>(newline) + 1;
        }
        return lines;
    }

  private:
    static std::string_view trimEnds(std::string_view line) {
        size_t b = 0, e = line.size();
        while (b < e && (line[b] == '\r' || line[b] == '\n'))
            ++b;
        while (e > b && (line[e - 1] == '\r' || line[e - 1] == '\n'))
            --e;
        return line.substr(b, e - b);
    }

    std::string_view text_;
    size_t position_ = 0;
    size_t previous_ = 0;
};

template <class Row>
class SectionReader {
  public:
    using RowPtr = std::shared_ptr<Row>;

    // Reads the lines after a section line, up to the next section line (left unread): the
    // first line that is not empty is the header, the others rows. A line with fewer cells
    // than the header is logged and skipped.
    static void read(TextLines& lines, std::vector<RowPtr>& rows) {
        std::string_view line;
        bool headerRead = false;
        Plan plan;
        while (lines.next(line)) {
            if (line.starts_with("###")) {
                lines.unread();
                return;
            }
            if (line.empty()) continue;
            if (!headerRead) {
                plan = makePlan(line);
                headerRead = true;
                rows.reserve(lines.linesBeforeNextSection());
                continue;
            }
            RowPtr row = makeArenaRow<Row>();
            if (readLine(*row, line, plan)) rows.push_back(std::move(row));
        }
    }

  private:
    struct Step {
        int cell;
        const Column<Row>* column;
    };

    struct Plan {
        std::vector<Step> steps;
        int numberOfFields = 0;
    };

    static Plan makePlan(std::string_view header) {
        Plan plan;
        Traductor traductor;
        plan.numberOfFields = buildTraductor(header, DAORow<Row>::columnNames(), traductor);
        const auto& columns = Row::columns();
        for (size_t i = 0; i < columns.size() && i < traductor.size(); ++i)
            if (traductor[i] >= 0) plan.steps.push_back({traductor[i], &columns[i]});
        std::stable_sort(plan.steps.begin(), plan.steps.end(),
                         [](const Step& a, const Step& b) { return a.cell < b.cell; });
        return plan;
    }

    static const char* cellEndFrom(const char* from, const char* end) {
        const void* tab =
            std::memchr(from, DAOData::fieldSeparator, static_cast<size_t>(end - from));
        return tab ? static_cast<const char*>(tab) : end;
    }

    static bool readLine(Row& row, std::string_view line, const Plan& plan) {
        const char* cell = line.data();
        const char* end = cell + line.size();
        const char* cellEnd = cellEndFrom(cell, end);
        int at = 0;
        auto nextCell = [&] {
            if (cellEnd == end) return false;
            cell = cellEnd + 1;
            cellEnd = cellEndFrom(cell, end);
            ++at;
            return true;
        };
        for (const Step& step : plan.steps) {
            while (at < step.cell)
                if (!nextCell()) return tooFewCells(at + 1, plan);
            write(row, *step.column, std::string_view(cell, static_cast<size_t>(cellEnd - cell)));
        }
        while (at + 1 < plan.numberOfFields)
            if (!nextCell()) return tooFewCells(at + 1, plan);
        return true;
    }

    static bool tooFewCells(int cells, const Plan& plan) {
        logWrongParseData(Row::kTableName, static_cast<size_t>(cells), plan.numberOfFields);
        return false;
    }

    static void write(Row& row, const Column<Row>& column, std::string_view cell) {
        const auto& p = column.ptr;
        switch (column.kind) {
            case CellKind::Int:
                row.*p.i = parseint(cell);
                break;
            case CellKind::Float:
                row.*p.f = parsefloat(cell);
                break;
            case CellKind::Bool:
                row.*p.b = parsebool(cell);
                break;
            case CellKind::String:
                row.*p.s = parsestring(cell);
                break;
            case CellKind::SetOnceInt:
                (row.*p.oi).assignRaw(parseint(cell));
                break;
            case CellKind::SetOnceString:
                (row.*p.os).assignRaw(parsestring(cell));
                break;
        }
    }
};

}  // namespace DB
