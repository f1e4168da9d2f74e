// Season generation: the six leagues of a 72-team world, the circle-method fixtures, the match
// dates, the season and pre-season records and the calendar entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "league/kyn_tournament_info.h"
#include "season_fixture.h"

using core::CalendarDateType;
using core::GameDate;
using core::ScheduleManager;

using namespace DB;

namespace {

// Counts instead of just finding one, so that a second entry of the same type fails the test too.
int futureEntries(CalendarDateType type) {
    int count = 0;
    for (const auto& entry : ScheduleManager::Instance->FutureCalendars)
        if (entry->eventType == type) ++count;
    return count;
}

// The ids run without gaps from the first one, and their order is the order in which the generator
// receives the teams.
std::vector<Ckyn_team_dataPtr> teamsFrom(int first, int count) {
    std::vector<Ckyn_team_dataPtr> teams;
    for (int id = first; id < first + count; ++id)
        teams.push_back(DAO::kyn_team_data->getByid(id));
    return teams;
}

// The matches of one round as (team 1, team 2) pairs in row order.
std::vector<std::pair<int, int>> roundPairs(const std::vector<Ckyn_league_match_dataPtr>& matches,
                                            int round) {
    std::vector<Ckyn_league_match_dataPtr> inRound;
    for (const auto& match : matches)
        if (match->round == round) inRound.push_back(match);
    // Row order is the order in which the pairs were generated. The tests rely on it when they
    // take the front pair as the one holding the fixed team.
    std::sort(inRound.begin(), inRound.end(),
              [](const auto& a, const auto& b) { return a->idRow < b->idRow; });
    std::vector<std::pair<int, int>> pairs;
    for (const auto& match : inRound)
        pairs.emplace_back(match->idTeam1, match->idTeam2);
    return pairs;
}

}  // namespace

class SeasonGenerationTest : public SeasonTest {
  protected:
    void SetUp() override {
        SeasonTest::SetUp();
        // Day 10 is already under way at this time, which is why the first match expected below
        // falls on day 11.
        clock = startClockAt(10.4);
    }

    // A Gold league of `count` teams (ids from 1) over `dates` match days.
    std::vector<Ckyn_league_match_dataPtr> roundRobin(int count, int dates) {
        // Changes the stored calendar row itself, so the number of match days holds until the next
        // call sets another.
        DAO::KYN_Ceo_Calendar->getByleague_type("LeagueGold")->match_amount = dates;
        auto league = addLeague(99);
        auto teams = teamsFrom(1, count);
        generator.generateMatchesForLeague(teams, *league);
        return DAO::kyn_league_match_data->fillByidLeague(99);
    }
};

TEST_F(SeasonGenerationTest, SeventyTwoTeamsMakeSixFullLeaguesAndTheirCalendarEntries) {
    buildWorld(5);
    season->period = league::CEOGamePeriod::Period_League;
    // The team order is shuffled, so a fixed seed makes each run produce the same fixtures.
    engine::Random::seed(3);
    generator.generateLeagues();

    auto leagues = DAO::kyn_league_data->fillByedition(1);
    ASSERT_EQ(leagues.size(), 6u);
    for (size_t i = 0; i < leagues.size(); ++i) {
        const auto& league = leagues[i];
        EXPECT_EQ(league->type.str(), league_world::divisionNames()[i]);
        EXPECT_EQ(league->conference.str(), "Global");
        EXPECT_EQ(league->groupp, 1);
        EXPECT_FALSE(league->finished);
        auto rows = DAO::kyn_league_team->fillByidLeague(league->id);
        EXPECT_EQ(rows.size(), 12u);
        for (const auto& row : rows)
            EXPECT_EQ(DAO::kyn_team_data->getByid(row->idTeam)->current_division,
                      league->type.c_str());
        // Twelve teams make 6 matches a round, and 22 rounds of them give 132.
        EXPECT_EQ(DAO::kyn_league_match_data->fillByidLeague(league->id).size(), 132u);
    }
    EXPECT_EQ(leagues[2]->name.str(), "Gold League");

    auto record = DAO::kyn_season_data->getByedition(1);
    ASSERT_TRUE(record);
    EXPECT_FLOAT_EQ(record->start_date, 10.4f);
    // The season ends 22 days after its start: 10.4 + 22 = 32.4.
    EXPECT_FLOAT_EQ(record->end_date, 32.4f);

    // The club has many matches ahead, yet one entry of each type is expected: the calendar holds
    // the next match and not the whole season.
    EXPECT_EQ(futureEntries(CalendarDateType::KYN_MATCH_DAY), 1);
    ASSERT_EQ(futureEntries(CalendarDateType::CEO_PLAY_MATCH), 1);
    auto play = ScheduleManager::Instance->GetFutureCalendar(CalendarDateType::CEO_PLAY_MATCH);
    // Day 11 at 20:00, that is 11.8333.
    EXPECT_NEAR(ScheduleManager::GetDateToTime(play->date), 11 + 20.0 / 24, 1e-4);
}

