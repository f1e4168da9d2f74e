// A career at the head of an existing club played as a player plays it, from the first start
// into the club's house and through its first three matches, each watched from the draft to its
// result at one of the speeds: pointer events at the widgets' places, keys, typed text and house
// clicks through the camera, nothing else. Headless at 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>

#include "play_through/harness/takeover_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class TakeoverPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(TakeoverPlayThroughTest, AnExistingClubIsTakenOverFromTheTitleIntoItsHouse) {
    play_through::playAndJudge(play_through::takeoverSteps(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TakeoverPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
