#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What a start costs and the frames after it: frame 0 is the splash's first frame.
struct FirstFrames {
    bool started = false;
    bool drawn = false;
    std::string why;  // the first warning or error, when it did not start or draw
    double startMs = 0;
    std::vector<double> frameMs;
};

constexpr int kFrames = 10;

// A new game started as the player starts it (in a window, or off-screen drawing every frame
// as the longest-frame benchmark does), timed from the start to the end of each of its first
// frames.
FirstFrames startAndPlay(bool window) {
    engine::Log::setConsoleEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / "vantaro_first_frame_bench";
    vantaro::installPorts();
    vantaro::registerResets();
    std::filesystem::remove_all(root);
    engine::Resets::resetAll();
    FirstFrames out;
    {
        engine::LogCapture log;
        vantaro::LaunchOptions options;
        options.headless = !window;
        options.seed = 1;
        options.dataRoot = root.string();
        vantaro::GameSession session;
        auto start = Clock::now();
        out.started = session.start(options);
        auto* offScreen = dynamic_cast<engine::HeadlessBackend*>(session.backend());
        if (out.started && offScreen) {
            offScreen->setDrawingBeforeSave(true);
            offScreen->prepareDrawing();
        }
        out.startMs = msSince(start);
        if (out.started && window == session.headless()) out.started = false;
        for (int frame = 0; out.started && frame < kFrames; ++frame) {
            start = Clock::now();
            session.frame();
            if (offScreen) offScreen->renderFrame();
            out.frameMs.push_back(msSince(start));
        }
        out.drawn = session.backend() && session.backend()->renderer() != nullptr;
        session.finish();
        for (const auto& line : log.lines())
            if (out.why.empty() && line.level >= engine::LogLevel::Warning) out.why = line.text;
    }
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The first run of the process loads the drawing libraries, as a player's start does; its
// start and frame 0 are given apart from the medians of all runs.
void report(benchmark::State& state, bool window) {
    std::vector<double> starts, firsts, laters;
    for (auto _ : state) {
        FirstFrames run = startAndPlay(window);
        if (!run.started || !run.drawn) {
            static std::string why;
            why = (run.started ? "nothing was drawn: " : "no start: ") + run.why;
            state.SkipWithError(why.c_str());
            return;
        }
        if (starts.empty()) {
            state.counters["first_start_ms"] = run.startMs;
            state.counters["first_frame0_ms"] = run.frameMs.front();
        }
        starts.push_back(run.startMs);
        firsts.push_back(run.frameMs.front());
        laters.push_back(*std::max_element(run.frameMs.begin() + 1, run.frameMs.end()));
        state.SetIterationTime((run.startMs + run.frameMs.front()) / 1e3);
    }
    state.counters["start_ms"] = median(starts);
    state.counters["frame0_ms"] = median(firsts);
    state.counters["frames1_9_max_ms"] = median(laters);
}

// The splash's first frame in a window on the display: its drawing is an ordinary frame's once
// the start has made what drawing first needs (its update applies the saved display mode, which
// waits for the window manager). Skipped without a display.
void BM_FirstFramesInWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb)");
        return;
    }
    report(state, true);
}
BENCHMARK(BM_FirstFramesInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same start off-screen, drawing every frame as the longest-frame benchmark does.
void BM_FirstFramesOffScreen(benchmark::State& state) {
    report(state, false);
}
BENCHMARK(BM_FirstFramesOffScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
