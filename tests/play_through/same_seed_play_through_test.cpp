// One seed, one game: a new career played twice from the title with the same seed, through its
// first month, leaves the same world behind. The game's own id is told apart: it is made from
// the wall clock so that two careers never share a save file.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/save/save_game.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/play_driver.h"
#include "play_through/harness/saved_world.h"

namespace {

// The world's saved text at the end of the career's first month, played from a first start.
std::string playTheFirstMonth(uint32_t seed) {
    play_through::startAsNew();
    std::string world;
    std::vector<play_through::Step> steps = play_through::careerSteps(seed);
    steps.push_back({"the world is taken", [&world](play_through::PlayDriver&) {
                         world = DB::DAO::getSaveGameData();
                         const std::string id = DB::SaveGame::GameID();
                         for (size_t at = id.empty() ? std::string::npos : world.find(id);
                              at != std::string::npos; at = world.find(id, at))
                             world.replace(at, id.size(), "<game id>");
                         return true;
                     }});
    engine::LogCapture log;
    vantaro::LaunchOptions options;
    options.headless = true;
    options.seed = seed;
    vantaro::GameSession session;
    EXPECT_TRUE(session.start(options));
    play_through::PlayDriver driver(&session);
    const play_through::Outcome outcome = play_through::play(driver, steps, log);
    EXPECT_TRUE(outcome.failure.empty()) << outcome.failure;
    return world;
}

TEST(SameSeedPlayThroughTest, TwoCareersOfOneSeedLeaveTheSameWorld) {
    const std::string first = playTheFirstMonth(2);
    ASSERT_FALSE(first.empty()) << "the first career did not reach its end";
    const std::string second = playTheFirstMonth(2);
    EXPECT_TRUE(first == second) << play_through::describeDifference(first, second);
}

}  // namespace
