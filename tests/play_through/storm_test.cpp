// Storms of random input, headless: in the house, reached by the play-through's own steps, and
// over every screen opened alone. A crash, an exception or a sanitizer's report fails them; the
// error lines the storm makes the game log are listed, each once with its count.
//
// VANTARO_STORM_SEED=<n> moves the seed of every storm (not the game's) by n
// (tools/storm/storm_for_a_while.sh runs storm after storm with new seeds).
//
// The storms run as the CTest entry "storm" (under the sanitizers as "sanitized_house_storm_*" and
// "sanitized_screen_storm_*"), not with the rest of game_tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "app/game_session.h"
#include "engine/core/log.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/input_storm.h"
#include "play_through/harness/play_driver.h"
#include "preview/screen_preview.h"

namespace {

using play_through::InputStorm;
using play_through::PlayDriver;

// The first free time in the house: the team idle after the first tutorial's tips.
constexpr const char* kHouseFreeTime = "the tutorial's tips are read to its end";
constexpr int kHouseStormFrames = 3000;
constexpr int kScreenStormFrames = 120;

// The storm's seed: `base`, moved by VANTARO_STORM_SEED when it is set.
uint32_t stormSeed(uint32_t base) {
    const char* offset = std::getenv("VANTARO_STORM_SEED");
    return base + (offset ? static_cast<uint32_t>(std::strtoul(offset, nullptr, 10)) : 0u);
}

// Each error line logged from `from` on, once, with how often it came.
void printErrorLines(const engine::LogCapture& log, size_t from) {
    std::vector<std::pair<std::string, int>> lines;
    for (size_t i = from; i < log.lines().size(); ++i) {
        const auto& line = log.lines()[i];
        if (line.level != engine::LogLevel::Error) continue;
        auto seen = std::find_if(lines.begin(), lines.end(),
                                 [&](const auto& entry) { return entry.first == line.text; });
        if (seen == lines.end())
            lines.emplace_back(line.text, 1);
        else
            ++seen->second;
    }
    for (const auto& [text, count] : lines)
        std::cout << "error line in the storm (" << count << "x): " << text << "\n";
}

// Runs the storm and fails the test, naming the frame, on an exception out of a frame.
void weather(InputStorm& storm, PlayDriver& driver, int frames) {
    const int before = driver.framesRun();
    try {
        const int ran = storm.run(frames);
        storm.releaseAll();
        if (ran < frames) std::cout << "the storm pressed Quit after " << ran << " frames\n";
    } catch (const std::exception& error) {
        FAIL() << "an exception after " << driver.framesRun() - before
               << " frames of the storm: " << error.what() << "\n"
               << driver.describe();
    }
    std::cout << storm.summary() << "; then\n" << driver.describe() << "\n";
}

class HouseStormTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(HouseStormTest, TheHouseTakesAStormOfInputInItsFreeTime) {
    engine::LogCapture log;
    vantaro::LaunchOptions options;
    options.headless = true;
    options.seed = GetParam();
    vantaro::GameSession session;
    ASSERT_TRUE(session.start(options));
    PlayDriver driver(&session);

    const auto& career = play_through::careerSteps();
    ASSERT_TRUE(play_through::hasStep(career, kHouseFreeTime))
        << "the play-through has no step '" << kHouseFreeTime << "'";
    // The way in is the play-through's: its own faults are its test's to report.
    const auto outcome =
        play_through::play(driver, play_through::stepsThrough(career, kHouseFreeTime), log,
                           [](const std::string&) { return true; });
    ASSERT_TRUE(outcome.failure.empty()) << "the house was not reached: " << outcome.failure;
    ASSERT_TRUE(outcome.blockedAt.empty()) << "the house was not reached: " << outcome.blockedBy;

    const size_t linesBefore = log.lines().size();
    InputStorm storm(driver, stormSeed(GetParam()));
    weather(storm, driver, kHouseStormFrames);
    printErrorLines(log, linesBefore);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HouseStormTest, ::testing::Values(1u, 2u));

class ScreenStormTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenStormTest, AScreenOpenedAloneTakesAStormOfInput) {
    engine::LogCapture log;
    vantaro::LaunchOptions options;
    options.headless = true;
    options.seed = 1;
    options.openScreen = GetParam();
    vantaro::GameSession session;
    ASSERT_TRUE(session.start(options));
    PlayDriver driver(&session);

    const size_t linesBefore = log.lines().size();
    InputStorm storm(driver,
                     stormSeed(static_cast<uint32_t>(std::hash<std::string>{}(GetParam()))));
    weather(storm, driver, kScreenStormFrames);
    printErrorLines(log, linesBefore);
}

std::string testNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenStormTest,
                         ::testing::ValuesIn(vantaro::openableScreens()), testNameOf);

}  // namespace
