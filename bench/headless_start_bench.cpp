#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "side_by_side.h"

extern char** environ;

namespace {

struct RunResult {
    bool ok = false;
    long peakKilobytes = 0;
};

// Runs a program to its end with no output; its peak resident memory from the kernel.
RunResult runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            result.peakKilobytes = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

// A headless game to its first frame and out, with no frame saved, beside a process that only
// starts SDL: the game's median, the bare start's and their ratio, and the game's peak memory.
void BM_HeadlessFirstFrameAgainstBareStart(benchmark::State& state) {
    const std::string root =
        (std::filesystem::temp_directory_path() / "vantaro_headless_start_bench").string();
    bool failed = false;
    long peak = 0;
    bench_support::sideBySide(
        state,
        [&] {
            RunResult run =
                runProcess({VANTARO_GAME_EXE, "--headless", "--data-root", root, "--frames", "1"});
            failed |= !run.ok;
            peak = run.peakKilobytes;
        },
        [&] { failed |= !runProcess({VANTARO_BARE_START_EXE}).ok; });
    std::filesystem::remove_all(root);
    if (failed) state.SkipWithError("a process failed");
    state.counters["game_peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_HeadlessFirstFrameAgainstBareStart)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

// A headless game to its first frame, saved as PNG, beside a process that makes the same
// off-screen context, draws one frame of the same size, reads it back and saves it as PNG.
// Goal: a ratio of 1.2 at most.
void BM_ScreenshotStartAgainstBareScreenshot(benchmark::State& state) {
    const auto temp = std::filesystem::temp_directory_path();
    const std::string root = (temp / "vantaro_screenshot_start_bench").string();
    const std::string gameShot = (temp / "vantaro_screenshot_start_game.png").string();
    const std::string bareShot = (temp / "vantaro_screenshot_start_bare.png").string();
    bool failed = false;
    bench_support::sideBySide(
        state,
        [&] {
            failed |= !runProcess({VANTARO_GAME_EXE, "--headless", "--data-root", root, "--frames",
                                   "1", "--size", "1280x720", "--screenshot", gameShot})
                           .ok;
        },
        [&] {
            failed |= !runProcess({VANTARO_BARE_SCREENSHOT_EXE, "1280", "720", bareShot}).ok;
        });
    std::filesystem::remove_all(root);
    std::filesystem::remove(gameShot);
    std::filesystem::remove(bareShot);
    if (failed) state.SkipWithError("a process failed");
}
BENCHMARK(BM_ScreenshotStartAgainstBareScreenshot)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
