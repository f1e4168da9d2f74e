/*
 * Feeds small table texts through DAO::Load and checks how rows end up bound to the named fields
 * of the balance tables. After a load a row can be reached by getByid, and through a field such as
 * gb_time_step if its key is a known one. A field without a row converts to false and reads 0. The
 * tables are static members of DAO, shared by all tests here, so what a test reads depends on the
 * last load.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/localization/locale_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

using core::LocaleManager;

namespace DB {
namespace {

class BalanceTables : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::setConsoleEnabled(false); }

    // A section is "###" and the table name, a header line, the rows and an empty line, with a TAB
    // after every cell.
    static void load(const std::string& text) { DAO::Load(DAO::getDAOFromData(text)); }

    // Collects the keys of those fields that found a row; unbound fields are skipped. The sorted
    // set makes the comparison independent of the field order.
    template <class Table>
    static std::set<std::string> boundKeys(const Table& table) {
        std::set<std::string> keys;
        for (const auto* field : table.namedRows())
            if (*field) keys.insert(field->key());
        return keys;
    }
};

TEST_F(BalanceTables, ColumnsInAnyOrderBindExactlyTheKnownKeys) {
    // The header puts value before id, so columns have to be found by name. Four rows go in but
    // two bind: one of the others differs from a known key in case, the last is unknown.
    load(
        "###Ceo_GameBalance\nvalue\tid\t\n5\tgb_time_step\t\n7.5\tgb_captain_skill_cooldown\t\n"
        "99\tGB_TIME_STEP_1\t\n3\tgb_not_a_key\t\n\n");
    auto& table = *DAO::Ceo_GameBalance;

    EXPECT_EQ(boundKeys(table),
              (std::set<std::string>{"gb_time_step", "gb_captain_skill_cooldown"}));
    EXPECT_FLOAT_EQ(table.gb_time_step.value(), 5.0f);
    EXPECT_FLOAT_EQ(table.gb_captain_skill_cooldown.value(), 7.5f);
    // Rows under unknown keys, or keys differing only in case, stay reachable by key.
    EXPECT_FALSE(table.gb_time_step_1);
    ASSERT_TRUE(table.getByid(DbString("GB_TIME_STEP_1")));
    EXPECT_TRUE(table.getByid(DbString("gb_not_a_key")));
    EXPECT_EQ(table.count(), 4u);
}

TEST_F(BalanceTables, MissingKeyReadsZeroWithOneWarningPerLoad) {
    load("###Ceo_GameBalance_Match\nid\tvalue\t\ngb_Match_Nexus_Life\t100\t\n\n");
    auto& table = *DAO::Ceo_GameBalance_Match;
    engine::LogCapture cap;

    // Both reads give 0 but may log once between them, so the table has to remember which missing
    // keys it has reported.
    EXPECT_FLOAT_EQ(table.gb_Match_Tower_Life.value(), 0.0f);
    EXPECT_FLOAT_EQ(table.gb_Match_Tower_Life.value(), 0.0f);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning,
                             "Balance key gb_Match_Tower_Life is missing from "
                             "Ceo_GameBalance_Match; it reads 0"));
    EXPECT_EQ(cap.count(engine::LogLevel::Warning), 1u);
    EXPECT_FLOAT_EQ(table.gb_Match_Nexus_Life.value(), 100.0f);
    EXPECT_EQ(cap.count(engine::LogLevel::Warning), 1u);
}

TEST_F(BalanceTables, ClearKeepsTheBoundRowsUntilTheNextLoad) {
    load("###Ceo_GameBalance_Progression\nid\tvalue\t\ngb_renew_min_years\t2\t\n\n");
    auto& table = *DAO::Ceo_GameBalance_Progression;
    // clear() empties what getByid and fill() see, while the field keeps its row alive and still
    // reads 2.
    table.clear();

    EXPECT_FALSE(table.getByid(DbString("gb_renew_min_years")));
    EXPECT_TRUE(table.fill()->empty());
    EXPECT_FLOAT_EQ(table.gb_renew_min_years.value(), 2.0f);
}

TEST_F(BalanceTables, LaterRowOfOneKeyIsTheBoundOne) {
    load("###GameBalance\nid\tvalue\t\ngb_End_date_days\t10\t\ngb_End_date_days\t365\t\n\n");
    EXPECT_FLOAT_EQ(DAO::GameBalance->gb_End_date_days.value(), 365.0f);
}

TEST_F(BalanceTables, LeagueBalanceReadsWholeNumbersOnly) {
    load(
        "###KYN_Balance\nid\tvalue\t\ngb_tier_factor\t32\t\n"
        "gb_kyn_match_separation_hours\t2.5\t\ngb_kyn_play_match_hour_window\tabc\t\n\n");
    auto& table = *DAO::KYN_Balance;
    // These fields hold integers: 32 reads as 32, but 2.5 is not cut to 2, it reads 0 just like
    // abc.
    EXPECT_EQ(table.gb_tier_factor.value(), 32);
    EXPECT_EQ(table.gb_kyn_match_separation_hours.value(), 0);
    EXPECT_EQ(table.gb_kyn_play_match_hour_window.value(), 0);
    // Bound: the rows are there, their cells just are no whole numbers.
    EXPECT_TRUE(table.gb_kyn_match_separation_hours);
}

TEST_F(BalanceTables, BalanceValueByNameReadsAnyGeneralRow) {
    // Read before this test loads anything: a name without a row gives 0.
    EXPECT_FLOAT_EQ(LocaleManager::getBalanceValue("gb_End_date_days"), 0.0f);
    load(
        "###GameBalance\nid\tvalue\t\ngb_End_date_days\t365\t\ngb_text_only_value\t12.5\t\n"
        "Cinema_Ticket_Precio\t8\t\n\n");

    EXPECT_FLOAT_EQ(LocaleManager::getBalanceValue("gb_End_date_days"), 365.0f);
    EXPECT_FLOAT_EQ(LocaleManager::getBalanceValue("gb_text_only_value"), 12.5f);
    // The name is used as the row id as it stands, with no gb_ prefix needed, and gives the same 8
    // as the field does.
    EXPECT_FLOAT_EQ(LocaleManager::getBalanceValue("Cinema_Ticket_Precio"), 8.0f);
    EXPECT_FLOAT_EQ(LocaleManager::getBalanceValue("gb_missing"), 0.0f);
    EXPECT_FLOAT_EQ(DAO::GameBalance->Cinema_Ticket_Precio.value(), 8.0f);
}

TEST_F(BalanceTables, KeyCountsMatchTheTables) {
    // Even an empty text leaves tables to query. The counts below come from the keys the tables
    // know, not from loaded rows, so adding or removing a known key changes its number here. The
    // last two checks also fix which key comes first and last.
    load("");
    EXPECT_EQ(DAO::Ceo_GameBalance->knownKeys().size(), 125u);
    EXPECT_EQ(DAO::Ceo_GameBalance_Match->knownKeys().size(), 52u);
    EXPECT_EQ(DAO::Ceo_GameBalance_Progression->knownKeys().size(), 22u);
    EXPECT_EQ(DAO::GameBalance->knownKeys().size(), 293u);
    EXPECT_EQ(DAO::KYN_Balance->knownKeys().size(), 11u);
    EXPECT_STREQ(DAO::Ceo_GameBalance->knownKeys().front(), "gb_time_sleep_multiplier");
    EXPECT_STREQ(DAO::GameBalance->knownKeys().back(), "gb_Task_Auto_Study_Examen_Level_Min");
}

}  // namespace
}  // namespace DB
