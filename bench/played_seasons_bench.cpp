// Many seasons of a taken-over club played by presses, as scripts/ten_seasons plays them
// (matches auto-resolved, headless, seed 1): the memory the process holds after each season
// beside the size of the world's saved text, and the digest of the world at the end. Each of
// them takes minutes a season, so they run once and only when asked, e.g.
//   build/bench --benchmark_filter=BM_SeasonsMemory/40
// Every season's figures are printed as it ends, so a run cut short still tells how far it got.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/save/save_game.h"
#include "data/hub/dao.h"
#include "data/hub/tables.h"
#include "engine/audio/audio.h"
#include "play_through/harness/season_steps.h"
#include "play_through/harness/takeover_steps.h"
#include "played_once.h"
#include "resident_memory.h"

namespace {

constexpr uint32_t kSeed = 1;
constexpr const char* kTakeoverLastStep =
    "the house holds the chosen club's gamers, staff and sponsor";
constexpr const char* kSeasonReported = "the season's results are reported";

constexpr double kMegabyte = 1024.0 * 1024.0;

// The world's saved text, its game id (made from the wall clock) taken out.
std::string savedWorld() {
    std::string world = DB::DAO::getSaveGameData();
    const std::string id = DB::SaveGame::GameID();
    for (size_t at = id.empty() ? std::string::npos : world.find(id); at != std::string::npos;
         at = world.find(id, at))
        world.replace(at, id.size(), "<game id>");
    return world;
}

std::string digestOf(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// The rows of every table, saved or read-only, by table name.
std::map<std::string, size_t> tableRows() {
    std::map<std::string, size_t> rows;
    for (bool readOnly : {false, true}) {
        const DB::DAO::CDAOList list = DB::DAO::getDAOListByReadOnly(readOnly);
#define VANTARO_TABLE(name, group) \
    if (list.name) rows[#name] += list.name->size();
#include "data/hub/table_list.inc"
#undef VANTARO_TABLE
    }
    return rows;
}

// The live objects by name.
std::map<std::string, size_t> objectsByName() {
    std::map<std::string, size_t> objects;
    for (engine::GameObject* object : engine::Runtime::get().objectsInOrder())
        ++objects[object->name()];
    return objects;
}

// The sound sources playing a loop, by clip.
std::map<std::string, size_t> loopingSounds() {
    std::map<std::string, size_t> loops;
    for (engine::GameObject* object : engine::Runtime::get().objectsInOrder())
        if (auto* source = object->getComponent<engine::AudioSource>())
            if (source->loop && source->isPlaying())
                ++loops[source->clip ? source->clip->path() : "(no clip)"];
    return loops;
}

size_t countOf(const std::map<std::string, size_t>& counts) {
    size_t sum = 0;
    for (const auto& [name, count] : counts)
        sum += count;
    return sum;
}

// Counts by name from one season to the next: prints those that grew by more than `least`.
struct Grown {
    std::map<std::string, size_t> last;
    void print(const std::map<std::string, size_t>& now, const char* what, size_t least) {
        if (!last.empty())
            for (const auto& [name, count] : now) {
                const size_t before = last.count(name) ? last[name] : 0;
                if (count > before + least)
                    std::cout << "  " << what << " " << name << ": " << count << " (+"
                              << count - before << ")\n";
            }
        last = now;
    }
};

struct SeasonFigures {
    double residentMb = 0;
    double heapInUseMb = 0;
    double heapFreeMb = 0;
    size_t savedBytes = 0;
};

// The takeover and `seasons` seasons, with `atSeasonEnd` heard when each season's results are
// reported (the season's number).
std::vector<play_through::Step> seasonsWith(int seasons, std::function<void(int)> atSeasonEnd) {
    setenv("VANTARO_PLAY_SEASONS", std::to_string(seasons).c_str(), 1);
    std::vector<play_through::Step> steps;
    for (const play_through::Step& step : play_through::takeoverSteps()) {
        steps.push_back(step);
        if (step.name == kTakeoverLastStep) break;
    }
    int season = 0;
    const std::string reported = kSeasonReported;
    for (play_through::Step& step : play_through::theSeasonsFromItsLeague(seasons)) {
        const bool endsASeason =
            step.name.size() >= reported.size() &&
            step.name.compare(step.name.size() - reported.size(), reported.size(), reported) == 0;
        steps.push_back(std::move(step));
        if (!endsASeason) continue;
        const int number = ++season;
        steps.push_back({"season " + std::to_string(number) + " is measured",
                         [atSeasonEnd, number](play_through::PlayDriver&) {
                             atSeasonEnd(number);
                             return true;
                         },
                         play_through::always(), 1});
    }
    return steps;
}

bench::PlayedOnce playSeasons(int seasons, std::function<void(int)> atSeasonEnd) {
    bench::PlayOptions how;
    how.tolerated = [](const std::string&) { return true; };
    return bench::playOnce(seasonsWith(seasons, std::move(atSeasonEnd)), kSeed,
                           "vantaro_played_seasons_bench_" + std::to_string(getpid()), how);
}

void reportPlay(benchmark::State& state, const bench::PlayedOnce& played, int seasonsEnded,
                int seasons) {
    if (!played.started) state.SkipWithError("the game did not start");
    if (!played.outcome.failure.empty()) state.SkipWithError(played.outcome.failure.c_str());
    if (seasonsEnded < seasons) state.SkipWithError("not every season was played to its end");
}

// The resident memory after each season against the saved text: what grows with the world
// is expected to grow, what grows besides it is held by something else. The tables and the
// objects that grew are printed with each season, to tell which.
void BM_SeasonsMemory(benchmark::State& state) {
    const int seasons = static_cast<int>(state.range(0));
    std::map<int, SeasonFigures> figures;
    Grown rows, objects, loops;
    bench::PlayedOnce played;
    for (auto _ : state) {
        played = playSeasons(seasons, [&](int season) {
            SeasonFigures f;
            f.savedBytes = savedWorld().size();
            malloc_trim(0);
            const struct mallinfo2 heap = mallinfo2();
            f.residentMb = bench::residentMegabytes();
            f.heapInUseMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
            f.heapFreeMb = static_cast<double>(heap.fordblks) / kMegabyte;
            figures[season] = f;
            std::cout << "season " << season << ": resident " << f.residentMb << " MB, heap in use "
                      << f.heapInUseMb << " MB, heap free " << f.heapFreeMb << " MB, saved text "
                      << static_cast<double>(f.savedBytes) / kMegabyte << " MB, "
                      << engine::Runtime::get().objectCount() << " objects, "
                      << countOf(loopingSounds()) << " looping sounds\n";
            rows.print(tableRows(), "rows of", 20);
            objects.print(objectsByName(), "objects named", 5);
            loops.print(loopingSounds(), "looping sounds of", 0);
            std::cout.flush();
        });
        state.SetIterationTime(played.seconds);
    }
    reportPlay(state, played, static_cast<int>(figures.size()), seasons);
    for (int season : {2, 10, 40}) {
        if (!figures.count(season)) continue;
        const std::string at = "season_" + std::to_string(season) + "_";
        state.counters[at + "rss_mb"] = figures[season].residentMb;
        state.counters[at + "saved_mb"] =
            static_cast<double>(figures[season].savedBytes) / kMegabyte;
    }
    if (figures.count(2) && figures.count(seasons)) {
        const SeasonFigures& first = figures[2];
        const SeasonFigures& last = figures[seasons];
        const double rssGrowth = last.residentMb - first.residentMb;
        const double savedGrowth =
            (static_cast<double>(last.savedBytes) - static_cast<double>(first.savedBytes)) /
            kMegabyte;
        state.counters["rss_growth_mb"] = rssGrowth;
        state.counters["saved_growth_mb"] = savedGrowth;
        state.SetLabel(rssGrowth <= 2 * std::max(0.0, savedGrowth)
                           ? "within twice the saved text's growth"
                           : "grows past twice the saved text's growth");
    }
}
BENCHMARK(BM_SeasonsMemory)
    ->Arg(10)
    ->Arg(40)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

// The digest of the world after ten seasons of seed 1 (and after the first), for runs in
// separate processes to compare (each plays in a data root of its own): one seed plays one game.
void BM_TenSeasonsDigest(benchmark::State& state) {
    constexpr int kSeasons = 10;
    std::map<int, std::string> digests;
    bench::PlayedOnce played;
    for (auto _ : state) {
        played = playSeasons(kSeasons, [&](int season) {
            digests[season] = digestOf(savedWorld());
            std::cout << "season " << season << ": world digest " << digests[season] << "\n";
            std::cout.flush();
        });
        state.SetIterationTime(played.seconds);
    }
    reportPlay(state, played, static_cast<int>(digests.size()), kSeasons);
    const auto& records = play_through::seasonRecords();
    if (!records.empty()) state.counters["season_1_money"] = records.front().money;
    if (digests.count(kSeasons))
        state.SetLabel("first season " + digests[1] + ", tenth " + digests[kSeasons]);
}
BENCHMARK(BM_TenSeasonsDigest)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// The club's table over ten seasons of seed 1, its team kept at work by the driver (scouting,
// then training and initiative in turn, resting when tired, its upset members seen to): each
// season's division, place and wins are printed, and the seasons not ended last are counted.
void BM_TenSeasonsTable(benchmark::State& state) {
    constexpr int kSeasons = 10;
    int ended = 0;
    bench::PlayedOnce played;
    for (auto _ : state) {
        played = playSeasons(kSeasons, [&](int season) {
            ended = season;
            const play_through::SeasonRecord& r = play_through::seasonRecords().back();
            std::cout << "season " << season << ": " << r.division << ", place " << r.place
                      << " of " << r.teams << ", " << r.wins << " wins, " << r.defeats
                      << " defeats\n";
            std::cout.flush();
        });
        state.SetIterationTime(played.seconds);
    }
    reportPlay(state, played, ended, kSeasons);
    int notLast = 0;
    const auto& records = play_through::seasonRecords();
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string at = "season_" + std::to_string(i + 1) + "_";
        state.counters[at + "place"] = records[i].place;
        state.counters[at + "wins"] = records[i].wins;
        if (records[i].place < records[i].teams) ++notLast;
    }
    state.counters["seasons_not_last"] = notLast;
}
BENCHMARK(BM_TenSeasonsTable)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
