#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "data/hub/dao.h"
#include "data/store/row_arena.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "side_by_side.h"
#include "synthetic_tables.h"

namespace {

using namespace DB;

const std::string& textOf(int rows) {
    static int madeFor = -1;
    static std::string text;
    if (madeFor != rows) {
        text = syntheticText(rows);
        madeFor = rows;
    }
    return text;
}

// The least any reader does: every line found, every cell of it found.
std::size_t bareSplit(std::string_view text) {
    std::size_t cells = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* lineEnd = nl ? static_cast<const char*>(nl) : end;
        for (const char* c = p;;) {
            ++cells;
            const void* tab = std::memchr(c, '\t', static_cast<std::size_t>(lineEnd - c));
            if (!tab) break;
            c = static_cast<const char*>(tab) + 1;
        }
        p = lineEnd + 1;
    }
    return cells;
}

// Loading the text into the hub beside the bare split of the same bytes.
void BM_LoadAgainstBareSplit(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    DAO::createEmpty();
    bench_support::sideBySide(
        state,
        [&] {
            DAO::createEmpty();
            DAO::loadDinData(text);
        },
        [&] { benchmark::DoNotOptimize(bareSplit(text)); });
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    DAO::createEmpty();
}
// The small texts, where a load's fixed cost shows: 1,340 and 13,400 rows.
BENCHMARK(BM_LoadAgainstBareSplit)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAgainstBareSplit)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The shipped static database loaded into an emptied hub (freeing the world loaded before),
// beside the bare split of its text.
void BM_LoadShippedStaticAgainstBareSplit(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Resources::setRoot({});
    const std::string text = engine::Resources::loadText("db/datos_est").value_or("");
    if (text.empty()) {
        state.SkipWithError("the shipped static database is missing");
        return;
    }
    DAO::createEmpty();
    DAO::Load(DAO::getDAOFromData(text));
    bench_support::sideBySide(
        state,
        [&] {
            DAO::createEmpty();
            DAO::Load(DAO::getDAOFromData(text));
        },
        [&] { benchmark::DoNotOptimize(bareSplit(text)); });
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
    DAO::createEmpty();
}
BENCHMARK(BM_LoadShippedStaticAgainstBareSplit)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a loaded database holds and what loading it needs at most, over the text's size.
void BM_LoadedDatabaseMemory(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    long long held = 0, peak = 0;
    for (auto _ : state) {
        DAO::createEmpty();
        // A first load: no freed chunks of an earlier world to carve from.
        RowArena::freeSpareChunks();
        bench_support::AllocationCounter::start();
        DAO::loadDinData(text);
        held = bench_support::AllocationCounter::current();
        peak = bench_support::AllocationCounter::peak();
        bench_support::AllocationCounter::stop();
    }
    DAO::createEmpty();
    const double bytes = static_cast<double>(text.size());
    state.counters["text_MB"] = bytes / 1e6;
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
    state.counters["held_ratio"] = static_cast<double>(held) / bytes;
    state.counters["peak_ratio"] = static_cast<double>(peak) / bytes;
}
BENCHMARK(BM_LoadedDatabaseMemory)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