TEST_F(SeasonGenerationTest, EachBlockOfRoundsIsAFullRoundRobinForEvenLeagues) {
    buildWorld(0);
    for (uint32_t seed : {1u, 2u, 7u}) {
        for (int n = 4; n <= 12; ++n) {
            engine::Random::seed(seed);
            // Every pass reuses league id 99, so matches left from the pass before would be
            // counted with the new ones.
            DAO::kyn_league_match_data->clear();
            auto matches = roundRobin(n, 2 * (n - 1));
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(n) + " teams");
            // The integer division leaves one team out of each round when n is odd: 5 teams give 2
            // matches in each of 8 rounds, 16 in all, while 12 teams give 6 in each of 22, 132 in
            // all.
            ASSERT_EQ(matches.size(), static_cast<size_t>((n / 2) * 2 * (n - 1)));
            // The circle method keeps one team in place while the others rotate around it. The
            // shuffle decides which team that is, so it is read from the first pair of round 1.
            int fixed = roundPairs(matches, 1).front().first;
            for (int round = 1; round <= 2 * (n - 1); ++round) {
                auto pairs = roundPairs(matches, round);
                std::set<int> playing;
                for (auto [a, b] : pairs) {
                    // An insert that reports false means that the team already plays in this
                    // round.
                    EXPECT_TRUE(playing.insert(a).second && playing.insert(b).second);
                    EXPECT_NE(b, fixed);
                }
                // The fixed team opens every round, for odd counts as well, so the team that sits
                // out is always another one.
                EXPECT_EQ(pairs.front().first, fixed);
                if (n % 2 == 0 && round > n - 1) {
                    // The second block repeats the first with the same sides and the same row
                    // order: with 12 teams, round 12 equals round 1 and round 22 equals round 11.
                    EXPECT_EQ(pairs, roundPairs(matches, round - (n - 1)));
                }
            }
            // An odd count cannot complete a round robin in n - 1 rounds: 5 teams play 2 matches
            // in each of 4 rounds, 8 in all, but have 10 pairings.
            if (n % 2 != 0) continue;
            for (int block = 0; block < 2; ++block) {
                std::set<std::pair<int, int>> met;
                // Storing the smaller id first makes 3 against 7 and 7 against 3 the same meeting,
                // so a rematch with swapped sides fails too.
                for (int round = 1; round <= n - 1; ++round)
                    for (auto [a, b] : roundPairs(matches, block * (n - 1) + round))
                        EXPECT_TRUE(met.insert({std::min(a, b), std::max(a, b)}).second);
                // With 12 teams, 11 rounds of 6 matches cover all 66 pairings. No repeats together
                // with the full number means that everyone met everyone once.
                EXPECT_EQ(met.size(), static_cast<size_t>(n * (n - 1) / 2));
            }
        }
    }
}

