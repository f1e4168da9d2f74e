// A taken-over club run out of money as a player runs it out, through the board's rescue and
// warnings into the game over, then the manager's move to a club among its offers: pointer
// events at the widgets' places, keys and house clicks through the camera, nothing else.
// Headless at 1/60 s a frame, once per seed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "play_through/harness/game_over_steps.h"
#include "play_through/judged_play_through.h"

namespace {

class GameOverPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

// Disabled until the steps also spend through signings: the structures and one replacement of
// each staff post (the hiring screen offers only the candidates the house's level allows, so
// each post is replaced once) bring seeds 2 and 3 to the board's rescue on 22 January, but
// nothing is left to spend the grant on, and seed 1 reaches March with its money never at zero.
TEST_P(GameOverPlayThroughTest, DISABLED_AClubRunOutOfMoneyIsLostAndAnOfferedClubTakenOver) {
    play_through::playAndJudge(play_through::gameOverSteps(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameOverPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
