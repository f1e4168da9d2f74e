/*
 * Checks the text format by itself through CDAOList, which holds one optional list of rows per
 * table, without loading into the hub's tables. parse() fills the lists from sections and
 * formatData() writes them back. A list that is null had no section, while an empty list had a
 * section without rows, and the tests keep the two apart. The last test compares section parsing
 * with the single-row reader, so both must change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/calendar.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"

namespace DB {
namespace {

using CDAOList = DAO::CDAOList;

// Splits written text so that a mismatch is shown line by line. Blank lines are kept as empty
// strings, so the separator after a section shows up as a final "". The text is expected to end in
// a newline.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Mixes what a reader must put up with: text before the first section, both line endings, blank
// lines before the header and between rows, and columns in another order than the class declares.
TEST(StoreText, ReadsSectionsByName) {
    const std::string text =
        "text before the first section\n"
        "###Calendar\r\n"
        "\r\n"
        "\n"
        "extraId\tid\ttime\ttype\tduration\t\r\n"
        "-1\t12\t600.9167\t43\t1\t\r\n"
        "\n"
        "x\t13\t1.5\t2\t3\t\r\n"
        "###Unknown_Table\n"
        "id\tValue\n"
        "money\t5\n"
        "###calendar\n"
        "id\ttype\n"
        "99\t1\n"
        "###Calendar \n"
        "id\ttype\n"
        "98\t1\n"
        "###Completed_Challenges_Marvek\n"
        "id\tChallengeId\n"
        "1\tACH_WELCOME\n";
    CDAOList list;
    list.parse(text);
    ASSERT_TRUE(list.Calendar);
    // Section names must match exactly: "###calendar" and "###Calendar " with a trailing space are
    // other names, so rows 99 and 98 do not replace these two.
    ASSERT_EQ(list.Calendar->size(), 2u);
    const auto& row = *(*list.Calendar)[0];
    EXPECT_EQ(row.id, 12);
    EXPECT_EQ(row.type, 43);
    EXPECT_EQ(row.time, 600.9167f);
    EXPECT_EQ(row.duration, 1);
    EXPECT_EQ(row.extraId, DbString("-1"));
    EXPECT_EQ((*list.Calendar)[1]->extraId, DbString("x"));
    ASSERT_TRUE(list.Completed_Challenges_Marvek);
    EXPECT_EQ((*list.Completed_Challenges_Marvek)[0]->ChallengeId, DbString("ACH_WELCOME"));
    EXPECT_FALSE(list.player_history_sheet);  // the unknown section named no table
    EXPECT_FALSE(list.Save_Game_Data);
}

TEST(StoreText, SecondSectionOfATableWinsAndShortLinesAreDropped) {
    // Created before parse(), because the dropped line is reported only in the log.
    engine::LogCapture cap;
    CDAOList list;
    list.parse(
        "###Calendar\n"
        "id\ttype\n"
        "1\t1\n"
        "###Save_Game_Data\n"
        "id\tPath\n"
        "g\tp\n"
        "###Calendar\n"
        "id\ttype\ttime\tduration\textraId\tnote\n"
        "1\t2\t3\n"
        "2\t2\t3\t4\t5\t6\n");
    // The later section replaces the earlier list instead of adding to it, and its first line has
    // too few cells, so only row 2 is left.
    ASSERT_EQ(list.Calendar->size(), 1u);
    EXPECT_EQ((*list.Calendar)[0]->id, 2);
    // The numbers are the cells found and the cells the header asks for. The unknown column "note"
    // counts too, which makes it 6.
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Wrong parse data Calendar 3 6"));
    EXPECT_EQ(list.Save_Game_Data->size(), 1u);
}

TEST(StoreText, EdgeSections) {
    CDAOList empty;
    empty.parse("");
    EXPECT_FALSE(empty.Calendar);
    // Null lists are skipped when writing, so parsing nothing and writing it gives nothing.
    EXPECT_EQ(empty.formatData(), "");

    CDAOList list;
    // A header and no rows gives an empty list; a row line taken as header binds only
    // the columns it happens to name.
    list.parse(
        "\xEF\xBB\xBF###Calendar\n"
        "id\ttype\n"
        "###Completed_Challenges_Marvek\n"
        "7\tid\n"
        "x\t4\n");
    ASSERT_TRUE(list.Calendar);
    EXPECT_TRUE(list.Calendar->empty());
    ASSERT_EQ(list.Completed_Challenges_Marvek->size(), 1u);
    // The header "7\tid" names a known column only in second place, so the x is ignored and the 4
    // becomes the id.
    EXPECT_EQ((*list.Completed_Challenges_Marvek)[0]->id, 4);
    EXPECT_EQ((*list.Completed_Challenges_Marvek)[0]->ChallengeId, DbString::absent());
    // Calendar was parsed but has no rows, so it gets no section, and an absent string is written
    // as an empty cell.
    EXPECT_EQ(list.formatData(), "###Completed_Challenges_Marvek\nid\tChallengeId\t\n4\t\t\n\n");
}

TEST(StoreText, WritesFourKindsOfLine) {
    CDAOList list;
    list.Calendar = std::make_shared<std::vector<CCalendarPtr>>();
    // Ids in falling order show that rows are written as listed, not sorted.
    for (int id : {12, 3}) {
        auto row = std::make_shared<CCalendar>();
        row->id = id;
        row->type = 43;
        row->time = 600.9167f;
        row->duration = 1;
        row->extraId = DbString("-1");
        list.Calendar->push_back(row);
    }
    // An empty list, as opposed to a null one, must also leave no trace in the output.
    list.Completed_Challenges_Marvek =
        std::make_shared<std::vector<CCompleted_Challenges_MarvekPtr>>();
    EXPECT_EQ(lines(list.formatData()), (std::vector<std::string>{
                                            "###Calendar",
                                            "id\ttype\ttime\tduration\textraId\t",
                                            "12\t43\t600.9167\t1\t-1\t",
                                            "3\t43\t600.9167\t1\t-1\t",
                                            "",
                                        }));
}

TEST(StoreText, RowFactoryByName) {
    // The factory returns the base pointer, so the cast is what proves which row class was made.
    // Names are case-sensitive, and an unknown one gives null.
    EXPECT_NE(dynamic_cast<CCalendar*>(CDAOList::getObjectTable("Calendar").get()), nullptr);
    EXPECT_NE(dynamic_cast<Cplayer_history_sheet*>(
                  CDAOList::getObjectTable("player_history_sheet").get()),
              nullptr);
    EXPECT_EQ(CDAOList::getObjectTable("calendar"), nullptr);
    EXPECT_EQ(CDAOList::getObjectTable(""), nullptr);

    CDAOList list;
    std::vector<DAODataPtr> rows{CDAOList::getObjectTable("Calendar")};
    // The name alone selects the target list, so an unknown name leaves the lists untouched even
    // though the rows are Calendar rows.
    list.convertTable(rows, "Nothing");
    EXPECT_FALSE(list.Calendar);
    list.convertTable(rows, "Calendar");
    ASSERT_TRUE(list.Calendar);
    EXPECT_EQ(list.Calendar->size(), 1u);
}

// A section's rows come out as the single-row reader makes them from the same header and line.
TEST(StoreText, SectionRowsMatchTheRowReader) {
    struct Case {
        const char* header;
        const char* line;
    };
    // Covers trailing tabs, short and overlong lines, repeated, unknown and padded column names,
    // numbers with signs or separators, and escapes inside strings.
    const Case cases[] = {
        // The class's own column order, as the game writes it.
        {"id\ttype\ttime\tduration\textraId", "1\t2\t3.5\t4\tx"},
        {"id\ttype\ttime\tduration\textraId\t", "1\t2\t3.5\t4\tx\t"},
        {"id\ttype\ttime\tduration\textraId\t", "1\t2\t3.5\t4\tx"},
        {"id\ttype\ttime\tduration\textraId", "1\t2\t3.5"},
        {"id\ttype\ttime\tduration\textraId\tnote\tmore", "1\t2\t3.5\t4\tx\ty\tz\tw"},
        {"id\ttype\ttime\tduration\textraId\tnote\tmore", "1\t2\t3.5\t4\tx\ty"},
        {"id\ttype\ttime\tduration\textraId", "+7\t1,000\t-0.5e3\t99999999999\ta\\tb\rc"},
        {"extraId\tduration\ttime\ttype\tid\t", "a text longer than fifteen\t4\t-2\t3\t9\t"},
        {"id\tid\ttype", "5\t6\t7"},
        {"type", "9"},
        {"a\tid\tb\textraId\tc", "1\t2\t3\tvalue\t5"},
        {"id\ttype\ttime", "1\t2"},
        {"id\ttype\ttime", ""},
        {"id", "1\t2\t3"},
        {"extraId\tid", "a\rb\\nc and more text\t3"},
        {"id\ttype\textraId", "\t\t"},
        {" id\ttype \t", "4\t5\t"},
        {"time\tnone\tid", "1,000.5\t\t+8"},
    };
    for (const Case& c : cases) {
        // Adds the header and line to any failure below, which would otherwise not tell which case
        // it came from.
        SCOPED_TRACE(std::string(c.header) + " / " + c.line);
        CCalendar single;
        Traductor traductor;
        // The header must be read first: it fills the column mapping and gives the cell count that
        // parseData needs.
        int fields = single.fillTraductor(c.header, traductor);
        bool read = single.parseData(c.line, traductor, fields);

        CDAOList list;
        // The extra "x" line makes sure the line under test is not the last one in the text.
        list.parse(std::string("###Calendar\n") + c.header + "\n" + c.line + "\nx\n");
        ASSERT_TRUE(list.Calendar);
        // The closing "x" line is one cell: a row only when the header has one column.
        size_t rows = list.Calendar->size() - (fields == 1 ? 1 : 0);
        // A blank line is skipped inside a section whatever the single-row reader says about it,
        // so it is expected to give no row.
        if (!read || std::string_view(c.line).empty()) {
            EXPECT_EQ(rows, 0u);
            continue;
        }
        ASSERT_EQ(rows, 1u);
        // Compares the written form, which covers all columns at once, including those the header
        // did not name.
        EXPECT_EQ((*list.Calendar)[0]->formatData(), single.formatData());
    }
}

}  // namespace
}  // namespace DB
