// Pre-season day markers and window flags, and the share of the club's season still ahead.

#include <gtest/gtest.h>

#include "data/league/calendars.h"
#include "data/league/seasons.h"
#include "data/league/tables.h"
#include "league_fixture.h"

using core::GameDate;
using core::ScheduleManager;

using namespace DB;

// The fixture drives a schedule clock in days counted from GameDate::startDate() and writes
// pre-season rows whose dates use the same scale. Tests move the clock, then ask the pre-season
// DAO for a day's marker or for the state of the transfer and house windows. Those answers depend
// on both the clock and the stored rows, so setNow must come before the check it is meant for. The
// last test uses match dates instead to measure how much of the club's season remains.
class SeasonsTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        clock = startClockAt(0);
    }
    static void addPreSeason(int edition, float start, float end, float house, float transferStart,
                             float transferEnd) {
        auto row = std::make_shared<Ckyn_pre_season_data>();
        row->edition = edition;
        row->start_date = start;
        row->end_date = end;
        row->change_house_start = house;
        row->fichajes_start = transferStart;
        row->fichajes_end = transferEnd;
        DAO::kyn_pre_season_data->save(row, true);
    }
    void setNow(double days) { clock->setCurrentDate(GameDate::startDate().addDays(days)); }
    ScheduleManager* clock = nullptr;
};

TEST_F(SeasonsTest, DayTypeFollowsTheMarkerOrder) {
    using T = DB::KYNLeagueType;
    // CorvelCup doubles as the answer for a day without a marker, whether there is no row at all
    // or the day lies between two dates, such as 105.
    EXPECT_EQ(Ckyn_pre_season_dataDAO::GetDayType(5), T::CorvelCup);  // no row at all
    // As the season generation writes it: under the current season, start on three dates.
    addPreSeason(1, 100, 113, 100, 100, 110);
    // Dates are compared by whole day, so 100.99 is still day 100 and 113.5 is day 113. Day 100
    // carries the season start, the house start and the transfer start at once, and SeasonStart
    // wins.
    const std::pair<float, T> cases[] = {{100, T::SeasonStart},
                                         {100.99f, T::SeasonStart},
                                         {113.5f, T::SeasonEnd},
                                         {110, T::FichajesEnd},
                                         {105, T::CorvelCup}};
    for (const auto& [time, marker] : cases)
        EXPECT_EQ(Ckyn_pre_season_dataDAO::GetDayType(time), marker) << time;
    addPreSeason(2, 200, 213, 201, 202, 210);
    EXPECT_EQ(Ckyn_pre_season_dataDAO::GetDayType(201), T::ChangeHomeStart);
    EXPECT_EQ(Ckyn_pre_season_dataDAO::GetDayType(202.5f), T::FichajesStart);
    // Once the row of edition 2 exists, day 100 of edition 1 is no longer a marker: the two rows
    // are not searched together.
    EXPECT_EQ(Ckyn_pre_season_dataDAO::GetDayType(100), T::CorvelCup);
}

TEST_F(SeasonsTest, PreSeasonEndFallsBackToTheCurrentSeasonsRow) {
    EXPECT_FALSE(Ckyn_pre_season_dataDAO::IsPreSeasonEnded());
    addPreSeason(1, 0, 13, 0, 0, 10);
    setNow(13);
    // Unlike the day markers, the end is compared with its fraction: 13 is not yet past an end of
    // 13, but 13.5 is.
    EXPECT_FALSE(Ckyn_pre_season_dataDAO::IsPreSeasonEnded());
    setNow(13.5);
    EXPECT_TRUE(Ckyn_pre_season_dataDAO::IsPreSeasonEnded());
}

TEST_F(SeasonsTest, WindowFlagsSwitchOnlyOnMarkedDays) {
    addPreSeason(1, 0, 20, 2, 3, 10);
    setNow(1);
    EXPECT_FALSE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled());
    setNow(2.5);
    EXPECT_TRUE(Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled());
    EXPECT_FALSE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled());
    setNow(3);
    EXPECT_TRUE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled());
    // Day 6 has no marker, and both windows still read open, as on the days that opened them.
    setNow(6);
    EXPECT_TRUE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled());
    EXPECT_TRUE(Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled());
    // The transfer end on day 10 closes the house window too, although this pre-season runs until
    // day 20. The fraction .9 does not matter, as the day is still 10.
    setNow(10.9);
    EXPECT_FALSE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled());
    EXPECT_FALSE(Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled());
}

TEST_F(SeasonsTest, WindowsOpenOnTheFirstDayOfAGeneratedPreSeason) {
    // Every pre-season as the season generation writes it opens both windows again, although
    // its first day is marked SeasonStart.
    for (int edition : {1, 2}) {
        float start = edition * 100.0f;
        // The current season has to match the edition of the row added next. The second round
        // starts with both windows closed by the first, so it proves that they open again.
        sheet("ceo_current_season")->Value = static_cast<float>(edition);
        addPreSeason(edition, start, start + 13, start, start, start + 10);
        setNow(start + 0.4);
        EXPECT_EQ(Ckyn_pre_season_dataDAO::GetDayType(start), DB::KYNLeagueType::SeasonStart);
        EXPECT_TRUE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled()) << edition;
        EXPECT_TRUE(Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled()) << edition;
        setNow(start + 10);
        EXPECT_FALSE(Ckyn_pre_season_dataDAO::CheckPreSeason_FichajesEnabled()) << edition;
        EXPECT_FALSE(Ckyn_pre_season_dataDAO::CheckPreSeason_ChangeHouseEnabled()) << edition;
    }
}

TEST_F(SeasonsTest, RestingShareOfTheClubsSeason) {
    load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Club"}}));
    club->teamId = 1;
    EXPECT_EQ(CKYN_CalendarDAO::GetCurrentSeasonRestingTimePercentage(), 0);
    addLeague(1);
    addStanding(1, 1);
    // The club's matches are added out of date order, and it plays the third one away. Its season
    // must still run from day 10 to day 40, so the first and last dates are searched for, not
    // taken from the order of the rows.
    addMatch(1, 1, 2, 40, 1);
    addMatch(1, 1, 3, 10, 1);
    addMatch(1, 4, 1, 25);
    setNow(31);
    // The result is a fraction, not a number out of 100: (40 - 31) / 30 = 0.3. It is not clamped,
    // so day 46, after the last match, gives -6 / 30 = -0.2.
    EXPECT_NEAR(CKYN_CalendarDAO::GetCurrentSeasonRestingTimePercentage(), 0.3, 1e-6);
    setNow(46);
    EXPECT_LT(CKYN_CalendarDAO::GetCurrentSeasonRestingTimePercentage(), 0);
    EXPECT_EQ(ScheduleManager::GetDateToTime(*CKYN_CalendarDAO::GetCurrentSeasonStartDate()), 10);
}
