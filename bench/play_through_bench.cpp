#include <benchmark/benchmark.h>

#include "play_through/harness/career_steps.h"
#include "played_once.h"

namespace {

// The play-through of a new career once, headless from a fresh data root, as far as it goes:
// its wall time, with the steps it played and the frames it ran.
void BM_PlayThroughOnce(benchmark::State& state) {
    bench::PlayedOnce played;
    for (auto _ : state) {
        played = bench::playOnce(play_through::careerSteps(), 1, "vantaro_play_through_bench");
        state.SetIterationTime(played.seconds);
        if (!played.started) state.SkipWithError("the game did not start");
        if (!played.outcome.failure.empty()) state.SkipWithError(played.outcome.failure.c_str());
    }
    state.counters["steps"] = static_cast<double>(played.outcome.done.size());
    state.counters["frames"] = played.frames;
    state.SetLabel(played.outcome.blockedAt.empty() ? "to the end"
                                                    : "stops before: " + played.outcome.blockedAt);
}
BENCHMARK(BM_PlayThroughOnce)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
