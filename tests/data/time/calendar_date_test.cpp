/*
 * Checks that a calendar entry survives the trip into its database row and back, and pins the enum
 * numbers and event defaults. An entry keeps a link to the row its latest Save made, and Delete
 * removes that row from the table.
 */
#include "data/time/calendar_date.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/events/time_events.h"
#include "data/hub/dao.h"
#include "data/store/calendar.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::CalendarEvent;
using core::GameDate;
using core::TimeStartEvent;

namespace {

class CalendarDateTest : public ::testing::Test {
  protected:
    // Gives each test empty tables, so row ids and counts start afresh.
    void SetUp() override { DB::DAO::createEmpty(); }
};

TEST_F(CalendarDateTest, SaveWritesTheEntryIntoANewRow) {
    GameDate due = GameDate().addDays(600).addHours(22);
    CalendarDate entry(due, CalendarDateType::CEO_TEAM_DINNER, "12", 1);
    entry.Save();
    ASSERT_TRUE(entry.row());
    EXPECT_EQ(entry.row()->id, 1);
    // The type is stored as the number of the enum value, so renumbering the enum would change
    // what saved rows mean.
    EXPECT_EQ(entry.row()->type, 43);
    EXPECT_EQ(entry.row()->duration, 1);
    EXPECT_EQ(entry.row()->extraId, "12");
    // Time is counted in days from the default GameDate: 600 + 22 / 24 = 600.9167.
    EXPECT_FLOAT_EQ(entry.row()->time, 600.9166667f);
}

TEST_F(CalendarDateTest, SavingTwiceLeavesTwoRowsAndDeleteTakesTheNewer) {
    CalendarDate entry(GameDate().addDays(3), CalendarDateType::KYN_MATCH_DAY);
    entry.Save();
    auto first = entry.row();
    entry.Save();
    auto second = entry.row();
    EXPECT_NE(first, second);
    EXPECT_EQ(DB::DAO::Calendar->count(), 2u);
    entry.Delete();
    EXPECT_EQ(DB::DAO::Calendar->count(), 1u);
    EXPECT_EQ(DB::DAO::Calendar->getByid(first->id), first);
    EXPECT_EQ(entry.row(), second);  // the link stays
}

TEST_F(CalendarDateTest, RestoresFromItsRowWithinTheFloatStep) {
    struct Case {
        int day;
        double toleranceSeconds;
    };
    // 22 / 24 of a day has no exact float value. Near 600 neighbouring floats lie 2^-14 day apart,
    // about 5 seconds, and near 1500 twice as far, so the later date gets the wider tolerance.
    for (const Case c : {Case{600, 5.0}, Case{1500, 43.0}}) {
        GameDate due = GameDate().addDays(c.day).addHours(22);
        CalendarDate entry(due, CalendarDateType::CEO_SPONSOR_EVENT, "7", 1);
        entry.Save();
        CalendarDate restored(entry.row());
        EXPECT_LE(std::fabs((restored.date - due).totalSeconds()), c.toleranceSeconds) << c.day;
        EXPECT_EQ(restored.eventType, CalendarDateType::CEO_SPONSOR_EVENT);
        EXPECT_EQ(restored.extraId, "7");
        EXPECT_EQ(restored.duration, 1);
        EXPECT_EQ(restored.row(), entry.row());
    }
}

TEST(CalendarDateTypes, NamesAndNumbers) {
    EXPECT_EQ(enumCount<CalendarDateType>(), 50u);
    EXPECT_EQ(enumName(CalendarDateType::NONE), "NONE");
    // NONE is not zero, so a zeroed type number does not mean that no type is set.
    EXPECT_EQ(static_cast<int>(CalendarDateType::NONE), 28);
    EXPECT_EQ(enumName(CalendarDateType::KNOWLEGE_MILESTONE_END), "KNOWLEGE_MILESTONE_END");
    EXPECT_EQ(static_cast<int>(CalendarDateType::CEO_WEEKLY_GAMER_EVENT), 49);
}

TEST(TimeEvents, StartRequestDefaultsToTenMinutesPerTick) {
    EXPECT_EQ(TimeStartEvent().tickToMinutes, 10.0f);
    EXPECT_EQ(TimeStartEvent(5).tickToMinutes, 5.0f);
    EXPECT_TRUE(CalendarEvent().calendarDates.empty());
}

}  // namespace
