// A club's whole first season played as a player plays it, from the title and the takeover of
// a club through the end of the league, the sponsor results, the pre-season and its sponsor choice,
// into the second season's first match. Headless at 1/60 s a frame, once per seed;
// VANTARO_PLAY_SEASONS=N plays N seasons so (scripts/ten_seasons).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "play_through/harness/season_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class SeasonPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SeasonPlayThroughTest, AClubPlaysItsFirstSeasonIntoTheSecond) {
    play_through::playAndJudge(play_through::seasonSteps(), GetParam());
    const play_through::SeasonRecord& record = play_through::lastSeasonRecord();
    ::testing::Test::RecordProperty("place", record.place);
    ::testing::Test::RecordProperty("wins", record.wins);
    ::testing::Test::RecordProperty("defeats", record.defeats);
    const auto& seasons = play_through::seasonRecords();
    ::testing::Test::RecordProperty("seasons", static_cast<int>(seasons.size()));
    for (size_t i = 0; i < seasons.size(); ++i) {
        const std::string season = "season_" + std::to_string(i + 1) + "_";
        ::testing::Test::RecordProperty(season + "place", seasons[i].place);
        ::testing::Test::RecordProperty(season + "wins", seasons[i].wins);
        ::testing::Test::RecordProperty(season + "defeats", seasons[i].defeats);
    }
}

TEST(SeasonStepsTest, TheSeasonsToPlayAreReadFromTheEnvironment) {
    struct Case {
        const char* value;
        int seasons;
    };
    const char* before = std::getenv("VANTARO_PLAY_SEASONS");
    const std::string kept = before ? before : "";
    const Case cases[] = {{nullptr, 1}, {"", 1},    {"10", 10}, {"1", 1},   {"0", 1},
                          {"-3", 1},    {"ten", 1}, {"4x", 1},  {"101", 1}, {"100", 100}};
    for (const Case& c : cases) {
        if (c.value)
            setenv("VANTARO_PLAY_SEASONS", c.value, 1);
        else
            unsetenv("VANTARO_PLAY_SEASONS");
        EXPECT_EQ(play_through::playedSeasons(), c.seasons) << (c.value ? c.value : "unset");
    }
    if (before)
        setenv("VANTARO_PLAY_SEASONS", kept.c_str(), 1);
    else
        unsetenv("VANTARO_PLAY_SEASONS");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
