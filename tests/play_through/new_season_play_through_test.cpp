// A new club's whole first season played as a player plays it, from the title, the creator and
// the new-club wizard through its story and its first league to the end of the league, the
// sponsor results, the pre-season and its sponsor choice, into the second season's first match.
// Headless at 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>

#include "play_through/harness/new_season_steps.h"
#include "play_through/harness/season_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class NewSeasonPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(NewSeasonPlayThroughTest, ANewClubPlaysItsFirstSeasonIntoTheSecond) {
    play_through::playAndJudge(play_through::newSeasonSteps(GetParam()), GetParam());
    const play_through::SeasonRecord& record = play_through::lastSeasonRecord();
    ::testing::Test::RecordProperty("place", record.place);
    ::testing::Test::RecordProperty("wins", record.wins);
    ::testing::Test::RecordProperty("defeats", record.defeats);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewSeasonPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
