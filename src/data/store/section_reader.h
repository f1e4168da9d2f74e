#pragma once

// Reading one table section of the multi-table text into rows of one class. The header line is
// resolved once into a plan: the planned cells in the order they stand on a line, each with
// the column it fills. A data line is then walked once, and each planned cell is read straight
// from the text into its member.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/store/cell_codec.h"
#include "data/store/cell_scan.h"
#include "data/store/row.h"
#include "data/store/row_arena.h"

namespace DB {

// The lines of a text, each without the line ends at both of its ends.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : text_(text) {}

    // The text's end: a line's bytes may be read on to here.
    const char* limit() const { return text_.data() + text_.size(); }

    // The next line; false after the last one.
    bool next(std::string_view& line) {
        if (position_ > text_.size()) return false;
        const char* begin = text_.data() + position_;
        size_t left = text_.size() - position_;
        size_t length = static_cast<size_t>(cell_scan::findLineFeed(begin, begin + left) - begin);
        previous_ = position_;
        position_ += length + 1;
        line = trimEnds(std::string_view(begin, length));
        return true;
    }
    // Gives the line last read back to the next call of next().
    void unread() { position_ = previous_; }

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
        const Plan* plan = nullptr;
        // Most tables are short: room for them at once rather than in doublings.
        if (rows.capacity() < kFirstRoom) rows.reserve(kFirstRoom);
        while (lines.next(line)) {
            if (line.starts_with("###")) {
                lines.unread();
                return;
            }
            if (line.empty()) continue;
            if (!plan) {
                plan = &planOf(line);
                continue;
            }
            RowPtr row = makeArenaRow<Row>();
            bool complete;
            if constexpr (kReadsInOrder)
                complete = plan->inOrder ? readLineInOrder(*row, line, lines.limit(), *plan)
                                         : readLine(*row, line, lines.limit(), *plan);
            else
                complete = readLine(*row, line, lines.limit(), *plan);
            if (complete) rows.push_back(std::move(row));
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
        // The header starts with every column in the class's own order (the game writes it so):
        // the line is read without the steps, and the cells after the columns are only counted.
        bool inOrder = false;
        int trailingCells = 0;
    };

    static constexpr size_t kFirstRoom = 16;

    static constexpr bool kReadsInOrder = requires(Row & row) {
        Row::visitColumnsInOrder(row, [](auto&) { return true; });
    };

    // The plan of a header line. Every load of a table reads the same header again, so the plan
    // of the last one is kept.
    static const Plan& planOf(std::string_view header) {
        struct Kept {
            bool made = false;
            std::string header;
            Plan plan;
        };
        thread_local Kept kept;
        if (!kept.made || kept.header != header) {
            kept.plan = makePlan(header);
            kept.header.assign(header);
            kept.made = true;
        }
        return kept.plan;
    }

    static Plan makePlan(std::string_view header) {
        Plan plan;
        Traductor traductor;
        plan.numberOfFields = buildTraductor(header, DAORow<Row>::columnNames(),
                                             DAORow<Row>::columnNamesLine(), traductor);
        const auto& columns = Row::columns();
        if constexpr (kReadsInOrder) {
            plan.inOrder = columns.size() <= traductor.size();
            for (size_t i = 0; plan.inOrder && i < columns.size(); ++i)
                plan.inOrder = traductor[i] == static_cast<int>(i);
            plan.trailingCells = plan.numberOfFields - static_cast<int>(columns.size());
            // A line in column order is read without the steps.
            if (plan.inOrder) return plan;
        }
        for (size_t i = 0; i < columns.size() && i < traductor.size(); ++i)
            if (traductor[i] >= 0) plan.steps.push_back({traductor[i], &columns[i]});
        auto byCell = [](const Step& a, const Step& b) { return a.cell < b.cell; };
        if (!std::is_sorted(plan.steps.begin(), plan.steps.end(), byCell))
            std::stable_sort(plan.steps.begin(), plan.steps.end(), byCell);
        return plan;
    }

    // The cells of a line from its first on, each read as it is reached. Inline, so that a
    // line's columns are read one after the other by the row class's own list.
    struct Cells {
        const char* cell;
        const char* end;
        const char* limit;
        bool ended = false;

