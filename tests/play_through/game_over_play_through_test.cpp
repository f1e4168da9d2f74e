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

// Disabled until the steps spend through signings and staff: the structures alone cost less
// than a taken-over club earns, so after the board's rescue its money grows again in the next
// season and the game is never lost.
TEST_P(GameOverPlayThroughTest, DISABLED_AClubRunOutOfMoneyIsLostAndAnOfferedClubTakenOver) {
    play_through::playAndJudge(play_through::gameOverSteps(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameOverPlayThroughTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
