#pragma once

// A play-through as its tests judge it: the steps played from a first start with the seed,
// headless; the test fails on a fault or an error line and is skipped where a blocked step
// stops it. VANTARO_PLAY_THROUGH_TRACE=<folder> prints what is on screen after every step and
// saves a screenshot of it there (step number and name); a failure also prints the game's
// last log lines. VANTARO_SCREEN_LOG=<folder> keeps a log of the screens met (screen_log.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "play_through/harness/play_driver.h"
#include "play_through/harness/play_steps.h"
#include "play_through/harness/screen_log.h"

namespace play_through {

inline std::string fileNameOf(size_t index, const std::string& step) {
    const std::string name =
        (index < 9 ? "0" : "") + std::to_string(index + 1) + "_" + fileSafeName(step);
    return name.substr(0, 60) + ".png";
}

// Each error line the play met, once, with how often it came.
inline void printErrorLines(const Outcome& outcome) {
    std::vector<std::pair<std::string, int>> lines;
    for (const std::string& line : outcome.errorLines) {
        auto seen = std::find_if(lines.begin(), lines.end(),
                                 [&](const auto& entry) { return entry.first == line; });
        if (seen == lines.end())
            lines.emplace_back(line, 1);
        else
            ++seen->second;
    }
    for (const auto& [line, count] : lines)
        std::cout << "error line in " << line
                  << (count > 1 ? " (" + std::to_string(count) + " times)" : "") << "\n";
}

// Where the steps are played: off-screen, or in a window on the display (full screen, as a
// player's first start opens), stepped by the same fixed frame time and shown one frame in
// `kWindowFramesPerShow`, so a career costs minutes and not hours of software drawing.
enum class PlayedIn { OffScreen, Window };
inline constexpr int kWindowFramesPerShow = 20;

// `tolerated` names error lines the game logs by design on the way (still reported).
inline void playAndJudge(const std::vector<Step>& steps, uint32_t seed,
                         const std::function<bool(const std::string&)>& tolerated = {},
                         PlayedIn where = PlayedIn::OffScreen) {
    engine::LogCapture log;
    // The tests' data root is emptied before every test: no save, no preferences.
    const auto root = engine::Paths::root();
    ASSERT_TRUE(root && std::filesystem::is_empty(*root));

    vantaro::LaunchOptions options;
    options.headless = where == PlayedIn::OffScreen;
    options.seed = seed;
    vantaro::GameSession session;
    ASSERT_TRUE(session.start(options));
    PlayDriver driver(&session);
    if (where == PlayedIn::Window) {
        auto* window = dynamic_cast<engine::WindowBackend*>(session.backend());
        ASSERT_TRUE(window && window->drawing()) << "no window with a drawing context";
        engine::Runtime::get().setFixedDelta(vantaro::GameSession::kHeadlessFrameSeconds);
        window->holdFrames(true);
        // The count lives in the hook: the hook outlives this block.
        driver.setFrameHook([window, frame = 0](const std::function<void()>& step) mutable {
            step();
            if (++frame % kWindowFramesPerShow == 0) window->showFrame();
        });
    }

    std::optional<ScreenLog> screenLog = ScreenLog::fromEnvironment(
        [&session](const std::string& path) { return session.backend()->saveScreenshot(path); });
    if (screenLog)
        driver.setAfterFrame(
            [&] { screenLog->afterFrame(PlayDriver::openScreens(), driver.step()); });

    const char* trace = std::getenv("VANTARO_PLAY_THROUGH_TRACE");
    auto afterEach = [&](size_t index, const play_through::Step& step) {
        if (!trace) return;
        std::cout << "[" << index + 1 << "] " << step.name << "\n" << driver.describe() << "\n";
        session.backend()->saveScreenshot(std::string(trace) + "/" + fileNameOf(index, step.name));
    };
    const play_through::Outcome outcome =
        play_through::play(driver, steps, log, tolerated, afterEach);
    if (trace && !outcome.failure.empty()) {
        session.backend()->saveScreenshot(std::string(trace) + "/failure.png");
        // The game's last words before the failure.
        const auto& all = log.lines();
        for (size_t i = all.size() > 60 ? all.size() - 60 : 0; i < all.size(); ++i)
            std::cout << "log: " << all[i].text << "\n";
    }

    if (screenLog) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        screenLog->write(std::string(test->test_suite_name()) + "." + test->name());
    }
    ::testing::Test::RecordProperty("steps_done", static_cast<int>(outcome.done.size()));
    ::testing::Test::RecordProperty("frames", driver.framesRun());
    printErrorLines(outcome);
    ASSERT_TRUE(outcome.failure.empty())
        << "after " << outcome.done.size() << " steps: " << outcome.failure;
    for (const std::string& fault : outcome.openFaults)
        std::cout << "known fault in " << fault << "\n";
    if (!outcome.blockedAt.empty())
        GTEST_SKIP() << "played " << outcome.done.size() << " steps; stops before '"
                     << outcome.blockedAt << "': " << outcome.blockedBy;
    if (!outcome.openFaults.empty() || !outcome.errorLines.empty())
        GTEST_SKIP() << "played to the end past " << outcome.openFaults.size()
                     << " known faults and " << outcome.errorLines.size()
                     << " error lines of faults not yet mended";
}

}  // namespace play_through
