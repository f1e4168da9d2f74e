/*
 * Times a run of 28 game days on a club fed from three small text tables put together here. Each
 * pass resets the shared state, builds a new club and starts it with the timer paused, so that
 * only the run of days is measured. Ports and resets are registered once, before the first reset
 * needs them.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/club/flow/headless_club_days.h"
#include "app/game_content.h"
#include "engine/core/resets.h"

namespace {

// The rows bring their own final newline, so the one added here leaves a blank line that parts
// this table from the next: "5\tClub\t\n" ends as "5\tClub\t\n\n".
std::string section(const std::string& name, const std::string& header, const std::string& rows) {
    return "###" + name + "\n" + header + "\n" + rows + "\n";
}

std::string clubTables() {
    return section(
               "Ceo_GameBalance", "id\tvalue\t",
               "gb_time_step\t5\t\ngb_time_sleep_multiplier\t40\t\n"
               "gb_Daysleep_Time_punishment_End\t2\t\ngb_Daysleep_Time_Wakeup\t8\t\n"
               "gb_Daysleep_Time_Windows\t23\t\ngb_avatar_speed\t1\t\ngb_avatar_speed_1\t2\t\n") +
           section("Ceo_Team_Data", "id\tname\t", "5\tClub\t\n") +
           section("Ceo_HistoryBlocks", "id\tid_block\t", "1\tSALARIES\t\n");
}

// Four weeks of the club's days without house or screens: the hub with the clock running, the
// night, the morning's settlement and the week summaries, as days of game time per second.
void BM_ClubDaysOfHubAndNight(benchmark::State& state) {
    constexpr int kDays = 28;
    vantaro::installPorts();
    vantaro::registerResets();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resets::resetAll();
        headless::ClubDays club;
        club.start(clubTables());
        state.ResumeTiming();
        bool done = club.runDays(kDays, 5000);
        state.PauseTiming();
        frames = club.frames;
        club.stop();
        if (!done) state.SkipWithError("the days did not pass");
        state.ResumeTiming();
    }
    // The rate is 28 times the iterations over the measured seconds: 10 passes in 2 seconds give
    // 140.
    state.counters["days_per_second"] = benchmark::Counter(
        static_cast<double>(kDays), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["frames"] = frames;
    engine::Resets::resetAll();
}
BENCHMARK(BM_ClubDaysOfHubAndNight)->Unit(benchmark::kMillisecond);

}  // namespace
