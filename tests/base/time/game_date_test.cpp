/*
 * Pins down the game calendar: a date counts milliseconds from the start of 2018, and calendar
 * fields, weekdays and differences are read back from that count. Dates before the start are valid
 * and count downwards. The later tests convert between such dates and the float day count of
 * GameTime, where precision shrinks as the days go by.
 */
#include "base/time/game_date.h"

#include <gtest/gtest.h>

#include <cmath>

using core::DayOfWeek;
using core::GameDate;

namespace {

TEST(GameDate, StartsOnFirstJanuary2018) {
    GameDate start;
    EXPECT_EQ(start, GameDate(2018, 1, 1));
    EXPECT_EQ(start.toString(), "2018-01-01 00:00:00.000");
    EXPECT_EQ(start.dayOfWeek(), DayOfWeek::Monday);
}

// The leap day near midnight makes each field differ from its default and puts the next carry
// across minute, hour, day and month at once.
TEST(GameDate, Components) {
    GameDate d(2020, 2, 29, 23, 58, 7, 89);
    EXPECT_EQ(d.year(), 2020);
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.day(), 29);
    EXPECT_EQ(d.hour(), 23);
    EXPECT_EQ(d.minute(), 58);
    EXPECT_EQ(d.second(), 7);
    EXPECT_EQ(d.millisecond(), 89);
    // 31 days of January plus 29 of February: the count starts at 1, not 0.
    EXPECT_EQ(d.dayOfYear(), 60);
    EXPECT_EQ(d.date(), GameDate(2020, 2, 29));
    // 23:58 plus two minutes is midnight, so the day rolls over to 1 March while the 7.089 seconds
    // stay.
    EXPECT_EQ(d.addMinutes(2).toString(), "2020-03-01 00:00:07.089");
    // Before the start date.
    GameDate before = GameDate().addMinutes(-1);
    EXPECT_EQ(before.toString(), "2017-12-31 23:59:00.000");
}

// Covers both sides of the start date, since a negative day count must still wrap to a weekday
// from 0 to 6. 31 December 2017 is day -1 and has to give Sunday.
TEST(GameDate, WeekdaysCountFromSunday) {
    struct Case {
        GameDate date;
        DayOfWeek expected;
    };
    const Case cases[] = {
        {GameDate(2018, 1, 1, 23, 59), DayOfWeek::Monday},
        {GameDate(2018, 1, 6), DayOfWeek::Saturday},
        {GameDate(2018, 1, 7), DayOfWeek::Sunday},
        {GameDate(2017, 12, 31, 12), DayOfWeek::Sunday},
        {GameDate(2017, 12, 25), DayOfWeek::Monday},
        {GameDate(2020, 2, 29), DayOfWeek::Saturday},
        {GameDate(2024, 12, 25), DayOfWeek::Wednesday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString());
        EXPECT_EQ(c.date.dayOfWeek(), c.expected);
    }
    EXPECT_EQ(static_cast<int>(DayOfWeek::Sunday), 0);
    EXPECT_EQ(static_cast<int>(DayOfWeek::Saturday), 6);
}

// A day that the target month lacks becomes that month's last day, and the time of day is kept. 30
// November 2018 plus 3 months aims at 30 February 2019 and gives the 28th.
TEST(GameDate, MonthArithmeticHoldsTheDayToTheMonth) {
    struct Case {
        GameDate from;
        int months;
        GameDate expected;
    };
    const Case cases[] = {
        {GameDate(2018, 1, 31, 22, 30), 1, GameDate(2018, 2, 28, 22, 30)},
        {GameDate(2020, 1, 31), 1, GameDate(2020, 2, 29)},
        {GameDate(2018, 3, 31), -1, GameDate(2018, 2, 28)},
        {GameDate(2018, 11, 30), 3, GameDate(2019, 2, 28)},
        {GameDate(2018, 12, 15), 1, GameDate(2019, 1, 15)},
        {GameDate(2018, 1, 15), -1, GameDate(2017, 12, 15)},
        {GameDate(2020, 2, 29), 12, GameDate(2021, 2, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString() + " + " + std::to_string(c.months));
        EXPECT_EQ(c.from.addMonths(c.months), c.expected);
    }
    EXPECT_EQ(GameDate(2020, 2, 29).addYears(1), GameDate(2021, 2, 28));
}

TEST(GameDate, AmountsAreTakenToTheNearestMillisecond) {
    GameDate start;
    // 0.0004 s is 0.4 ms and goes to 0, while 0.0006 s is 0.6 ms and goes to 1. Negative amounts
    // round by distance too, so -0.6 ms gives -1 and not 0.
    EXPECT_EQ(start.addSeconds(0.0004).millisecondsSinceStart(), 0);
    EXPECT_EQ(start.addSeconds(0.0006).millisecondsSinceStart(), 1);
    EXPECT_EQ(start.addSeconds(-0.0006).millisecondsSinceStart(), -1);
    EXPECT_EQ(start.addDays(1.0 / 3.0), GameDate(2018, 1, 1, 8));
    EXPECT_EQ(start.addHours(36), GameDate(2018, 1, 2, 12));
    EXPECT_EQ(start.addDays(std::nan("")), start);  // ignored with a warning
}

TEST(GameDate, DifferencesInDaysAndHours) {
    GameDate a(2018, 1, 1, 6);
    GameDate b(2018, 1, 3, 18);
    EXPECT_DOUBLE_EQ((b - a).totalDays(), 2.5);
    EXPECT_DOUBLE_EQ((a - b).totalHours(), -60.0);
    // The difference is 60 hours. totalDays gives all of it as 2.5, whereas days and hours split
    // it into 2 whole days and the 12 hours left over.
    EXPECT_EQ((b - a).days(), 2);
    EXPECT_EQ((b - a).hours(), 12);
    EXPECT_LT(a, b);
}

// A time of 1.0 is one whole day after the start, so noon on 2 January is 1.5 and the day before
// the start is -1.
TEST(GameTime, ConvertsBothWays) {
    struct Case {
        GameDate date;
        float time;
    };
    const Case cases[] = {
        {GameDate(), 0.0f},
        {GameDate(2018, 1, 2, 12), 1.5f},
        {GameDate(2017, 12, 31), -1.0f},
        {GameDate(2019, 1, 1), 365.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString());
        EXPECT_EQ(GameTime::fromDate(c.date), c.time);
        EXPECT_EQ(GameTime::toDate(c.time), c.date);
    }
    // The float third of a day is 0.33333334: 28,800,000.86 ms, taken to the nearest ms.
    EXPECT_EQ(GameTime::toDate(1.0f / 3.0f).toString(), "2018-01-01 08:00:00.001");
}

// Neighbouring floats lie 2^-14 day (about 5.3 s) apart near day 600 and 2^-13 day (about 10.5 s)
// near day 1500, so a late date cannot come back exactly.
TEST(GameTime, FloatStepsBoundTheRoundTrip) {
    struct Case {
        int day;
        double toleranceSeconds;
    };
    for (const Case c : {Case{600, 5.0}, Case{1500, 43.0}}) {
        GameDate date = GameDate().addDays(c.day).addHours(22);
        GameDate back = GameTime::toDate(GameTime::fromDate(date));
        EXPECT_LE(std::fabs((back - date).totalSeconds()), c.toleranceSeconds) << c.day;
        // Rounding down by a few seconds turns 22:00:00 into 21:59:5x, so code that compares hours
        // after a round trip must allow for 21.
        EXPECT_EQ(back.hour() == 22 || back.hour() == 21, true);
    }
}

}  // namespace
