#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// An emptied hub may reuse the tables it had: whatever the world loaded before, loading a text
// must give exactly the tables a new hub gives.
class HubReload : public ::testing::Test {
  protected:
    void TearDown() override { DAO::reset(); }
};

const std::string kLongText(40, 'x');
const std::string kVeryLongText(5000, 'y');

// Named rows, balance keys, long strings and ids, an indexed table and an empty section.
std::string worldA() {
    return "###List_Challenges_Marvek\nid\tcount\nACH_WELCOME\t0\nACH_MONEY_1M\t5\n"
           "###GameBalance\nid\tvalue\ngb_ask_Money\t2.5\ngb_Family_Relationship_money_low\t4\n"
           "###Calendar\nid\ttype\ttime\tduration\textraId\n3\t1\t0.5\t2\t" +
           kLongText + "\n9\t2\t1\t0\t" + kVeryLongText + "\n0\t1\t2\t0\tshort\n" +
           "###kyn_league_match_data\nid\tidLeague\tidTeamWinner\n1\t3\t0\n2\t3\t9\n"
           "###Ceo_Structures\nid\n";
}

std::string worldB() {
    return "###List_Challenges_Marvek\nid\tcount\nACH_FULL_TEAM\t1\n"
           "###GameBalance\nid\tvalue\ngb_Family_Relationship_money_low\t7\n"
           "###Calendar\nid\ttype\ttime\tduration\textraId\n5\t4\t3\t1\t" +
           kLongText + "b\n0\t4\t3\t1\t\n" +
           "###kyn_league_match_data\nid\tidLeague\tidTeamWinner\n7\t3\t0\n";
}

// What a caller can see of the hub: every table's text, counters, indexes and named rows.
struct HubState {
    std::string text;
    int calendarCounter = 0;
    std::vector<int> matchesOfLeague;
    bool undecidedInLeague = false;
    std::vector<std::string> boundNamedRows;

    bool operator==(const HubState&) const = default;
};

template <class Table>
void addBoundRows(const Table& table, std::vector<std::string>& out) {
    for (const auto* field : table.namedRows()) {
        if (!field->row()) continue;
        // A bound field holds the table's own row of its key.
        EXPECT_EQ(field->row(), table.getByid(DbString(field->key()))) << field->key();
        out.push_back(field->key());
    }
}

HubState stateOfHub() {
    HubState s;
    s.text = DAO::getDAOListByReadOnly(true).formatData() + DAO::getSaveGameData();
    s.calendarCounter = DAO::Calendar->au;
    for (const auto& match : DAO::kyn_league_match_data->fillByidLeague(3))
        s.matchesOfLeague.push_back(match->id);
    s.undecidedInLeague = DAO::kyn_league_match_data->hasUndecidedInLeague(3);
    addBoundRows(*DAO::List_Challenges_Marvek, s.boundNamedRows);
    addBoundRows(*DAO::GameBalance, s.boundNamedRows);
    return s;
}

HubState stateOfNewHubWith(const std::string& text) {
    DAO::reset();
    DAO::createEmpty();
    DAO::loadDinData(text);
    HubState s = stateOfHub();
    DAO::reset();
    return s;
}

void loadIntoEmptiedHub(const std::string& text) {
    DAO::createEmpty();
    DAO::loadDinData(text);
}

TEST_F(HubReload, LoadsIntoAnEmptiedHubGiveTheTablesOfANewHub) {
    const HubState newA = stateOfNewHubWith(worldA());
    const HubState newB = stateOfNewHubWith(worldB());
    const HubState newEmpty = stateOfNewHubWith("");
    ASSERT_NE(newA, newB);
    EXPECT_EQ(newA.calendarCounter, 11);
    EXPECT_EQ(newA.matchesOfLeague, (std::vector<int>{1, 2}));

    struct Case {
        const char* name;
        std::vector<std::string> before;  // the worlds loaded first, each into an emptied hub
        std::string text;
        const HubState& expected;
    };
    const Case cases[] = {
        {"the same text twice", {worldA()}, worldA(), newA},
        {"after a different world", {worldA()}, worldB(), newB},
        {"back to the first world", {worldA(), worldB()}, worldA(), newA},
        {"nothing after a world", {worldA()}, "", newEmpty},
        {"a world after nothing", {""}, worldA(), newA},
    };
    for (const Case& c : cases) {
        DAO::reset();
        for (const std::string& world : c.before)
            loadIntoEmptiedHub(world);
        loadIntoEmptiedHub(c.text);
        EXPECT_EQ(stateOfHub(), c.expected) << c.name;
    }
}

TEST_F(HubReload, RowsHeldFromAnEmptiedWorldKeepTheirLongTexts) {
    loadIntoEmptiedHub(worldA());
    auto held = DAO::Calendar->getByid(9);
    auto heldLong = DAO::Calendar->getByid(3);
    ASSERT_TRUE(held && heldLong);
    loadIntoEmptiedHub(worldB());
    loadIntoEmptiedHub(worldB());
    EXPECT_EQ(held->extraId.str(), kVeryLongText);
    EXPECT_EQ(heldLong->extraId.view(), kLongText);

    // A long text read from the text can be replaced, copied and moved like any other.
    auto row = DAO::Calendar->getByid(5);
    ASSERT_TRUE(row);
    DbString copy = row->extraId;
    DbString moved = std::move(row->extraId);
    row->extraId = DbString("now short");
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(moved.str(), kLongText + "b");
    EXPECT_EQ(row->extraId.view(), "now short");
}

TEST_F(HubReload, AnEmptiedHubReportsMissingBalanceKeysAsANewOneDoes) {
    loadIntoEmptiedHub(worldB());
    {
        engine::LogCapture cap;
        EXPECT_EQ(DAO::GameBalance->gb_ask_Money.value(), 0.0f);
        EXPECT_EQ(cap.count(engine::LogLevel::Warning), 1u);
    }
    // The emptied table is as new: its keys are unbound and a missing one is reported again.
    DAO::createEmpty();
    engine::LogCapture cap;
    EXPECT_FALSE(DAO::GameBalance->gb_Family_Relationship_money_low);
    EXPECT_EQ(DAO::GameBalance->gb_ask_Money.value(), 0.0f);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning,
                             "Balance key gb_ask_Money is missing from GameBalance; it reads 0"));
}

}  // namespace
}  // namespace DB
