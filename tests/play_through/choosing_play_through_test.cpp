// A new career founded by the play-through's own steps, then played by a player who chooses at
// random among what can be pressed, to the first morning after its first month: it fails on a
// dead end and prints the seed and the choices that led there. The error lines the choices make
// the game log are listed, each once, without failing it.
//
// Each seed runs as the CTest entry "play_through_choosing_<seed>"; VANTARO_CHOOSER_TRACE=1
// prints every choice as it is made.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_session.h"
#include "core/save/save_data_manager.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/choosing_player.h"
#include "play_through/harness/input_storm.h"
#include "play_through/harness/play_driver.h"
#include "play_through/harness/saved_world.h"
#include "play_through/judged_play_through.h"

namespace {

using play_through::ChoosingPlayer;
using play_through::PlayDriver;

constexpr const char* kHouseEntered = "the portraits are taken and the house is entered";
// Frames of the month at most: its days mostly at fast speed, with the choices' screens between.
constexpr int kMonthFrames = 600000;

// The career founded and its house entered, then played by choices until `goal` holds: the
// outcome, and the choices in `player`.
play_through::Outcome playByChoices(ChoosingPlayer& player, PlayDriver& driver,
                                    engine::LogCapture& log, const std::string& goalName,
                                    std::function<bool(const std::string& month)> goal) {
    const auto& career = play_through::careerSteps();
    EXPECT_TRUE(play_through::hasStep(career, kHouseEntered));
    std::vector<play_through::Step> steps = play_through::stepsThrough(career, kHouseEntered);
    auto month = std::make_shared<std::string>();
    steps.push_back({"the month the career starts in is noted",
                     [month](PlayDriver& d) {
                         *month = play_through::firstDayOfNextMonth(PlayDriver::clock());
                         return !month->empty() || d.fail("the house shows no date");
                     },
                     play_through::always(), 1});
    steps.push_back(
        {"the " + goalName + " is played by choices",
         player.until(
             goalName, [month, goal](const PlayDriver&) { return goal(*month); }, kMonthFrames),
         play_through::always(), 1});
    return play_through::play(driver, steps, log, [](const std::string&) { return true; });
}

class ChoosingPlayThroughTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ChoosingPlayThroughTest, ChoicesAmongWhatShowsMeetNoDeadEndInTheFirstMonth) {
    const uint32_t seed = GetParam();
    engine::LogCapture log;
    const auto root = engine::Paths::root();
    ASSERT_TRUE(root && std::filesystem::is_empty(*root));
    vantaro::LaunchOptions options;
    options.headless = true;
    options.seed = seed;
    vantaro::GameSession session;
    ASSERT_TRUE(session.start(options));
    PlayDriver driver(&session);
    ChoosingPlayer player(driver, seed);
    const play_through::Outcome outcome =
        playByChoices(player, driver, log, "first month", [](const std::string& month) {
            return PlayDriver::clock() >= month && PlayDriver::flowState() == "CEO_Idle";
        });

    play_through::printErrorLines(outcome);
    ::testing::Test::RecordProperty("choices", static_cast<int>(player.path().size()));
    ::testing::Test::RecordProperty("frames", driver.framesRun());
    ASSERT_TRUE(outcome.failure.empty())
        << outcome.failure << "\nThe way there (replay: the same seed):\n"
        << player.pathText();
    std::cout << "seed " << seed << ": " << player.path().size() << " choices in "
              << driver.framesRun() << " frames\n";
}

// The choices of the career's first days, made from an empty data folder, with saves written
// at once or on a disk that takes a while over each file.
std::string choicesOfTheFirstDays(uint32_t seed, bool slowDisk) {
    play_through::startAsNew();
    engine::LogCapture log;
    vantaro::LaunchOptions options;
    options.headless = true;
    options.seed = seed;
    vantaro::GameSession session;
    EXPECT_TRUE(session.start(options));
    auto* files = dynamic_cast<DB::SaveDataManagerStandalone*>(DB::SaveDataManager::Instance());
    EXPECT_NE(files, nullptr);
    if (files && slowDisk)
        files->setFileWriter([](const std::filesystem::path& path, std::string_view bytes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            return engine::writeFileAtomic(path, bytes);
        });
    PlayDriver driver(&session);
    ChoosingPlayer player(driver, seed);
    const play_through::Outcome outcome =
        playByChoices(player, driver, log, "first three days",
                      [](const std::string&) { return PlayDriver::clock() >= "2018-01-04"; });
    EXPECT_TRUE(outcome.failure.empty()) << outcome.failure;
    if (files) files->setFileWriter({});
    return player.pathText();
}

TEST(SlowDiskPlayThroughTest, TheSameSeedMakesTheSameChoicesOnASlowDisk) {
    const std::string quick = choicesOfTheFirstDays(2, false);
    const std::string slow = choicesOfTheFirstDays(2, true);
    EXPECT_TRUE(quick == slow) << play_through::describeDifference(quick, slow);
}

TEST(FirstDayOfNextMonthTest, TheMonthAfterADateRollsOverTheYearAndRefusesWhatIsNoDate) {
    const std::pair<const char*, const char*> cases[] = {
        {"2018-01-09 08:00", "2018-02-01"},
        {"2018-12-31", "2019-01-01"},
        {"none", ""},
        {"2018-13-01", ""},
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(play_through::firstDayOfNextMonth(date), expected) << date;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChoosingPlayThroughTest, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             return std::to_string(info.param);
                         });

}  // namespace
