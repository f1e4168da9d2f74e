/*
 * Plays one long scripted game and reports how it went as well as how long it took. The career's
 * opening steps are extended by one more step, in which a ChoosingPlayer acts until the league
 * ends, and playOnce runs them together. That step leaves its path and choice count in shared
 * values, which the reporting after the loop combines with the outcome.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "play_through/harness/career_steps.h"
#include "play_through/harness/choosing_player.h"
#include "play_through/harness/club_reads.h"
#include "play_through/harness/input_storm.h"
#include "played_once.h"

namespace {

using play_through::PlayDriver;

constexpr const char* kHouseEntered = "the portraits are taken and the house is entered";
constexpr const char* kEndOfLeague = "CEO_END_LEAGUE";
// A bound on the play, so a season that never reaches its end still stops.
constexpr int kSeasonFrames = 8000000;
constexpr uint32_t kSeed = 1;

// A new club founded by the play-through's steps, then its first season played by the
// choosing player to the end of its league: the wall time, the choices and frames, and the
// dead end met on the way (counter "dead_ends", the way there printed), if any.
void BM_ChoosingPlayerSeason(benchmark::State& state) {
    bench::PlayedOnce played;
    // The step's function captures by value and may be copied, so its results go through shared
    // pointers that the code after the loop can still read.
    auto path = std::make_shared<std::string>();
    auto choices = std::make_shared<size_t>(0);
    for (auto _ : state) {
        std::vector<play_through::Step> steps =
            play_through::stepsThrough(play_through::careerSteps(), kHouseEntered);
        // Filled only when the step runs, because the season to compare with is the one current
        // after the founding steps.
        auto firstSeason = std::make_shared<int>(0);
        steps.push_back({"the first season is played by choices",
                         [=](PlayDriver& driver) {
                             *firstSeason = play_through::currentSeason();
                             play_through::ChoosingPlayer player(driver, kSeed);
                             const bool ended = player.playUntil(
                                 "the end of the first league",
                                 [=](const PlayDriver& d) {
                                     // Either sign ends the play: the end-of-league screen, or a
                                     // season number above the one at the start, which catches a
                                     // league that ended without the screen being seen.
                                     return d.screen(kEndOfLeague) ||
                                            play_through::currentSeason() > *firstSeason;
                                 },
                                 kSeasonFrames);
                             *path = player.pathText();
                             *choices = player.path().size();
                             // Returned after the path and choices are stored, so a failed play
                             // leaves them for the report too.
                             return ended;
                         },
                         play_through::always(), 1});
        bench::PlayOptions how;
        // Accepts every line it is asked about; the outcome's error lines are printed and counted
        // below instead.
        how.tolerated = [](const std::string&) { return true; };
        played = bench::playOnce(steps, kSeed, "vantaro_choosing_season_bench", how);
        // The benchmark is registered with manual time, so this value is the reported time, not
        // the duration of the loop body.
        state.SetIterationTime(played.seconds);
        if (!played.started) state.SkipWithError("the game did not start");
    }
    // Only a failure whose text holds these words counts as a dead end; another failure leaves the
    // counter at 0 but is still printed and labelled.
    const bool deadEnd = played.outcome.failure.find("dead end") != std::string::npos;
    if (!played.outcome.failure.empty())
        std::fprintf(stderr, "%s\nThe way there:\n%s", played.outcome.failure.c_str(),
                     path->c_str());
    for (const std::string& line : played.outcome.errorLines)
        std::fprintf(stderr, "error line: %s\n", line.c_str());
    state.counters["dead_ends"] = deadEnd ? 1 : 0;
    state.counters["choices"] = static_cast<double>(*choices);
    state.counters["frames"] = played.frames;
    state.counters["error_lines"] = static_cast<double>(played.outcome.errorLines.size());
    const std::string failure = played.outcome.failure;
    // The label keeps the first line of the failure; without a line break, find gives npos and
    // substr takes the whole text.
    state.SetLabel(failure.empty() ? "to the end of the league"
                                   : failure.substr(0, failure.find('\n')));
}
BENCHMARK(BM_ChoosingPlayerSeason)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
