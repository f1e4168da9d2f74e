/*
 * Exercises the log file on disk: the tests write through the static engine::Log calls while an
 * engine::LogFile is alive, then read the text back and compare it whole, so an extra or missing
 * line fails. The fixture gives the tests one folder, removed before and after each of them. The
 * crash test does its logging in a child process, and the parent then reads what the child left
 * behind.
 */
#include "engine/core/log_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // The process id keeps two test programs that run at once out of each other's folder. A
        // death test that forks inherits folder_ already built, so parent and child name the same
        // file.
        folder_ = fs::temp_directory_path() / ("vantaro-log-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // SetUp does not create the "state" folder, so opening the log has to make it.
    fs::path file() const { return folder_ / "state" / "vantaro.log"; }
    fs::path folder_;
};

TEST_F(LogFileTest, HoldsEveryLineAndKeepsThePreviousRun) {
    {
        engine::LogFile log(file());
        ASSERT_TRUE(log.isOpen());
        engine::Log::info("first run <b>bold</b>");
        engine::Log::debug("a developer's note");
    }
    // No LogFile is alive here, so this line must turn up neither in the first run's text nor in
    // the second's.
    engine::Log::warning("after the file closed");
    EXPECT_EQ(readText(file()), "[info] first run bold\n[debug] a developer's note\n");
    {
        engine::LogFile log(file());
        engine::Log::error("second run");
    }
    EXPECT_EQ(readText(file()), "[error] second run\n");
    EXPECT_EQ(readText(engine::LogFile::previousOf(file())),
              "[info] first run bold\n[debug] a developer's note\n");
    EXPECT_EQ(engine::LogFile::previousOf(file()).filename(), "vantaro.log.old");
}

TEST_F(LogFileTest, APreviousLogThatCannotBeSetAsideIsAddedTo) {
    // A folder with a file in it where the old log would go: the rename fails.
    fs::create_directories(engine::LogFile::previousOf(file()) / "x");
    // The temporary stream closes at the end of this statement, so the line is on disk before
    // LogFile opens the same path.
    std::ofstream(file()) << "[info] earlier\n";
    {
        engine::LogFile log(file());
        ASSERT_TRUE(log.isOpen());
        engine::Log::info("later");
    }
    EXPECT_EQ(readText(file()), "[info] earlier\n[info] later\n");
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeWarnsAndLogsOn) {
    fs::create_directories(folder_);
    std::ofstream(folder_ / "state") << "a file where the folder should be";
    // The capture has to exist before the LogFile, because the warning it looks for comes from
    // opening the file.
    engine::LogCapture capture;
    engine::LogFile log(file());
    EXPECT_FALSE(log.isOpen());
    EXPECT_TRUE(capture.containsPart("no log file is written"));
    engine::Log::info("still logged");
    EXPECT_TRUE(capture.contains("still logged"));
}

// A crash in a child process leaves its line in the log file and still ends the child by the
// same signal.
TEST_F(LogFileTest, ACrashLeavesALineAndEndsTheProcessAsBefore) {
    struct Case {
        const char* name;
        int signal;
        void (*crash)();
        const char* line;
    };
    // The exception is thrown on a thread of its own, where nothing catches it, so it reaches
    // std::terminate and then SIGABRT. The lambdas capture nothing, which lets them convert to the
    // plain function pointer in Case.
    const Case cases[] = {
        {"segmentation fault", SIGSEGV, [] { std::raise(SIGSEGV); },
         "[error] The game stopped: fatal signal SIGSEGV (invalid memory access)\n"},
        {"abort", SIGABRT, [] { std::abort(); },
         "[error] The game stopped: fatal signal SIGABRT (aborted)\n"},
        {"arithmetic error", SIGFPE, [] { std::raise(SIGFPE); },
         "[error] The game stopped: fatal signal SIGFPE (arithmetic error)\n"},
        {"bus error", SIGBUS, [] { std::raise(SIGBUS); },
         "[error] The game stopped: fatal signal SIGBUS (bus error)\n"},
        {"illegal instruction", SIGILL, [] { std::raise(SIGILL); },
         "[error] The game stopped: fatal signal SIGILL (illegal instruction)\n"},
        {"uncaught exception", SIGABRT,
         [] { std::thread([] { throw std::runtime_error("the club has no name"); }).join(); },
         "[error] The game stopped: std::terminate after an uncaught exception: the club has no "
         "name\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the log of the case before would still be there when the next child opens
        // its own.
        fs::remove_all(folder_);
        EXPECT_EXIT(
            {
                // No core file for a crash that is meant.
                struct rlimit none {};
                ::setrlimit(RLIMIT_CORE, &none);
                engine::LogFile log(file());
                engine::recordCrashesInLogFile();
                engine::Log::info("playing");
                c.crash();
            },
            ::testing::KilledBySignal(c.signal), "");
        EXPECT_EQ(readText(file()), std::string("[info] playing\n") + c.line);
    }
}

}  // namespace