TEST_F(SeasonGenerationTest, FirstRoundsPairTheShuffledListByTheCircleMethod) {
    buildWorld(0);
    // A shuffle that keeps every place: each draw picks the last open place.
    for (int n = 12; n >= 2; --n)
        random->pushInt(n - 1);
    auto matches = roundRobin(12, 2);
    using P = std::vector<std::pair<int, int>>;
    // With the order unchanged, the list is cut in two halves and each team of the first half
    // meets the one at the same place in the second.
    EXPECT_EQ(roundPairs(matches, 1), (P{{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}}));
    // Team 1 stays while the rest move one place round the circle: 7 comes up beside 1, teams 2 to
    // 5 shift right, 6 drops to the end of the lower row and 8 to 12 shift left.
    EXPECT_EQ(roundPairs(matches, 2), (P{{1, 8}, {7, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 6}}));
    for (const auto& match : matches) {
        // Winner 0 marks a match that is still to be played.
        EXPECT_EQ(match->idTeamWinner, 0);
        EXPECT_EQ(match->idLeague, 99);
    }
}

TEST_F(SeasonGenerationTest, FewerThanTwoTeamsMakeNoMatch) {
    buildWorld(0);
    EXPECT_TRUE(roundRobin(1, 4).empty());
    // Two teams have a single pairing, so a block is one round long and each of the three dates
    // repeats it with the same sides.
    auto two = roundRobin(2, 3);
    ASSERT_EQ(two.size(), 3u);
    for (const auto& match : two)
        EXPECT_EQ(std::make_pair(match->idTeam1, match->idTeam2),
                  std::make_pair(two[0]->idTeam1, two[0]->idTeam2));
}

TEST_F(SeasonGenerationTest, DivisionDatesStartAfterTheDelayAtTheFirstMatchHour) {
    load(tableSection("KYN_Ceo_Calendar",
                      {"id", "league_type", "starting_day_delay", "match_amount",
                       "days_between_match", "first_match_hour"},
                      {{"1", "LeagueSilver", "1", "3", "2", "18"}}));
    setNow(10.6);
    auto dates = generator.getMatchDates(DB::KYNLeagueType::LeagueSilver, 1);
    ASSERT_EQ(dates.size(), 3u);
    // The time of day is dropped before the delay is added: 10.6 becomes 10, one day of delay
    // makes 11, and 18:00 adds 0.75. The next dates follow at steps of two days.
    EXPECT_FLOAT_EQ(dates[0], 11.75f);
    EXPECT_FLOAT_EQ(dates[1], 13.75f);
    EXPECT_FLOAT_EQ(dates[2], 15.75f);
    // A division without a calendar row gets no dates, and its league no matches.
    EXPECT_TRUE(generator.getMatchDates(DB::KYNLeagueType::LeagueGold, 1).empty());
}

TEST_F(SeasonGenerationTest, PreSeasonRunsThirteenDaysFromTodayWithTenDaysOfTransfers) {
    setNow(120.9);
    generator.generatePreSeason();
    auto row = DAO::kyn_pre_season_data->getByedition(1);
    ASSERT_TRUE(row);
    // The pre-season opens at the start of the current day, so 120.9 counts as 120. The other
    // dates are whole days from there: 120 + 13 = 133 and 120 + 10 = 130.
    EXPECT_FLOAT_EQ(row->start_date, 120);
    EXPECT_FLOAT_EQ(row->end_date, 133);
    EXPECT_FLOAT_EQ(row->change_house_start, 120);
    EXPECT_FLOAT_EQ(row->fichajes_start, 120);
    EXPECT_FLOAT_EQ(row->fichajes_end, 130);
}

