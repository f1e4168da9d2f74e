// One seed, one game: a new career played twice from the title with the same seed, through its
// first month, leaves the same world behind. The game's own id is told apart: it is made from
// the wall clock so that two careers never share a save file.

#include <gtest/gtest.h>
#include <sys/personality.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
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

constexpr uint32_t kSeed = 2;
// Where the month played in another process writes its world.
constexpr const char* kWorldFileVariable = "VANTARO_SAME_SEED_WORLD_FILE";
constexpr const char* kOtherLayoutTest = "SameSeedPlayThroughInAnotherProcess.WritesTheFirstMonth";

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

// The same month played by this test program started again with its memory laid out otherwise:
// addresses not randomised and freed blocks reused in another order. Whatever follows addresses
// (pointer keys, pointer sorts, pointer hashes) then plays another game. Empty when it fails.
std::string playTheFirstMonthInAnotherLayout(const std::filesystem::path& worldFile) {
    std::vector<std::string> arguments = {"/proc/self/exe",
                                          std::string("--gtest_filter=") + kOtherLayoutTest};
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string(*variable).starts_with("GLIBC_TUNABLES="))
            environment.push_back(*variable);
    environment.push_back("GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.mxfast=0");
    environment.push_back(std::string(kWorldFileVariable) + "=" + worldFile.string());
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        personality(ADDR_NO_RANDOMIZE);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (child < 0) return {};
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    std::ifstream in(worldFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SameSeedPlayThroughTest, TwoCareersOfOneSeedLeaveTheSameWorld) {
    const std::string first = playTheFirstMonth(kSeed);
    ASSERT_FALSE(first.empty()) << "the first career did not reach its end";
    const std::string second = playTheFirstMonth(kSeed);
    EXPECT_TRUE(first == second) << play_through::describeDifference(first, second);
}

TEST(SameSeedPlayThroughTest, AnotherLayoutOfMemoryLeavesTheSameWorld) {
    const std::string here = playTheFirstMonth(kSeed);
    ASSERT_FALSE(here.empty()) << "the career did not reach its end";
    const auto worldFile = std::filesystem::temp_directory_path() /
                           ("vantaro-same-seed-" + std::to_string(::getpid()) + ".txt");
    const std::string there = playTheFirstMonthInAnotherLayout(worldFile);
    std::error_code ec;
    std::filesystem::remove(worldFile, ec);
    ASSERT_FALSE(there.empty()) << "the career in another process did not reach its end";
    EXPECT_TRUE(here == there) << play_through::describeDifference(here, there);
}

// Run only by the test above, in a process of its own.
TEST(SameSeedPlayThroughInAnotherProcess, WritesTheFirstMonth) {
    const char* worldFile = std::getenv(kWorldFileVariable);
    if (!worldFile) GTEST_SKIP() << "started by AnotherLayoutOfMemoryLeavesTheSameWorld only";
    const std::string world = playTheFirstMonth(kSeed);
    ASSERT_FALSE(world.empty()) << "the career did not reach its end";
    std::ofstream(worldFile, std::ios::binary) << world;
}

}  // namespace
