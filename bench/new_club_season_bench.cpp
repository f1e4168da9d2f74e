#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_content.h"
#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "play_through/harness/new_season_steps.h"
#include "play_through/harness/play_driver.h"

namespace {

// Long enough that the default run passes it by: it plays only with this variable set.
constexpr const char* kAsked = "VANTARO_BENCH_WHOLE_SEASON";

// A new club's whole first season into the second season's first match, played by presses as
// the play-through plays it, headless from a fresh data root: its wall time from the game's start
// to the last step, with the frames it ran, the matches watched and the error lines logged.
void BM_NewClubSeasonPlayed(benchmark::State& state) {
    if (!std::getenv(kAsked)) {
        state.SkipWithError("plays for minutes: run with VANTARO_BENCH_WHOLE_SEASON=1");
        for (auto _ : state) {
        }
        return;
    }
    engine::Log::setConsoleEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / "vantaro_new_club_season_bench";
    vantaro::installPorts();
    vantaro::registerResets();
    play_through::Outcome outcome;
    int frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resets::resetAll();
        engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        vantaro::LaunchOptions options;
        options.headless = true;
        options.seed = static_cast<uint32_t>(state.range(0));
        options.dataRoot = root.string();
        vantaro::GameSession session;
        if (!session.start(options)) {
            state.SkipWithError("the game did not start");
            break;
        }
        play_through::PlayDriver driver(&session);
        outcome = play_through::play(driver, play_through::newSeasonSteps(), log);
        frames = driver.framesRun();
        session.finish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!outcome.failure.empty()) {
            state.SkipWithError(outcome.failure.c_str());
            break;
        }
    }
    state.counters["steps"] = static_cast<double>(outcome.done.size());
    state.counters["frames"] = frames;
    state.counters["watched"] = play_through::newSeasonMatchesWatched();
    state.counters["error_lines"] = static_cast<double>(outcome.errorLines.size());
    state.SetLabel(outcome.blockedAt.empty() ? "to the end" : "stops before: " + outcome.blockedAt);
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_NewClubSeasonPlayed)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
