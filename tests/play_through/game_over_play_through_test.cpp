// A taken-over club run out of money as a player runs it out, by signings at salaries it cannot
// pay, through the board's rescue and warnings into the game over, then the manager's move to a
// club among its offers: pointer events at the widgets' places, keys and house clicks through
// the camera, nothing else.
// Headless at 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "play_through/harness/game_over_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class GameOverPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(GameOverPlayThroughTest, AClubRunOutOfMoneyIsLostAndAnOfferedClubTakenOver) {
    play_through::playAndJudge(play_through::gameOverSteps(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameOverPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
