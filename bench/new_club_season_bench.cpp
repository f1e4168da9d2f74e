#include <benchmark/benchmark.h>

#include <cstdlib>

#include "play_through/harness/new_season_steps.h"
#include "played_once.h"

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
    bench::PlayedOnce played;
    for (auto _ : state) {
        played =
            bench::playOnce(play_through::newSeasonSteps(static_cast<uint32_t>(state.range(0))),
                            static_cast<uint32_t>(state.range(0)), "vantaro_new_club_season_bench");
        state.SetIterationTime(played.seconds);
        if (!played.started) state.SkipWithError("the game did not start");
        if (!played.outcome.failure.empty()) state.SkipWithError(played.outcome.failure.c_str());
    }
    state.counters["steps"] = static_cast<double>(played.outcome.done.size());
    state.counters["frames"] = played.frames;
    state.counters["watched"] = play_through::newSeasonMatchesWatched();
    state.counters["error_lines"] = static_cast<double>(played.outcome.errorLines.size());
    state.SetLabel(played.outcome.blockedAt.empty() ? "to the end"
                                                    : "stops before: " + played.outcome.blockedAt);
}
BENCHMARK(BM_NewClubSeasonPlayed)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
