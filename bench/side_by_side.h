#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Times the game's work and a reference doing the same job on the same input in every
// iteration; the counters give both medians and their ratio (game / reference).
namespace bench_support {

inline double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

template <class Game, class Reference>
void sideBySide(benchmark::State& state, Game game, Reference reference) {
    using Clock = std::chrono::steady_clock;
    auto secondsOf = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> gameTimes;
    std::vector<double> referenceTimes;
    for (auto _ : state) {
        auto start = Clock::now();
        game();
        double gameSeconds = secondsOf(start);
        start = Clock::now();
        reference();
        referenceTimes.push_back(secondsOf(start));
        gameTimes.push_back(gameSeconds);
        state.SetIterationTime(gameSeconds);
    }
    double g = medianOf(gameTimes);
    double r = medianOf(referenceTimes);
    state.counters["game_ms"] = g * 1e3;
    state.counters["reference_ms"] = r * 1e3;
    state.counters["ratio"] = r > 0 ? g / r : 0.0;
}

}  // namespace bench_support
