#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_content.h"
#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/play_driver.h"
#include "play_through/harness/unmended_faults.h"

namespace {

// The play-through of a new career once, headless from a fresh data root, as far as it goes:
// its wall time, with the steps it played and the frames it ran.
void BM_PlayThroughOnce(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / "vantaro_play_through_bench";
    vantaro::installPorts();
    vantaro::registerResets();
    play_through::Outcome outcome;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resets::resetAll();
        engine::LogCapture log;
        state.ResumeTiming();
        vantaro::LaunchOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataRoot = root.string();
        vantaro::GameSession session;
        if (!session.start(options)) {
            state.SkipWithError("the game did not start");
            break;
        }
        play_through::PlayDriver driver(&session);
        outcome = play_through::play(driver, play_through::careerSteps(), log,
                                     play_through::isUnmendedFaultLine);
        frames = driver.framesRun();
        session.finish();
        if (!outcome.failure.empty()) {
            state.SkipWithError(outcome.failure.c_str());
            break;
        }
    }
    state.counters["steps"] = static_cast<double>(outcome.done.size());
    state.counters["frames"] = frames;
    state.SetLabel(outcome.blockedAt.empty() ? "to the end" : "stops before: " + outcome.blockedAt);
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_PlayThroughOnce)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
