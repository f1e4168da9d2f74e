#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/hub/tables.h"
#include "data/store/row.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// A row with every cell type and a non-ASCII column name.
class CTestRow : public DAORow<CTestRow> {
  public:
    static constexpr const char* kTableName = "TestRow";
    int id = 0;
    float amount = 0;
    bool active = false;
    DbString label;
    float nariz_pequena = 0;

    static const ColumnList<CTestRow>& columns() {
        static const ColumnList<CTestRow> list{{"id", &CTestRow::id},
                                               {"amount", &CTestRow::amount},
                                               {"active", &CTestRow::active},
                                               {"label", &CTestRow::label},
                                               {"nariz_peque\xC3\xB1"
                                                "a",
                                                &CTestRow::nariz_pequena}};
        return list;
    }
};

struct Parsed {
    bool ok;
    CTestRow row;
};

Parsed parse(const std::string& header, const std::string& line) {
    CTestRow proto;
    Traductor map{};
    int fields = proto.fillTraductor(header, map);
    Parsed p{false, {}};
    p.ok = p.row.parseData(line, map, fields);
    return p;
}

TEST(StoreRow, WritesHeaderAndCellsEachFollowedByTab) {
    CTestRow row;
    row.id = 12;
    row.amount = 1234.5678f;
    row.active = true;
    row.label = DbString("two\nlines");
    row.nariz_pequena = 0.00001f;
    EXPECT_EQ(row.getColumnNames(),
              "id\tamount\tactive\tlabel\tnariz_peque\xC3\xB1"
              "a\t");
    EXPECT_EQ(row.formatData(), "12\t1234.568\tTrue\ttwo\\nlines\t1E-05\t");
    EXPECT_EQ(CTestRow().formatData(), "0\t0\tFalse\t\t0\t");
}

// A TAB or CR inside a value would split the cell: it becomes a blank as the value enters the
// row, so the line keeps its cells.
TEST(StoreRow, TabAndCarriageReturnInAValueBecomeBlanks) {
    CTestRow row;
    row.id = 3;
    std::string typed = "Team\tOne\r\nTwo";
    row.label = DbString(typed);
    EXPECT_EQ(row.label, DbString("Team One \nTwo"));
    std::string line = row.formatData();
    EXPECT_EQ(line, "3\t0\tFalse\tTeam One \\nTwo\t0\t");
    Parsed back = parse(CTestRow().getColumnNames(), line);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.row.label, row.label);
    EXPECT_EQ(back.row.nariz_pequena, 0.0f);
}

TEST(StoreRow, BindsColumnsByName) {
    // Another order, a column the row lacks, a missing column, a duplicate, a trailing TAB.
    auto p = parse(
        "label\textra\tid\tnariz_peque\xC3\xB1"
        "a\tid\t\r\n",
        "hi\tx\t7\t2.5\t99");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.row.id, 7);
    EXPECT_EQ(p.row.label, DbString("hi"));
    EXPECT_EQ(p.row.nariz_pequena, 2.5f);
    EXPECT_EQ(p.row.amount, 0.0f);
    EXPECT_FALSE(p.row.active);

    // Extra cells are ignored; a written row (trailing TAB) passes the count.
    CTestRow written;
    written.id = 3;
    written.label = DbString("");
    auto back = parse(written.getColumnNames(), written.formatData() + "\tmore");
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.row.id, 3);
    EXPECT_EQ(back.row.label, DbString(""));  // absent comes back empty, not absent
}

TEST(StoreRow, FillTraductorCountsEveryHeaderName) {
    CTestRow proto;
    Traductor map{};
    map.fill(5);
    EXPECT_EQ(proto.fillTraductor(" id\t\tamount\t", map), 3);
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(map[1], 2);
    EXPECT_EQ(map[2], -1);
    EXPECT_EQ(map[99], -1);
    EXPECT_EQ(proto.fillTraductor("ID\tAmount", map), 2);  // names are case-sensitive
    EXPECT_EQ(map[0], -1);
    EXPECT_EQ(map[1], -1);
}

// Headers that start like the row's own column line: only one that holds every column, each
// as a whole cell, maps them all in place.
TEST(StoreRow, HeaderInColumnOrderMapsLikeAnyOther) {
    const std::string own =
        "id\tamount\tactive\tlabel\tnariz_peque\xC3\xB1"
        "a";
    struct Case {
        std::string header;
        int fields;
        std::vector<int> map;
    };
    const std::vector<Case> cases{
        {own, 5, {0, 1, 2, 3, 4}},
        {own + "\t\r\n", 5, {0, 1, 2, 3, 4}},
        {"note\t" + own, 6, {1, 2, 3, 4, 5}},
        {own + "\tnote\t\tid", 8, {0, 1, 2, 3, 4}},
        {own + "x\tid", 6, {0, 1, 2, 3, -1}},  // the last name is longer: not that column
        {"id\tamount\tactive\tlabel", 4, {0, 1, 2, 3, -1}},
        {"amount\tid\tactive\tlabel\tnariz_peque\xC3\xB1"
         "a",
         5,
         {1, 0, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CTestRow proto;
        Traductor map{};
        EXPECT_EQ(proto.fillTraductor(c.header, map), c.fields) << c.header;
        for (size_t i = 0; i < c.map.size(); ++i)
            EXPECT_EQ(map[i], c.map[i]) << c.header << " column " << i;
        EXPECT_EQ(map[5], -1) << c.header;
    }
}

TEST(StoreRow, ShortLineIsRefusedWithInformationLine) {
    engine::LogCapture cap;
    CCalendar row;
    Traductor map{};
    int fields = row.fillTraductor("id\ttype\ttime\tduration\textraId\tnote", map);
    EXPECT_EQ(fields, 6);
    EXPECT_FALSE(row.parseData("1\t2\t3", map, fields));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Wrong parse data Calendar 3 6"));
}

TEST(StoreRow, BaseRowDoesNothing) {
    DAOData base;
    Traductor map{};
    EXPECT_FALSE(base.parseData("1\t2", map, 0));
    EXPECT_EQ(base.fillTraductor("id", map), 0);
    EXPECT_EQ(base.formatData(), "");
    EXPECT_EQ(base.getColumnNames(), "");
}

TEST(StoreRow, IdRuleOfIntegerRows) {
    CCalendar row;
    EXPECT_EQ(row.autoincrement(4), 5);
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.autoincrement(2), 5);  // id 4 at or above 2
    EXPECT_EQ(row.autoincrement(9), 9);  // smaller id leaves the counter
    row.id = -3;
    EXPECT_EQ(row.autoincrement(1), 1);
}

}  // namespace
}  // namespace DB
