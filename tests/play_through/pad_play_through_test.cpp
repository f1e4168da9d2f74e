// An existing club taken over with the pad alone (the name typed on the keyboard), from the
// first start into its house, whose camera the sticks and triggers then move. Headless at
// 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>

#include "play_through/harness/pad_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class PadPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(PadPlayThroughTest, AnExistingClubIsTakenOverWithThePad) {
    play_through::playAndJudge(play_through::padSteps(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PadPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
