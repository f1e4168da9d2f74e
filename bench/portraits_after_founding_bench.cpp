// The portraits of the league taken after a new club is founded, behind their loading screen, as
// a player sits through them: every frame drawn off-screen at 1920x1080, as a window draws it.
// The frames and the wall time from the players' screen closing to the house (and how much of it
// the drawing took), and the portraits written. Plays a career's founding (a minute or two), so it
// runs once and only when asked:
//   build/bench --benchmark_filter=BM_PortraitsAfterFounding

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "play_through/harness/career_steps.h"
#include "played_once.h"

namespace {

constexpr uint32_t kSeed = 1;
constexpr const char* kPortraitsStep = "the portraits are taken and the house is entered";

// The portrait files in the data root.
int portraitFiles() {
    int files = 0;
    std::error_code ec;
    const auto root = engine::Paths::root();
    if (!root) return 0;
    for (auto it = std::filesystem::recursive_directory_iterator(*root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".png" &&
            it->path().parent_path().parent_path().filename().string().starts_with("gamerPhotos_"))
            ++files;
    return files;
}

void BM_PortraitsAfterFounding(benchmark::State& state) {
    std::vector<play_through::Step> steps;
    for (const play_through::Step& step : play_through::careerSteps(kSeed)) {
        steps.push_back(step);
        if (step.name == kPortraitsStep) break;
    }
    int portraits = 0;
    steps.push_back({"the portraits are counted", [&portraits](play_through::PlayDriver&) {
                         portraits = portraitFiles();
                         return true;
                     }});
    int frames = 0;
    double seconds = 0;
    // Of which the frames' drawing.
    double drawing = 0;
    bench::PlayedOnce played;
    for (auto _ : state) {
        frames = 0;
        seconds = 0;
        drawing = 0;
        bench::PlayOptions how;
        how.drawing = true;
        how.width = 1920;
        how.height = 1080;
        how.eachFrame = [&](const std::function<void()>& step,
                            const play_through::PlayDriver& driver,
                            const std::function<bool()>& draw) {
            const bool timed = driver.step() == kPortraitsStep;
            const auto start = std::chrono::steady_clock::now();
            step();
            const auto stepped = std::chrono::steady_clock::now();
            draw();
            if (!timed) return;
            ++frames;
            const auto drawn = std::chrono::steady_clock::now();
            seconds += std::chrono::duration<double>(drawn - start).count();
            drawing += std::chrono::duration<double>(drawn - stepped).count();
        };
        played = bench::playOnce(steps, kSeed,
                                 "vantaro_portraits_bench_" + std::to_string(getpid()), how);
        state.SetIterationTime(seconds);
    }
    if (!played.started) state.SkipWithError("the game did not start");
    if (!played.outcome.failure.empty()) state.SkipWithError(played.outcome.failure.c_str());
    state.counters["frames"] = frames;
    state.counters["wall_s"] = seconds;
    state.counters["drawing_s"] = drawing;
    state.counters["portraits"] = portraits;
}
BENCHMARK(BM_PortraitsAfterFounding)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