        // Reads the next cell into `member`; false when the line has no more cells.
        template <class M>
        [[gnu::always_inline]] bool operator()(M& member) {
            if (ended) return false;
            moveTo(write(cell, end, limit, member));
            return true;
        }
        [[gnu::always_inline]] void moveTo(const char* cellEnd) {
            ended = cellEnd == end;
            cell = cellEnd + !ended;
        }
    };

    // Reads a line whose first cells are the row's columns in their own order.
    static bool readLineInOrder(Row& row, std::string_view line, const char* limit,
                                const Plan& plan) {
        Cells cells{line.data(), line.data() + line.size(), limit};
        if (!Row::visitColumnsInOrder(row, cells)) return tooFewCells(line, plan);
        for (int i = 0; i < plan.trailingCells; ++i) {
            if (cells.ended) return tooFewCells(line, plan);
            cells.moveTo(cell_scan::findTab(cells.cell, cells.end));
        }
        return true;
    }

    static bool readLine(Row& row, std::string_view line, const char* limit, const Plan& plan) {
        const char* cell = line.data();
        const char* end = cell + line.size();
        // The end of the cell at `cell`, once a reader or a skip has found it.
        const char* cellEnd = nullptr;
        int at = 0;
        auto nextCell = [&] {
            if (!cellEnd) cellEnd = cell_scan::findTab(cell, end);
            if (cellEnd == end) return false;
            cell = cellEnd + 1;
            cellEnd = nullptr;
            ++at;
            return true;
        };
        for (const Step& step : plan.steps) {
            while (at < step.cell)
                if (!nextCell()) return tooFewCells(at + 1, plan);
            cellEnd = write(row, *step.column, cell, end, limit);
        }
        while (at + 1 < plan.numberOfFields)
            if (!nextCell()) return tooFewCells(at + 1, plan);
        return true;
    }

    static bool tooFewCells(int cells, const Plan& plan) {
        logWrongParseData(Row::kTableName, static_cast<size_t>(cells), plan.numberOfFields);
        return false;
    }
    // The same for a line read in column order: it has too few cells for the header.
    [[gnu::noinline]] static bool tooFewCells(std::string_view line, const Plan& plan) {
        auto cells = 1 + std::count(line.begin(), line.end(), '\t');
        return tooFewCells(static_cast<int>(cells), plan);
    }

    // Reads the cell at `cell` into a member; returns the cell's end.
    [[gnu::always_inline]] static const char* write(const char* cell, const char* end,
                                                    const char* limit, int& value) {
        return cell_scan::readInt(cell, end, limit, value);
    }
    [[gnu::always_inline]] static const char* write(const char* cell, const char* end,
                                                    const char* limit, float& value) {
        return cell_scan::readFloat(cell, end, limit, value);
    }
    [[gnu::always_inline]] static const char* write(const char* cell, const char* end,
                                                    const char* limit, bool& value) {
        return cell_scan::readBool(cell, end, limit, value);
    }
    [[gnu::always_inline]] static const char* write(const char* cell, const char* end,
                                                    const char* limit, DbString& value) {
        return cell_scan::readString<true>(cell, end, limit, value);
    }
    // A set-once id is read as its value and set without the once-only rule.
    template <class T>
    [[gnu::always_inline]] static const char* write(const char* cell, const char* end,
                                                    const char* limit, SetOnceId<T>& id) {
        T value{};
        const char* cellEnd;
        if constexpr (std::is_same_v<T, DbString>)
            cellEnd = cell_scan::readString(cell, end, limit, value);
        else
            cellEnd = write(cell, end, limit, value);
        id.assignRaw(value);
        return cellEnd;
    }

    // Reads the cell starting at `cell` into its column's member; returns the cell's end.
    static const char* write(Row& row, const Column<Row>& column, const char* cell, const char* end,
                             const char* limit) {
        const auto& p = column.ptr;
        switch (column.kind) {
            case CellKind::Int:
                return write(cell, end, limit, row.*p.i);
            case CellKind::Float:
                return write(cell, end, limit, row.*p.f);
            case CellKind::Bool:
                return write(cell, end, limit, row.*p.b);
            case CellKind::String:
                return write(cell, end, limit, row.*p.s);
            case CellKind::SetOnceInt:
                return write(cell, end, limit, row.*p.oi);
            case CellKind::SetOnceString:
                return write(cell, end, limit, row.*p.os);
        }
        return cell_scan::findTab(cell, end);
    }
};

}  // namespace DB
