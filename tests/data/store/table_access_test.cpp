/*
 * Checks the behaviour the tables share: save, load and take store rows under their id, Delete and
 * clear remove them, and fill and the finders read them. Four pieces of state must stay in step:
 * the rows by id, their places in order, the counter au that numbers rows without an id, and the
 * list fill keeps until the next change. The calendar stands for integer keys, the challenge
 * catalogue for string keys, and a small row type for ids that can be set once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/hub/tables.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// An integer-keyed row whose id game code may set once.
class CSetOnceRow : public DAORow<CSetOnceRow> {
  public:
    static constexpr const char* kTableName = "SetOnceRow";
    // A second assignment throws, so the table must number a new row exactly once.
    SetOnceId<int> id;
    DbString name;

    // The list is built on the first call and shared by all rows of the type.
    static const ColumnList<CSetOnceRow>& columns() {
        static const ColumnList<CSetOnceRow> list{{"id", &CSetOnceRow::id},
                                                  {"name", &CSetOnceRow::name}};
        return list;
    }
};
class CSetOnceRowDAO : public TableAccess<CSetOnceRow> {};

// Id 0 asks the table for the next free id; type marks a row so that a test can tell which of two
// with the same id was kept.
CCalendarPtr calendarRow(int id, int type = 0) {
    auto row = std::make_shared<CCalendar>();
    row->id = id;
    row->type = type;
    return row;
}

// Reads through fill, so it shows the cached list, including any order a caller gave it.
template <class Access>
std::vector<int> ids(Access& table) {
    std::vector<int> out;
    for (const auto& row : *table.fill())
        out.push_back(row->id);
    return out;
}

TEST(StoreTableAccess, IdRuleWhileLoading) {
    CCalendarDAO table;
    auto rows = std::make_shared<CCalendarDAO::List>(
        CCalendarDAO::List{calendarRow(5), calendarRow(0), calendarRow(2)});
    // Id 5 moves the counter to 6, the row with 0 takes 6 and moves it to 7, and id 2 is below it
    // and changes nothing.
    table.load(rows);
    EXPECT_EQ(ids(table), (std::vector<int>{5, 6, 2}));
    EXPECT_EQ(table.au, 7);

    auto fresh = calendarRow(0);
    table.save(fresh, true);
    EXPECT_EQ(fresh->id, 7);
    EXPECT_EQ(table.au, 8);

    // autoinc false: stored under its own id, the counter is left alone.
    table.save(calendarRow(0, 9), false);
    EXPECT_EQ(table.getByid(0)->type, 9);
    EXPECT_EQ(table.au, 8);

    table.load(nullptr);
    // Loading null leaves the table as it was: ids 5, 6, 2, 7 and 0.
    EXPECT_EQ(table.count(), 5u);
}

// Taking a list stores what loading it stores, moving the rows when nobody else holds the
// list and copying them from a list still held elsewhere.
TEST(StoreTableAccess, TakingAListStoresWhatLoadingItStores) {
    // Mixes given, missing and repeated ids, and an empty list; a repeated id must end as the
    // later row.
    const std::vector<std::vector<int>> cases = {
        {5, 0, 2}, {0, 1}, {3, 3, 0, 0}, {}, {7, 0, 0, 4, 7},
    };
    for (const auto& idsInList : cases) {
        auto listOf = [&] {
            auto list = std::make_shared<CCalendarDAO::List>();
            // Numbers the rows in list order, so rows that share an id still differ.
            int type = 0;
            for (int id : idsInList)
                list->push_back(calendarRow(id, ++type));
            // A null entry must be skipped, by load as well as by take.
            list->push_back(nullptr);
            return list;
        };
        CCalendarDAO loaded, taken, takenShared;
        // The tables start with one row, marked by type 100, so the lists arrive in a table
        // already in use.
        loaded.save(calendarRow(0, 100));
        taken.save(calendarRow(0, 100));
        takenShared.save(calendarRow(0, 100));
        loaded.load(listOf());

        auto list = listOf();
        // Noted beforehand, since the list is gone after take.
        std::vector<const CCalendar*> listed;
        for (const auto& row : *list)
            listed.push_back(row.get());
        taken.take(std::move(list));
        EXPECT_FALSE(list);
        for (const auto& row : *taken.fill())
            if (row->type != 100) {
                // The very row objects of the list are in the table, not copies.
                EXPECT_NE(std::find(listed.begin(), listed.end(), row.get()), listed.end());
            }

        auto shared = listOf();
        // A second holder means take must leave the list alone: it keeps its size and its null
        // entry.
        auto alsoHeld = shared;
        takenShared.take(std::move(shared));
        ASSERT_EQ(alsoHeld->size(), idsInList.size() + 1);
        EXPECT_EQ(std::count(alsoHeld->begin(), alsoHeld->end(), nullptr), 1);

        // Both ways of taking must agree with load on order, counter and the surviving rows.
        for (CCalendarDAO* table : {&taken, &takenShared}) {
            EXPECT_EQ(ids(*table), ids(loaded));
            EXPECT_EQ(table->au, loaded.au);
            for (int id : ids(loaded))
                EXPECT_EQ(table->getByid(id)->type, loaded.getByid(id)->type) << id;
        }
    }
}

TEST(StoreTableAccess, RowWithoutIdThenSameIdLeavesOneRow) {
    CCalendarDAO table;
    table.load(std::make_shared<CCalendarDAO::List>(
        CCalendarDAO::List{calendarRow(0, 1), calendarRow(1, 2)}));
    // The first row is given id 1, and the second, which brings id 1 itself, then replaces it.
    EXPECT_EQ(table.count(), 1u);
    EXPECT_EQ(table.getByid(1)->type, 2);
    EXPECT_EQ(table.au, 2);
}

TEST(StoreTableAccess, OrderKeepsFirstPlaceAndReusesTheLastFreedPlace) {
    CCalendarDAO table;
    for (int id : {1, 2, 3})
        table.save(calendarRow(id), true);
    table.save(calendarRow(1, 5), true);  // replaced in place
    EXPECT_EQ(ids(table), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table.getByid(1)->type, 5);

    // Rows are deleted by id, so the object passed need not be the stored one.
    ASSERT_TRUE(table.Delete(calendarRow(2)));  // another object carrying a stored id
    table.save(calendarRow(4), true);
    EXPECT_EQ(ids(table), (std::vector<int>{1, 4, 3}));

    // Places freed last are filled first. From 1, 4, 3 with the counter at 5, new row 5 goes to
    // the third place, 6 to the first, and 7 is appended.
    table.Delete(table.getByid(1));
    table.Delete(table.getByid(3));
    table.save(calendarRow(0), true);  // takes 3's place
    table.save(calendarRow(0), true);  // then 1's
    table.save(calendarRow(0), true);  // then the end
    EXPECT_EQ(ids(table), (std::vector<int>{6, 4, 5, 7}));
}

TEST(StoreTableAccess, DeleteKeepsTheCounterAndTheRowValid) {
    CCalendarDAO table;
    for (int i = 0; i < 3; ++i)
        table.save(calendarRow(0), true);
    auto held = table.getByid(3);
    held->extraId = DbString("-1");
    EXPECT_TRUE(table.Delete(held));
    // A second Delete of the same row, or of null, returns false and does no harm.
    EXPECT_FALSE(table.Delete(held));
    EXPECT_FALSE(table.Delete(nullptr));
    EXPECT_EQ(table.getByid(3), nullptr);
    EXPECT_EQ(held->extraId, DbString("-1"));  // still a valid row for its holder

    auto next = calendarRow(0);
    table.save(next, true);
    // Id 3 is free again but not reused, so an old reference to it cannot come to mean a new row.
    EXPECT_EQ(next->id, 4);
}

TEST(StoreTableAccess, CachedListIsSharedUntilAChange) {
    CCalendarDAO table;
    for (int id : {3, 1, 2})
        table.save(calendarRow(id), true);
    auto first = table.fill();
    // With no change in between, both calls return the same list object.
    EXPECT_EQ(table.fill(), first);

    // A caller may sort the shared list: later callers see that order.
    std::sort(first->begin(), first->end(), [](auto& a, auto& b) { return a->id < b->id; });
    EXPECT_EQ(ids(table), (std::vector<int>{1, 2, 3}));

    table.save(table.getByid(2), true);  // storing a stored row drops the list too
    auto second = table.fill();
    EXPECT_NE(second, first);
    // The sort touched the cached list alone; a rebuilt list is back in the order of the places.
    EXPECT_EQ(ids(table), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(first->size(), 3u);  // the old list is never changed

    table.Delete(table.getByid(1));
    EXPECT_NE(table.fill(), second);
    EXPECT_EQ(second->size(), 3u);

    auto beforeClear = table.fill();
    // Set by hand to show that clear empties the table but keeps the counter.
    table.au = 10;
    table.clear();
    EXPECT_TRUE(table.fill()->empty());
    // A list handed out earlier keeps its rows alive and its size after the table is emptied.
    EXPECT_EQ(beforeClear->size(), 2u);
    EXPECT_EQ(table.au, 10);
}

TEST(StoreTableAccess, StringKeys) {
    engine::LogCapture cap;
    CList_Challenges_MarvekDAO table;
    auto row = [](DbString id, float count) {
        auto r = std::make_shared<CList_Challenges_Marvek>();
        r->id = std::move(id);
        r->count = count;
        return r;
    };
    // An empty string is an id like any other, unlike an absent one, so three rows remain of the
    // four.
    table.load(std::make_shared<CList_Challenges_MarvekDAO::List>(CList_Challenges_MarvekDAO::List{
        row("ACH_A", 1), row("ACH_B", 2), row("ACH_A", 3), row("", 4)}));
    auto list = table.fill();
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0]->count, 3.0f);  // the later row, in the first one's place
    EXPECT_EQ((*list)[2]->id, DbString(""));
    // String keys are not numbered, so the counter stays at 1.
    EXPECT_EQ(table.au, 1);
    EXPECT_EQ(table.getByid("ach_a"), nullptr);
    EXPECT_EQ(table.getByid(DbString::absent()), nullptr);

    // A row without an id is refused.
    table.save(row(DbString::absent(), 5), true);
    EXPECT_EQ(table.count(), 3u);
    EXPECT_TRUE(cap.containsPart("List_Challenges_Marvek without id"));
    // The refusal logs one error and does not throw.
    EXPECT_EQ(cap.count(engine::LogLevel::Error), 1u);

    CList_Challenges_MarvekDAO taken;
    taken.take(std::make_shared<CList_Challenges_MarvekDAO::List>(
        CList_Challenges_MarvekDAO::List{row("ACH_A", 1), row(DbString::absent(), 6)}));
    EXPECT_EQ(taken.count(), 1u);
    // The capture goes on counting: take adds a second error for its own row without id.
    EXPECT_EQ(cap.count(engine::LogLevel::Error), 2u);
}

TEST(StoreTableAccess, SetOnceIntegerIdTakesTheCounter) {
    CSetOnceRowDAO table;
    auto a = std::make_shared<CSetOnceRow>();
    auto b = std::make_shared<CSetOnceRow>();
    // Set before saving, so the table keeps 4 and moves the counter from 2 to 5.
    b->id = 4;
    table.save(a, true);
    table.save(b, true);
    EXPECT_EQ(a->id.get(), 1);
    EXPECT_EQ(table.au, 5);
    // The number given by save counts as the one assignment.
    EXPECT_THROW(a->id = 2, ArgumentError);
    auto c = std::make_shared<CSetOnceRow>();
    table.save(c, true);
    EXPECT_EQ(c->id.get(), 5);
    EXPECT_EQ(table.getByid(5), c);
}

TEST(StoreTableAccess, Finders) {
    CCalendarDAO table;
    // Saves each row at once, so the rows stand in the order r1 to r4.
    auto make = [&](int type, DbString extra) {
        auto r = calendarRow(0, type);
        r->extraId = std::move(extra);
        table.save(r, true);
        return r;
    };
    auto r1 = make(1, DbString::absent());
    auto r2 = make(2, DbString("Team"));
    auto r3 = make(1, DbString(""));
    auto r4 = make(1, DbString("team"));

    EXPECT_EQ(table.findFirst(&CCalendar::type, 1), r1);
    EXPECT_EQ(table.findFirst(&CCalendar::type, 7), nullptr);
    // Compares row pointers, so this checks the order of the matches as well as which rows they
    // are.
    EXPECT_EQ(table.fillWhere(&CCalendar::type, 1), (CCalendarDAO::List{r1, r3, r4}));
    EXPECT_TRUE(table.fillWhere(&CCalendar::type, 9).empty());

    // Text is matched with its case, so "team" passes over r2.
    EXPECT_EQ(table.findFirst(&CCalendar::extraId, "team"), r4);
    EXPECT_EQ(table.findFirst(&CCalendar::extraId, std::string("Team")), r2);
    // Absent and empty are different values: this finds r1, the next search r3.
    EXPECT_EQ(table.findFirst(&CCalendar::extraId, DbString::absent()), r1);
    EXPECT_EQ(table.findFirst(&CCalendar::extraId, DbString("")), r3);
    EXPECT_EQ(table.fillWhere(&CCalendar::extraId, DbString::absent()).size(), 1u);

    // The predicate forms take a test on the whole row, for searches that are not on one column's
    // value.
    EXPECT_EQ(table.findFirstIf([](const CCalendar& r) { return r.type == 2; }), r2);
    EXPECT_EQ(table.fillIf([](const CCalendar& r) { return r.type > 0; }).size(), 4u);
}

}  // namespace
}  // namespace DB
