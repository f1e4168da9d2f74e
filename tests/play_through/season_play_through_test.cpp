// A club's whole first season played as a player plays it, from the title and the takeover of
// a club through the end of the league, the sponsor results, the pre-season and its sponsor choice,
// into the second season's first match. Headless at 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>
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
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeasonPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
