/*
 * Runs the DAO hub through loading, emptying, resetting and saving, mostly with small
 * tab-separated texts in which "###Name" starts a section, followed by a header line and row
 * lines. The largest test builds its own text from the column descriptions of the row classes,
 * loads it and expects the hub to write the same bytes back. The other tests load a few rows and
 * then look at counters, cached lists, named rows and pointers taken earlier. The tables are
 * reached through static members of DAO, so the order of createEmpty, loadDinData, Clean and reset
 * within a test decides what its later checks see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/save/save_data_manager.h"
#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "data/story/story_catalogs.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace DB {
namespace {

// Clears the resource root after each test, so a test that points it at a temporary directory
// cannot affect the next one, even when an assertion ends that test early.
class StoreHub : public ::testing::Test {
  protected:
    void TearDown() override { engine::Resources::setRoot({}); }
};

// Lists section names in the order they appear, so a test can compare which tables were written
// without looking at their rows. The text is expected to end in a newline: the last step then puts
// start at text.size() and ends the loop.
std::vector<std::string> sectionNames(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        // Searching backwards from position 0 can only match at the start of the line, so "###"
        // inside a cell is not taken for a section.
        if (line.rfind("###", 0) == 0) out.push_back(line.substr(3));
        start = end + 1;
    }
    return out;
}

// One row of every table, written by hand from the row's columns: each cell holds a value
// that the cell encoding keeps exactly, different for every column.
struct Generated {
    std::string text;
    // Collected rather than asserted on the spot, so one run reports the schema mistakes of all
    // tables together.
    std::vector<std::string> problems;
    // Columns by cell type, integer and string keys, set-once ids, the widest row.
    int ints = 0, strings = 0, floats = 0, bools = 0;
    // Counted from column 0 only, so the two together must equal the number of tables: 91 + 43 =
    // 134.
    int intKeys = 0, stringKeys = 0;
    std::set<std::string> setOnceIds;
    size_t widest = 0;
};

// Appends one section for Row and adds its columns to the totals. The cell text is chosen at
// compile time from the member type that visit() hands over, so a column declared with another
// type changes both the text and the counts.
template <class Row>
void generateSection(Generated& g, int tableIndex, const char* listedName) {
    // The listed name comes from the macro argument and kTableName from the row class; a mismatch
    // would put the rows under a section name that differs from the list.
    if (std::string(listedName) != Row::kTableName)
        g.problems.push_back(std::string(listedName) + ": section name " + Row::kTableName);
    const auto& cols = Row::columns();
    if (cols.empty() || std::string(cols[0].name) != "id")
        g.problems.push_back(std::string(Row::kTableName) + ": first column is not id");
    if (cols.size() > static_cast<size_t>(kTraductorSize))
        g.problems.push_back(std::string(Row::kTableName) + ": too many columns");
    std::set<std::string> seen;
    std::string header, line;
    for (size_t i = 0; i < cols.size(); ++i) {
        // insert() reports false in second when the name was already there, which is how a
        // repeated column is found.
        if (!seen.insert(cols[i].name).second)
            g.problems.push_back(std::string(Row::kTableName) + ": column twice: " + cols[i].name);
        header += cols[i].name;
        header += '\t';
        // Gives each column of the database its own number as long as no table reaches 100
        // columns. Table 82, column 4 gives 82 * 100 + 4 + 1 = 8205.
        int n = tableIndex * 100 + static_cast<int>(i) + 1;
        cols[i].visit([&](auto member) {
            using T = std::remove_reference_t<decltype(std::declval<Row&>().*member)>;
            // An id column may be a plain or a set-once type. Both count as the same key kind
            // below, but set-once is accepted in column 0 only.
            constexpr bool setOnce =
                std::is_same_v<T, SetOnceId<int>> || std::is_same_v<T, SetOnceId<DbString>>;
            if (i == 0) {
                if (setOnce) g.setOnceIds.insert(Row::kTableName);
                // The comparison yields a bool, so this adds 1 for an integer key and 0 otherwise.
                g.intKeys += std::is_same_v<T, int> || std::is_same_v<T, SetOnceId<int>>;
                g.stringKeys +=
                    std::is_same_v<T, DbString> || std::is_same_v<T, SetOnceId<DbString>>;
            } else if (setOnce) {
                g.problems.push_back(std::string(Row::kTableName) + ": set-once column " +
                                     cols[i].name);
            }
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, SetOnceId<int>>) {
                ++g.ints;
                // Ids are small and positive, from 1 upwards by table, while other integers are
                // negative so that the sign is exercised too.
                line += std::to_string(i == 0 ? tableIndex + 1 : -n);
            } else if constexpr (std::is_same_v<T, float>) {
                ++g.floats;
                // A quarter is exact in binary and these numbers are small enough for a float to
                // hold in full, so the value prints back as the same text.
                line += std::to_string(n) + ".25";
            } else if constexpr (std::is_same_v<T, bool>) {
                ++g.bools;
                line += i % 2 ? "True" : "False";
            } else {
                ++g.strings;
                // The cell holds a backslash followed by the letter n, not a line break, which
                // would split the row. Reading turns the pair into a newline and writing must turn
                // it back; the ñ checks that non-ASCII bytes survive.
                line +=
                    std::string(Row::kTableName).substr(0, 3) + "_" + std::to_string(n) + "_ñ\\n";
            }
        });
        // The last cell gets a tab as well, as in the hub's own output; without it the byte
        // comparison would fail.
        line += '\t';
    }
    g.widest = std::max(g.widest, cols.size());
    g.text += std::string("###") + Row::kTableName + "\n" + header + "\n" + line + "\n\n";
}

// Each VANTARO_TABLE entry met in the includes becomes a generateSection call, and index++ numbers
// the tables in that order. The order has to agree with DAO::tables(), because the generated text
// is compared with the hub's output as a whole.
Generated generateAllTables() {
    Generated g;
    int index = 0;
#define VANTARO_TABLE(name, group) generateSection<C##name>(g, index++, #name);
#include "data/club/balance.h"
#include "data/hub/player_history_sheet.h"
#include "data/hub/table_list.inc"
#include "data/league/teams.h"
#include "data/store/calendar.h"
#include "data/store/challenges.h"
#include "data/store/save_game_data.h"
#undef VANTARO_TABLE
    return g;
}

TEST_F(StoreHub, EveryTableRoundTripsThroughTheHub) {
    const auto& tables = DAO::tables();
    ASSERT_EQ(tables.size(), 134u);
    for (const auto& t : tables)
        ASSERT_NE(t.name, nullptr);
    // Counts the leading run of read-only tables. The loop after it proves that none follows a
    // saved table, so the index also marks where the 52 saved tables begin.
    size_t readOnly = 0;
    while (readOnly < tables.size() && tables[readOnly].readOnly)
        ++readOnly;
    EXPECT_EQ(readOnly, 82u);
    for (size_t i = readOnly; i < tables.size(); ++i)
        EXPECT_FALSE(tables[i].readOnly);

    Generated g = generateAllTables();
    EXPECT_TRUE(g.problems.empty()) << ::testing::PrintToString(g.problems);
    // The declared columns of the whole database, by cell type.
    EXPECT_EQ(g.ints, 457);
    // These totals pin the declared schema: adding, removing or retyping a column in a row class
    // means updating them here.
    EXPECT_EQ(g.strings, 363);
    EXPECT_EQ(g.floats, 278);
    EXPECT_EQ(g.bools, 37);
    EXPECT_EQ(g.intKeys, 91);
    EXPECT_EQ(g.stringKeys, 43);
    EXPECT_EQ(g.setOnceIds,
              (std::set<std::string>{
                  "Ceo_My_TeamMembers_State", "Ceo_My_TeamMember_Transform",
                  "Ceo_Special_Characters_Effects_State", "Ceo_Special_Characters_Histories_Log",
                  "Ceo_Structures", "Ceo_Team_Data", "Character_Aspect", "Character_Aspect_Morph",
                  "Character_Bio", "Gamer_Data_Ceo", "kyn_profile", "kyn_team_customize_data",
                  "kyn_team_data", "NPC_Relation", "player_history_sheet", "player_own_Cloth",
                  "Save_Game_Data"}));
    EXPECT_EQ(g.widest, 41u);

    // Must exist before the load, since it is what shows that the load logged nothing.
    engine::LogCapture cap;
    DAO::createEmpty();
    DAO::loadDinData(g.text);  // sections of both groups load from any text
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_EQ(cap.lines().size(), 0u) << cap.lines().front().text;

    std::string readOnlyText = DAO::getDAOListByReadOnly(true).formatData();
    std::string savedText = DAO::getSaveGameData();
    // Joining the two halves restores the generated order because the read-only tables come first
    // in the list.
    EXPECT_EQ(readOnlyText + savedText, g.text);

    std::vector<std::string> expected;
    for (size_t i = readOnly; i < tables.size(); ++i)
        expected.push_back(tables[i].name);
    EXPECT_EQ(sectionNames(savedText), expected);
    EXPECT_EQ(sectionNames(readOnlyText).size(), 82u);

    // Calendar has index 82, so its id is 83 and its fifth column carries 8205. The backslash pair
    // from the text is a real newline by now.
    EXPECT_EQ(DAO::Calendar->getByid(83)->extraId, DbString("Cal_8205_ñ\n"));
    // The last table has index 133: its string id carries 13301, and House, the eighth column,
    // holds -(13300 + 7 + 1).
    EXPECT_EQ(DAO::Save_Game_Data->getByid("Sav_13301_ñ\n")->House, -13308);
}

// Makes a row with only its id set. Passing 0 lets save() hand out the next free id.
CCalendarPtr calendarRow(int id) {
    auto row = std::make_shared<CCalendar>();
    row->id = id;
    return row;
}

TEST_F(StoreHub, LoadAddsToWhatIsThereAndCreatesMissingTables) {
    EXPECT_FALSE(DAO::Calendar.holdsTable());
    DAO::loadDinData("###Calendar\nid\ttype\n1\t1\n2\t1\n");
    ASSERT_TRUE(DAO::Calendar.holdsTable());
    ASSERT_TRUE(DAO::GameBalance.holdsTable());  // every table exists after a load
    EXPECT_TRUE(CCalendarDAO::blocked);
    DAO::loadDinData("###Calendar\nid\ttype\n2\t5\n3\t5\n");
    // Ids 1 and 2 meet 2 and 3: the shared id is replaced, not added twice, so three rows remain
    // and the counter stands one past the highest id.
    EXPECT_EQ(DAO::Calendar->count(), 3u);
    EXPECT_EQ(DAO::Calendar->getByid(2)->type, 5);
    EXPECT_EQ(DAO::Calendar->au, 4);

    // Holding the table here forces createEmpty to leave this object alone and put another one in
    // the slot.
    auto before = DAO::Calendar.shared();
    DAO::createEmpty();
    EXPECT_NE(DAO::Calendar.shared(), before);
    EXPECT_EQ(DAO::Calendar->count(), 0u);
    EXPECT_FALSE(CCalendarDAO::blocked);
    EXPECT_EQ(before->count(), 3u);  // holders keep the old object and its rows
}

TEST_F(StoreHub, SlotsAnswerAsEmptyTablesBeforeAnyLoad) {
    EXPECT_FALSE(DAO::kyn_team_data.holdsTable());
    EXPECT_EQ(DAO::kyn_team_data->getByid(1), nullptr);
    EXPECT_TRUE(DAO::kyn_team_data->fill()->empty());
    EXPECT_FALSE(DAO::Ceo_GameBalance->gb_time_step);  // a named row is unbound
    EXPECT_EQ(DAO::Ceo_GameBalance->gb_time_step.value(), 0.0f);

    // A table made on use takes rows, and a load keeps them, as a loaded table would.
    auto row = std::make_shared<CCalendar>();
    DAO::Calendar->save(row, true);
    // The row came in with id 0 and took the first value of a fresh counter.
    EXPECT_EQ(row->id, 1);
    DAO::loadDinData("###Calendar\nid\ttype\n5\t1\n");
    EXPECT_EQ(DAO::Calendar->count(), 2u);

    // A reset drops the tables; the slots answer empty again.
    DAO::reset();
    EXPECT_FALSE(DAO::Calendar.holdsTable());
    EXPECT_EQ(DAO::Calendar->count(), 0u);
}

TEST_F(StoreHub, SavedTextListsTheCachedListsOfTheSavedTables) {
    DAO::createEmpty();
    DAO::loadDinData(
        "###Calendar\nid\ttype\n1\t1\n"
        "###Completed_Challenges_Marvek\nid\tChallengeId\n"
        "###List_Challenges_Marvek\nid\tcount\nACH_WELCOME\t0\n");
    auto saved = DAO::getDAOListByReadOnly(false);
    // Compares pointers: the list to be written is the very one fill() hands out, which is why
    // reordering it later changes the saved text.
    EXPECT_EQ(saved.Calendar, DAO::Calendar->fill());
    EXPECT_FALSE(saved.List_Challenges_Marvek);
    EXPECT_TRUE(saved.Completed_Challenges_Marvek->empty());
    // The table without rows leaves no section at all, and columns missing from the loaded header
    // are written with their defaults.
    EXPECT_EQ(DAO::getSaveGameData(),
              "###Calendar\nid\ttype\ttime\tduration\textraId\t\n"
              "1\t1\t0\t0\t\t\n\n");

    // The written order is the cached list's order, also after a caller sorted it.
    DAO::Calendar->save(calendarRow(0), true);
    auto list = DAO::Calendar->fill();
    // Swaps the elements of the shared list itself, so row 2 is now written before row 1.
    std::swap((*list)[0], (*list)[1]);
    EXPECT_EQ(DAO::getSaveGameData(),
              "###Calendar\nid\ttype\ttime\tduration\textraId\t\n"
              "2\t0\t0\t0\t\t\n1\t1\t0\t0\t\t\n\n");

    // A change drops the kept list: the rows are written in the order fill() would list them.
    DAO::Calendar->save(calendarRow(0), true);
    // Taken while no cached list exists, since save() has just dropped it. The check at the end
    // then compares this with the text made through the list route.
    const std::string text = DAO::getSaveGameData();
    EXPECT_EQ(text,
              "###Calendar\nid\ttype\ttime\tduration\textraId\t\n"
              "1\t1\t0\t0\t\t\n2\t0\t0\t0\t\t\n3\t0\t0\t0\t\t\n\n");
    EXPECT_EQ(text, DAO::getDAOListByReadOnly(false).formatData());
}

TEST_F(StoreHub, CleanEmptiesAndDropsOnlyReadOnlyTables) {
    DAO::createEmpty();
    DAO::loadDinData(
        "###Calendar\nid\ttype\n1\t1\n"
        "###List_Challenges_Marvek\nid\tcount\nACH_WELCOME\t0\nACH_MONEY_1M\t1000000\n");
    auto catalogue = DAO::List_Challenges_Marvek.shared();
    // Taken before Clean, so it shows that emptying the table does not empty a list handed out
    // earlier.
    auto heldList = catalogue->fill();
    DAO::Clean();
    EXPECT_FALSE(DAO::GameBalance.holdsTable());
    EXPECT_FALSE(DAO::List_Challenges_Marvek.holdsTable());
    EXPECT_EQ(catalogue->count(), 0u);  // emptied in place for those who hold it
    EXPECT_EQ(heldList->size(), 2u);    // an earlier list keeps its rows
    EXPECT_EQ(DAO::Calendar->count(), 1u);

    // The saved text does not need the read-only tables.
    EXPECT_EQ(sectionNames(DAO::getSaveGameData()), std::vector<std::string>{"Calendar"});
}

// A table that nobody else holds is emptied into the new one: the new table must still start
// as a new one would, whatever the old one held (freed places, a high counter, indexed rows).
TEST_F(StoreHub, CreateEmptyStartsEveryTableAfresh) {
    DAO::createEmpty();
    DAO::loadDinData(
        "###Calendar\nid\ttype\n5\t1\n6\t1\n70\t1\n"
        "###kyn_league_match_data\nid\tidLeague\tidTeamWinner\n1\t3\t0\n2\t3\t9\n");
    // Leaves a gap between the remaining rows 5 and 70, one of the leftovers that the reused table
    // must not show.
    DAO::Calendar->Delete(DAO::Calendar->getByid(6));
    auto keptRow = DAO::Calendar->getByid(5);

    DAO::createEmpty();
    EXPECT_EQ(DAO::Calendar->count(), 0u);
    EXPECT_EQ(DAO::Calendar->au, 1);
    EXPECT_EQ(DAO::Calendar->getByid(5), nullptr);
    EXPECT_EQ(keptRow->id, 5);  // a row held from before stays valid
    // Match 1 of league 3 had no winner before, so a true here would mean the index outlived its
    // rows.
    EXPECT_FALSE(DAO::kyn_league_match_data->hasUndecidedInLeague(3));

    DAO::loadDinData(
        "###Calendar\nid\ttype\n0\t2\n9\t2\n0\t2\n"
        "###kyn_league_match_data\nid\tidLeague\tidTeamWinner\n4\t3\t0\n");
    std::vector<int> ids;
    for (const auto& row : *DAO::Calendar->fill())
        ids.push_back(row->id);
    // The first 0 becomes 1, the 9 lifts the counter to 10, and the second 0 becomes 10, leaving
    // the counter at 11.
    EXPECT_EQ(ids, (std::vector<int>{1, 9, 10}));
    EXPECT_EQ(DAO::Calendar->au, 11);
    ASSERT_EQ(DAO::kyn_league_match_data->fillByidLeague(3).size(), 1u);
    EXPECT_EQ(DAO::kyn_league_match_data->fillByidLeague(3)[0]->id, 4);
    EXPECT_TRUE(DAO::kyn_league_match_data->hasUndecidedInLeague(3));
}

TEST_F(StoreHub, NamedRowsAreBoundAfterEveryLoad) {
    DAO::createEmpty();
    DAO::loadDinData("###List_Challenges_Marvek\nid\tcount\nACH_WELCOME\t0\nACH_MONEY_1M\t5\n");
    // The reference stays good through the later loads because they add to the existing table; a
    // createEmpty in between could replace it.
    auto& catalogue = *DAO::List_Challenges_Marvek;
    ASSERT_TRUE(catalogue.ACH_MONEY_1M);
    EXPECT_EQ(catalogue.ACH_MONEY_1M->count, 5.0f);
    EXPECT_FALSE(catalogue.ACH_FULL_TEAM);

    // A text without the section leaves the binding; a second section re-binds.
    DAO::loadDinData("###Calendar\nid\n1\n");
    EXPECT_TRUE(catalogue.ACH_MONEY_1M);
    DAO::loadDinData("###List_Challenges_Marvek\nid\tcount\nACH_FULL_TEAM\t0\n");
    EXPECT_TRUE(catalogue.ACH_FULL_TEAM);
    EXPECT_TRUE(catalogue.ACH_WELCOME);

    // A key too long to be held in place binds as a short one does.
    DAO::loadDinData("###GameBalance\nid\tvalue\ngb_Family_Relationship_money_low\t4.5\n");
    EXPECT_EQ(DAO::GameBalance->gb_Family_Relationship_money_low.value(), 4.5f);
    EXPECT_FALSE(DAO::GameBalance->gb_ask_Money);
}

TEST_F(StoreHub, LoadAndCleanGoesThroughTheSaveDataManager) {
    // A path that names no file loads the default new-game state, then calls back.
    DAO::loadDinData("###Calendar\nid\ttype\n77\t1\n");
    bool called = false;
    // The callback checks that the new state is already loaded when it runs, and the flag is read
    // right after the call, so it must run before loadAndClean returns.
    DAO::loadAndClean("false_bd_for_teamdata", [&] {
        called = true;
        EXPECT_TRUE(DAO::player_history_sheet->getByid("money"));
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(DAO::Calendar->getByid(77), nullptr);  // the store was created anew

    DAO::loadAndClean("x", nullptr);  // no completion step: nothing to call
}

TEST_F(StoreHub, ResourcesOfTheGameDatabase) {
    auto root = std::filesystem::temp_directory_path() / "vantaro-store-hub-resources";
    std::filesystem::create_directories(root / "db");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "db" / "datos_est.txt")
        << "###List_Challenges_Marvek\nid\tcount\nACH_WELCOME\t0\n";
    engine::Resources::setRoot(root);

    engine::LogCapture cap;
    DAO::createEmpty();
    DAO::loadDefaultEst();
    EXPECT_TRUE(DAO::List_Challenges_Marvek->ACH_WELCOME);
    // Only datos_est was written, so asking for the other text gives an empty string and an error
    // in the log.
    EXPECT_EQ(DAO::getDefaultDinData(), "");
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error,
                             "Game database text missing or unreadable: db/datos_din"));
    std::filesystem::remove_all(root);
}

TEST_F(StoreHub, ShippedGameDatabaseLoads) {
    engine::LogCapture cap;
    DAO::createEmpty();
    DAO::loadDefaultEst();
    DAO::loadDinData(DAO::getDefaultDinData());
    // Read-only and new-game texts must both load without a single warning, so a bad row or an
    // unknown key in the shipped data shows up here.
    EXPECT_EQ(cap.count(engine::LogLevel::Error) + cap.count(engine::LogLevel::Warning), 0u);
    for (const char* id : CList_Challenges_MarvekDAO().namedRowIds())
        EXPECT_TRUE(DAO::List_Challenges_Marvek->getByid(DbString(id))) << id;
    EXPECT_EQ(DAO::List_Challenges_Marvek->ACH_MONEY_1M->count, 1000000.0f);
    EXPECT_TRUE(DAO::player_history_sheet->getByid("money"));
    // The creator's talents screen shows a row per play profile.
    for (const char* profile : {"balanced", "aggressive", "defensive", "winner", "social"}) {
        auto row = DAO::Templates_CreatePlayer_Profiles->getByid(DbString(profile));
        ASSERT_TRUE(row) << profile;
        // The key is built from the profile id, for example "_ui_profile_balanced_desc".
        EXPECT_EQ(row->Loco_Key_description.str(), std::string("_ui_profile_") + profile + "_desc");
    }
}

}  // namespace
}  // namespace DB
