/*
 * Pins the texts for remaining time, countdowns and dates. Unit names, weekdays, months and date
 * layouts come from the chosen language, so tests that use them choose one first. Durations are
 * fractions of a day, except in the countdown that takes seconds. Weekdays in texts are worked out
 * from the day of the month and do not agree with GameDate::dayOfWeek.
 */
#include <gtest/gtest.h>

#include "base/time/game_date.h"
#include "core/localization/locale_fixture.h"
#include "core/localization/locale_manager.h"

using core::DayOfWeek;
using core::GameDate;
using core::LocaleManager;

using LM = LocaleManager;

TEST_F(LocaleTest, TimeLeftShowsTheLargestUnitWithATrailingBlank) {
    chooseLanguage("en");
    struct Case {
        float days;
        bool shortForm;
        const char* text;
    };
    // Only the largest unit is shown and the rest is cut: 0.25 days is 6 hours, and 0.01 days is
    // 14.4 minutes, shown as 14. A tiny positive time still reads "0 min ", while zero and
    // negative times give empty text.
    for (const Case& c :
         {Case{1.5f, true, "1 d "}, Case{1.5f, false, "1 days "}, Case{0.25f, true, "6 h "},
          Case{0.25f, false, "6 hours "}, Case{0.01f, true, "14 min "},
          Case{0.01f, false, "14 minutes "}, Case{0.0001f, true, "0 min "}, Case{0.0f, true, ""},
          Case{-2.0f, true, ""}})
        EXPECT_EQ(LM::formatTimeLeft(c.days, c.shortForm), c.text) << c.days;
}

TEST_F(LocaleTest, CountdownInDays) {
    chooseLanguage("en");
    // A quarter of a day is 06:00. With the flag false the hours are left out, so the same time
    // ends in "00"; a negative time counts as zero.
    EXPECT_EQ(LM::formatTimeLeftCountdown(1.25f, true), "1 d 06:00");
    EXPECT_EQ(LM::formatTimeLeftCountdown(1.25f, false), "1 d 00");
    EXPECT_EQ(LM::formatTimeLeftCountdown(0.5f, false), "00");
    EXPECT_EQ(LM::formatTimeLeftCountdown(10.5f / 24.0f, true), "10:30");
    EXPECT_EQ(LM::formatTimeLeftCountdown(-1.0f, true), "00:00");
}

TEST_F(LocaleTest, CountdownInSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hours appear only from 3600 seconds on and are not padded, unlike minutes and seconds: 3725
    // is 1 hour, 2 minutes and 5 seconds. Fractions are cut, so 599.9 stays at 09:59.
    for (const Case& c : {Case{75, "01:15"}, Case{3725, "1:02:05"}, Case{0, "00:00"},
                          Case{36000, "10:00:00"}, Case{-5, "00:00"}, Case{599.9f, "09:59"},
                          Case{600, "10:00"}, Case{3599, "59:59"}, Case{3600, "1:00:00"}})
        EXPECT_EQ(LM::FormatTimeLeftCountdownSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(LocaleTest, EveryMonthStartsOnAMondayInTexts) {
    chooseLanguage("en");
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(LM::formatDateShort(GameDate(2018, month, 1)),
                  "Monday 1/" + std::to_string(month));
    // 1 February 2018 is a Thursday on the calendar.
    EXPECT_EQ(GameDate(2018, 2, 1).dayOfWeek(), DayOfWeek::Thursday);
    // Days repeat in sevens from Monday the 1st: 8 and 29 are one and four whole weeks later, so
    // both are Mondays, and 7 and 28 are Sundays.
    EXPECT_EQ(LM::convertNumberToOurDayweek(7), "Sunday");
    EXPECT_EQ(LM::convertNumberToOurDayweek(8), "Monday");
    EXPECT_EQ(LM::convertNumberToOurDayweek(29), "Monday");
    EXPECT_EQ(LM::formatDateShort(GameDate(2018, 2, 28)), "Sunday 28/2");
}

TEST_F(LocaleTest, DateLayoutsComeFromTheLanguage) {
    chooseLanguage("en");
    GameDate date(2018, 2, 1, 7, 5);
    EXPECT_EQ(LM::formatDateLong(date), "Monday, February 1");
    EXPECT_EQ(LM::formatDateLongWithHour(date), "Monday, February 1 - 07:05");
    EXPECT_EQ(LM::formatHour(date), "07:05");
    EXPECT_EQ(LM::formatHour(GameDate(2018, 2, 1, 22, 0)), "22:00");

    // The same date is formatted again, so the changed order of day and month comes from the
    // language's layout alone.
    chooseLanguage("es");
    EXPECT_EQ(LM::formatDateLong(date), "Lunes, 1 de febrero");
}

TEST_F(LocaleTest, DateFromGameTime) {
    chooseLanguage("en");
    float match = GameTime::fromDate(GameDate(2020, 2, 29, 20, 0));
    // The 29th reads as a Monday by the same rule of sevens. The hour given above does not reach
    // the text, which shows 00:00.
    EXPECT_EQ(LM::formatDate(match, "default"), "February Monday");
    EXPECT_EQ(LM::formatDate(match, "dd/MM/yyyy HH:mm"), "29/02/2020 00:00");
    // Game time zero is 1 January 2018, and text between single quotes is copied without being
    // read as a pattern.
    EXPECT_EQ(LM::formatDate(0.0f, "d MMMM yy 'at' H"), "1 January 18 at 0");
}