TEST_F(SeasonGenerationTest, OlderFormatStartDates) {
    CKYN_Calendar monday;
    monday.day_of_week = DbString("Monday");
    monday.first_match_hour = 20;
    GameDate aMonday(2018, 1, 1);  // 1 January 2018 was a Monday
    auto fromMonday = generator.getStartingMatchForCalendar(monday, aMonday);
    // A start that is itself a Monday moves on a whole week, so it gives the same match day as
    // Sunday the 7th: Monday the 8th, day 7 counted from 1 January.
    EXPECT_NEAR(ScheduleManager::GetDateToTime(fromMonday), 7 + 20.0 / 24 + 0.0001, 1e-4);
    auto fromSunday = generator.getStartingMatchForCalendar(monday, GameDate(2018, 1, 7));
    EXPECT_NEAR(ScheduleManager::GetDateToTime(fromSunday), 7 + 20.0 / 24 + 0.0001, 1e-4);

    struct Case {
        int edition;
        GameDate expected;
    };
    // The clock stands late in the year on purpose. Editions 1, 6, 7 and 8 are still expected on
    // dates of 2019 that have passed, while edition 5 opens the next year.
    setNow(ScheduleManager::GetDateToTime(GameDate(2019, 11, 3)));
    for (const Case& c : {Case{1, GameDate(2019, 1, 1)}, Case{5, GameDate(2020, 1, 1)},
                          Case{6, GameDate(2019, 4, 8)}, Case{7, GameDate(2019, 7, 8)},
                          Case{8, GameDate(2019, 10, 8)}})
        EXPECT_EQ(generator.getStartingDateForLeague_OLD(c.edition), c.expected)
            << "edition " << c.edition;
}

TEST_F(SeasonGenerationTest, CompetitionInformation) {
    setTexts(
        {{"_ui_common_league_leaguegold", "Gold"}, {"_ui_common_conference_west_europe", "W"}});
    EXPECT_EQ(league::KYNTournamentInfo::getLeagueName(DB::KYNLeagueType::LeagueGold), "Gold");
    EXPECT_EQ(league::KYNTournamentInfo::getConferenceName(DB::KYNConferences::west_europe), "W");
    load(tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                      {{"1", "HalvrenPlayoff", "10", "2", "4"},
                       {"2", "HalvrenPlayoff", "50", "1", "1"},
                       {"3", "ProLeague2ndDivision", "7", "1", "8"}}));
    auto halvren =
        league::KYNTournamentInfo::getRewardsForLeagueType(DB::KYNLeagueType::HalvrenGroup);
    // The group stage is asked for, but the rows found are those stored under the playoff. The
    // reward for first place comes out ahead although it was loaded second.
    ASSERT_EQ(halvren.size(), 2u);
    EXPECT_EQ(halvren[0]->id, 2);
    EXPECT_EQ(
        league::KYNTournamentInfo::getRewardsForLeagueType(DB::KYNLeagueType::ProLeague2ndDivision)
            .front()
            ->id,
        3);
    struct CatalogLook : LookStandIn {
        // Returns a new sprite on each call and keeps the group and name in its path, so the test
        // can see what was asked for.
        LeagueSpritePtr catalogSprite(const std::string& group, const std::string& name) override {
            return std::make_shared<LeagueSprite>(LeagueSprite{group + "/" + name});
        }
    };
    standIn<LeagueCatalogPort>(std::make_shared<CatalogLook>());
    const auto& icons = league::KYNTournamentInfo::ConferenceIcons();
    ASSERT_TRUE(icons.at(DB::KYNConferences::america));
    EXPECT_EQ(icons.at(DB::KYNConferences::america)->path, "Conference/sprite_conference_america");
    EXPECT_EQ(icons.count(DB::KYNConferences::Cont_Europe), 0u);
    // Since each catalog call makes a new sprite, equal pointers show that Global reuses the
    // sprite of america and does not look up its own.
    EXPECT_EQ(icons.at(DB::KYNConferences::Global), icons.at(DB::KYNConferences::america));
}
