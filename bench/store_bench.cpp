/*
 * Measures the table store: loading database text, writing the saved text, and turning floats into
 * text and back. The shipped-data case does a load and a write together, while the synthetic cases
 * time each alone at 100 and 1000 rows a table. Text building and other preparation stay outside
 * the timed loops, except for emptying the tables before a load.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "data/all_tables.h"
#include "data/hub/dao.h"
#include "data/store/row.h"
#include "engine/core/log.h"
#include "synthetic_tables.h"

namespace {

using namespace DB;

// Rows of a written text: every line except the section line, the header and the closing
// empty line of each section.
int64_t rowsOf(const std::string& text) {
    // A section with 2 rows has 5 lines: section line, header, two rows and the empty line. That
    // gives 5 - 3 * 1 = 2.
    int64_t lines = 0, sections = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        // A last line without a line break still counts.
        if (end == std::string::npos) end = text.size();
        ++lines;
        sections += text.compare(at, 3, "###") == 0;
        at = end + 1;
    }
    return lines - 3 * sections;
}

// A game's start: both game-database texts loaded, then the saved text written.
void BM_LoadShippedDatabase(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    size_t savedBytes = 0;
    for (auto _ : state) {
        // Empties the tables so that each load starts from the same state, not on top of the
        // previous rows.
        DAO::createEmpty();
        DAO::loadDefaultEst();
        DAO::loadDinData(DAO::getDefaultDinData());
        std::string saved = DAO::getSaveGameData();
        savedBytes = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    // Read-only and saved tables are counted separately and added, once, from what the last
    // iteration loaded.
    const int64_t rows =
        rowsOf(DAO::getDAOListByReadOnly(true).formatData()) + rowsOf(DAO::getSaveGameData());
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["saved_bytes"] = static_cast<double>(savedBytes);
}
BENCHMARK(BM_LoadShippedDatabase)->Unit(benchmark::kMillisecond);

void BM_LoadSyntheticText(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const int rows = static_cast<int>(state.range(0));
    const std::string text = syntheticText(rows);
    for (auto _ : state) {
        DAO::createEmpty();
        DAO::loadDinData(text);
    }
    state.SetItemsProcessed(state.iterations() * rows * 134);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadSyntheticText)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WriteSavedText(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const int rows = static_cast<int>(state.range(0));
    // Loaded once before the loop, so only the writing is timed.
    DAO::createEmpty();
    DAO::loadDinData(syntheticText(rows));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string saved = DAO::getSaveGameData();
        bytes = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetItemsProcessed(state.iterations() * rows * 52);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteSavedText)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FloatCells(benchmark::State& state) {
    float v = 0.0f;
    for (auto _ : state) {
        // The value moves on so that the loop does not keep formatting one constant.
        v += 1.37f;
        std::string s = formatfloat(v);
        benchmark::DoNotOptimize(parsefloat(s));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloatCells);

}  // namespace
