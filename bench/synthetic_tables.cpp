/*
 * Makes up database text for the store benchmarks, with the same number of rows for each listed
 * table. Headers and cells both come from the row type's own column list, and the values depend
 * only on row and column number, so equal input gives equal text.
 */
#include "synthetic_tables.h"

#include <type_traits>
#include <utility>

#include "data/all_tables.h"
#include "data/store/row.h"

namespace {

using namespace DB;

template <class Row>
void appendSection(std::string& text, int rows) {
    const auto& cols = Row::columns();
    text += std::string("###") + Row::kTableName + "\n";
    for (const auto& c : cols)
        text += std::string(c.name) + "\t";
    text += "\n";
    for (int r = 1; r <= rows; ++r) {
        for (size_t i = 0; i < cols.size(); ++i) {
            // Only the type of the member pointer matters here; no row object is created.
            cols[i].visit([&](auto member) {
                using T = std::remove_reference_t<decltype(std::declval<Row&>().*member)>;
                // Row 3 gets 3 in its first column if that is an int, and 3 * 7 + 2 = 23 in an int
                // column at index 2.
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, SetOnceId<int>>)
                    text += std::to_string(i == 0 ? r : r * 7 + static_cast<int>(i));
                else if constexpr (std::is_same_v<T, float>)
                    text += std::to_string(r) + ".3125";
                else if constexpr (std::is_same_v<T, bool>)
                    text += r % 2 ? "True" : "False";
                else
                    text += "value_" + std::to_string(r) + "_" + std::to_string(i);
            });
            text += '\t';
        }
        text += '\n';
    }
    text += '\n';
}

}  // namespace

std::string syntheticText(int rows) {
    using namespace DB;
    std::string text;
// The list expands to one call per table; the group is not used.
#define VANTARO_TABLE(name, group) appendSection<C##name>(text, rows);
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE
    return text;
}
