// A new career played as a player plays it, from the first start to the first morning after
// its first month: pointer events at the widgets' places, keys, typed text and house clicks
// through the camera, nothing else. Headless at 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>

#include "play_through/harness/career_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class PlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(PlayThroughTest, ANewCareerIsPlayedFromTheTitleThroughItsFirstMonth) {
    play_through::playAndJudge(play_through::careerSteps(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
