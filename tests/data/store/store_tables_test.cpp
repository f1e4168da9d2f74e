/*
 * Drives the concrete tables through the shared DAO hub: loadDinData parses table text into them,
 * and the tests then look at rows by key, at the counter au, at log lines and at the text
 * getSaveGameData writes back. The hub's tables are static, so a test would see rows of the one
 * before it unless they are made anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/calendar.h"
#include "data/store/challenges.h"
#include "data/store/save_game_data.h"
#include "engine/core/log.h"

namespace DB {
namespace {

class StoreTables : public ::testing::Test {
  protected:
    // Runs before each test and gives it empty tables.
    void SetUp() override { DAO::createEmpty(); }
};

TEST_F(StoreTables, SheetCreatesMissingKeysWithZero) {
    // 12345678 is below 2^24, so a float holds it exactly here.
    DAO::loadDinData("###player_history_sheet\nid\tValue\nmoney\t1\nmoney\t12345678\n");
    EXPECT_EQ(DAO::player_history_sheet->count(), 1u);  // the later row wins
    EXPECT_EQ(Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::money)->Value, 12345678.0f);

    // Asking for a key the sheet lacks adds a row with value 0; asking again by its text returns
    // that same row.
    auto row = Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::DATABASE_VERSION);
    EXPECT_EQ(row->Value, 0.0f);
    EXPECT_EQ(Cplayer_history_sheetDAO::GetPlayerHistorySheet("DATABASE_VERSION"), row);
    auto multi = Cplayer_history_sheetDAO::GetPlayerHistorySheet("two\nlines");
    multi->Value = 0.5f;

    // Values are written with seven digits, so money loses its last one. Rows stand in the order
    // they were created, the line break in a key becomes a backslash and n, and tables without
    // rows write nothing.
    EXPECT_EQ(DAO::getSaveGameData(),
              "###player_history_sheet\nid\tValue\t\n"
              "money\t1.234568E+07\t\nDATABASE_VERSION\t0\t\ntwo\\nlines\t0.5\t\n\n");

    DAO::createEmpty();
    DAO::loadDinData("###player_history_sheet\nid\tValue\nmoney\t1.234568E+07\ntwo\\nlines\t0.5\n");
    // The rounded value is what a reload gives, not 12345678.
    EXPECT_EQ(DAO::player_history_sheet->getByid("money")->Value, 12345680.0f);
    EXPECT_EQ(DAO::player_history_sheet->getByid("two\nlines")->Value, 0.5f);
}

TEST_F(StoreTables, SheetWithoutHubHandsOutADetachedRow) {
    // Without a sheet table the caller still gets a row with the id set, so it need not test for
    // null; the log line is the sign that no table holds it.
    DAO::reset();
    engine::LogCapture cap;
    auto row = Cplayer_history_sheetDAO::GetPlayerHistorySheet("money");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id.get(), DbString("money"));
    EXPECT_TRUE(cap.containsPart("player_history_sheet is not loaded"));
}

TEST_F(StoreTables, SheetKeys) {
    // Adding or removing a key must change this count too.
    EXPECT_EQ(SheetKey::kAll.size(), 105u);
    EXPECT_STREQ(SheetKey::ceo_is_pro_team_mode, "_ceo_is_pro_team_mode");
    EXPECT_EQ(SheetKey::tutorialStepCompleted(94), "ceo_tutorial_last_step_completed__94");
    EXPECT_EQ(SheetKey::echelonBioId(2), SheetKey::ceo_echeleor_bio_id_2);
}

TEST_F(StoreTables, IdsAreSetOnce) {
    Cplayer_history_sheet sheet;
    sheet.id = DbString("money");
    try {
        // Even the same value throws: the rule is about assigning twice, not about changing the
        // id.
        sheet.id = DbString("money");
        FAIL() << "no error on the second assignment";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "no puedes cambiar el id una vez establecido");
        EXPECT_EQ(e.paramName(), "original");
    }
    EXPECT_EQ(sheet.id.get(), DbString("money"));

    CSave_Game_Data game;
    game.id = DbString("");  // an empty id counts as set
    EXPECT_THROW(game.id = DbString("b"), ArgumentError);
    // Clearing makes the id absent and allows one more assignment.
    game.ClearID();
    EXPECT_TRUE(game.id.get().isAbsent());
    game.id = DbString("c");
    EXPECT_THROW(game.id = DbString("d"), ArgumentError);
    EXPECT_EQ(game.id.get(), DbString("c"));
}

TEST_F(StoreTables, SaveGameRows) {
    engine::LogCapture cap;
    DAO::loadDinData(
        "###Save_Game_Data\n"
        "id\tPath\tLastLoadedScene\tEndGameSaveSlot\tGameType\tInitialGameVersion\t"
        "LastGameVersion\tHouse\t\n"
        "g1\tp1\tHOUSE_CEO_4\t\tCEO\t0.1.0\t0.2.0\t3\t\n"
        "g2\tp2\ts\te\tt\ti\tl\tfour\n"
        "g3\tp3\n");
    // g3 has two cells where the header names eight, so the row is left out whole.
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Wrong parse data Save_Game_Data 2 8"));
    auto& table = *DAO::Save_Game_Data;
    ASSERT_EQ(table.count(), 2u);
    EXPECT_EQ(table.getByid("g1")->House, 3);
    EXPECT_EQ(table.getByid("g1")->EndGameSaveSlot, DbString(""));
    // "four" is not a number and reads as 0, without the row being refused.
    EXPECT_EQ(table.getByid("g2")->House, 0);
    EXPECT_EQ(table.fill()->front()->formatData(), "g1\tp1\tHOUSE_CEO_4\t\tCEO\t0.1.0\t0.2.0\t3\t");

    cap.clear();
    auto stranger = std::make_shared<CSave_Game_Data>();
    stranger->id = DbString("nope");
    // A row the table does not hold is reported by the return value alone, with no log line.
    EXPECT_FALSE(table.Delete(stranger));
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_TRUE(table.Delete(table.getByid("g2")));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "TEST ---> Delete CSave_Game_Data: p2"));
}

TEST_F(StoreTables, CalendarRows) {
    DAO::loadDinData(
        "###Calendar\nid\ttype\ttime\tduration\textraId\n3\t1\t0\t0\t-1\n"
        "7\t1\t0\t0\t-1\n5\t1\t0\t0\t-1\n");
    auto& calendar = *DAO::Calendar;
    // One above the highest id, 7, though the last row loaded has 5.
    EXPECT_EQ(calendar.au, 8);
    auto entry = std::make_shared<CCalendar>();
    entry->type = 43;
    entry->time = 600.9167f;
    entry->duration = 1;
    entry->extraId = DbString("-1");
    calendar.save(entry, true);
    EXPECT_EQ(entry->id, 8);
    entry->id = 12;
    EXPECT_EQ(entry->formatData(), "12\t43\t600.9167\t1\t-1\t");
    // Delete looks the row up by its id, so the stored id must be back in place first.
    entry->id = 8;
    EXPECT_TRUE(calendar.Delete(entry));
    auto next = std::make_shared<CCalendar>();
    calendar.save(next, true);
    // The freed id 8 is not handed out again.
    EXPECT_EQ(next->id, 9);
}

TEST_F(StoreTables, ChallengeTables) {
    engine::LogCapture cap;
    DAO::loadDinData(
        "###List_Challenges_Marvek\nid\tcount\nACH_WELCOME\t0\nACH_MONEY_1M\t1\n"
        "ACH_MONEY_1M\t1000000\nACH_MATCH_WIN\n"
        "###Completed_Challenges_Marvek\nid\tChallengeId\n3\tACH_A\n1\tACH_B\n0\tACH_C\n");
    EXPECT_TRUE(
        cap.contains(engine::LogLevel::Info, "Wrong parse data List_Challenges_Marvek 1 2"));
    auto& catalogue = *DAO::List_Challenges_Marvek;
    EXPECT_EQ(catalogue.count(), 2u);
    // The named field follows the later of the two rows with this id.
    EXPECT_EQ(catalogue.ACH_MONEY_1M->count, 1000000.0f);
    EXPECT_EQ(catalogue.ACH_WELCOME, catalogue.getByid("ACH_WELCOME"));
    // Its line was refused for having one cell, so the field stays null, like that of a challenge
    // the text never names.
    EXPECT_FALSE(catalogue.ACH_MATCH_WIN);
    EXPECT_FALSE(catalogue.ACH_FULL_TEAM);

    auto& completed = *DAO::Completed_Challenges_Marvek;
    // Ids 3 and 1 leave the counter at 4, which the row with id 0 takes, moving it to 5.
    EXPECT_EQ(completed.fill()->back()->id, 4);  // id 0 took the next free id
    EXPECT_EQ(completed.au, 5);
}

}  // namespace
}  // namespace DB
