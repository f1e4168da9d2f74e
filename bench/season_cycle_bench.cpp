#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../tests/league/league_world.h"
#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loaded_event.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/league_ports.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "hero_world.h"
#include "resident_memory.h"

using core::GameDate;
using core::ScheduleManager;

namespace {

constexpr int kClub = 30;

class BenchLeagueClub : public DB::LeagueClubPort, public DB::GamerBioPort {
  public:
    std::optional<int> teamStateId() override { return kClub; }
    DB::KYNConferences teamConference() override { return DB::KYNConferences::west_europe; }
    bool isCurrentFameLevelOkToPromote() override { return true; }
    float iniciative() override { return 0; }
    float relativeIniciativeAttackChance() override { return 50; }
    bool hasStoryState() override { return false; }
    bool isLeaguesBlockUnlocked() override { return true; }
    void generateBioForGamer(int) override {}
};

class QuietClubMode : public club::GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

// The process's CPU time in seconds.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A fresh headless game: the 72-team world of season 0 with the club as team 30 (with the
// shipped heroes and tactics when asked), the clock on 20 January, the club game mode with its
// managers and the manager's controller.
struct BenchGame {
    ScheduleManager* clock = nullptr;
    core::GameMode_DataManager* data = nullptr;
    club::PlayerControllerCEO* controller = nullptr;

    bool start(bool heroes = false) {
        engine::Resets::resetAll();
        auto leagueClub = std::make_shared<BenchLeagueClub>();
        base::installPort<DB::LeagueClubPort>(leagueClub);
        base::installPort<DB::GamerBioPort>(leagueClub);
        core::CurrentGameType::set(core::GameType::CEO_MODE);
        engine::Runtime::get().setFixedDelta(0.25f);
        DB::DAO::createEmpty();
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
        clock = ScheduleManager::CreatePersistent();
        clock->startRoutine(clock->Init());
        engine::Runtime::get().frame();
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        engine::Random::seed(21);
        league_world::build(kClub);
        if (heroes && !bench_support::loadShippedHeroes()) return false;
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value = kClub;
        clock->setCurrentDate(GameDate(2018, 1, 20, 10));
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        object->addComponent<club::GameMode_CEOTimer>();
        auto* mode = object->addComponent<QuietClubMode>();
        mode->startRoutine(mode->Init(nullptr));
        data->LoadDBReferences();
        controller =
            engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
        controller->InitPlayer(1);
        // The club's sponsor, with its objective, signed for the season the first league start
        // begins.
        auto sponsor = std::make_shared<DB::CCeo_List_Sponsors>();
        sponsor->id = 1;
        sponsor->id_objective = 1;
        sponsor->seasson_money = 24000;
        DB::DAO::Ceo_List_Sponsors->save(sponsor, false);
        auto objective = std::make_shared<DB::CCeo_List_Sponsors_Objectives>();
        objective->id = 1;
        objective->min_pos = 1;
        objective->bonus_multiplier = 1.5f;
        DB::DAO::Ceo_List_Sponsors_Objectives->save(objective, false);
        signSponsor(1);
        return true;
    }

    // Stands in for the sponsor screens' continue.
    void signSponsor(int season) {
        club::GameMode_CEOTeam::Get()->SetMainSponsor(
            DB::DAO::Ceo_List_Sponsors->getByid(1),
            DB::DAO::Ceo_List_Sponsors_Objectives->getByid(1), season);
    }

    void next(ui::GUIType screen) {
        controller->ManageEvent(std::make_shared<club::CEOGUIClickNextEvent>(screen));
    }
    void stopTask() { controller->ManageEvent(std::make_shared<core::StopTaskEvent>()); }

    // League start, the season's matches, league end, pre-season screens and its days up to the
    // next season's start; the cinematic's and the league's flags set by hand.
    void playCycle() {
        using Special = club::GameMode_CEO::CEOPendingSpecialState;
        data->setSeasonActive(true);
        club::GameMode_CEO::setPendingSpecialState(Special::LeagueStart);
        stopTask();
        next(ui::GUIType::CEO_START_LEAGUE);
        league_world::playSeason(*clock);
        club::GameMode_CEO::setPendingSpecialState(Special::LeagueEnd);
        stopTask();
        next(ui::GUIType::CEO_END_LEAGUE);
        next(ui::GUIType::CEO_SPONSOR_RESULTS);
        next(ui::GUIType::CEO_START_PRESEASON);
        signSponsor(data->getCurrentSeason() + 1);
        next(ui::GUIType::CEO_SPONSORS);
        next(ui::GUIType::CEO_MOVEHOUSE);
        for (int day = 0; day < 20 && !data->isSeasonActive(); ++day) {
            clock->AddHoursHard(24, false);
            if (controller->CurrentStateName() != club::CEOState_IdleInterSeason::Name &&
                !data->isSeasonActive())
                stopTask();
        }
    }
};

void setUpRun() {
    engine::Log::setConsoleEnabled(false);
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / "vantaro_season_cycle_bench");
    vantaro::installPorts();
    vantaro::registerResets();
}

// The time-lapse's exit over a whole season: every match of the six leagues decided hour by
// hour, then the clock's jump.
void BM_SeasonTimeLapseExit(benchmark::State& state) {
    setUpRun();
    BenchGame game;
    for (auto _ : state) {
        state.PauseTiming();
        game.start();
        game.data->setSeasonActive(true);
        game.clock->setCurrentDate(GameDate(2018, 2, 1, 10));
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("ceo_current_season")->Value = 1;
        league::KYNTournamentGenerator::Instance().generateLeagues();
        float from = game.clock->GetTime();
        float to = from;
        for (const auto& match : *DB::DAO::kyn_league_match_data->fill())
            to = std::max(to, match->date + 2.0f / 24.0f);
        state.ResumeTiming();
        club::CEOState_SeasontimeLapse::playOutSeason(from, to);
    }
    state.counters["undecided"] =
        static_cast<double>(DB::DAO::kyn_league_match_data->fillByidTeamWinner(0).size());
    engine::Resets::resetAll();
}
BENCHMARK(BM_SeasonTimeLapseExit)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten season cycles of the 72-team world through the manager's flow states: seconds a season,
// and the resident memory added from the end of the first season to the end of the tenth.
void BM_TenHeadlessSeasonCycles(benchmark::State& state) {
    setUpRun();
    constexpr int kSeasons = 10;
    BenchGame game;
    double seconds = 0;
    double growth = 0;
    int seasons = 0;
    int fallbacks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.start();
        // The objective's fallback when the club has no main sponsor.
        int sink = engine::Log::addSink([&fallbacks](engine::LogLevel, const std::string& line) {
            if (line == "Active sponsor not found!!! Defaulting") ++fallbacks;
        });
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        double afterFirst = 0;
        for (int season = 1; season <= kSeasons; ++season) {
            game.playCycle();
            if (season == 1) afterFirst = bench::residentMegabytes();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        growth = bench::residentMegabytes() - afterFirst;
        seasons = game.data->getCurrentSeason();
        engine::Log::removeSink(sink);
    }
    state.counters["s_per_season"] = seconds / (static_cast<double>(state.iterations()) * kSeasons);
    state.counters["rss_growth_MB"] = growth;
    state.counters["peak_MB"] = static_cast<double>(peakMegabytes());
    state.counters["seasons"] = seasons;
    state.counters["sponsor_fallbacks"] =
        static_cast<double>(fallbacks) / static_cast<double>(state.iterations());
    engine::Resets::resetAll();
}
BENCHMARK(BM_TenHeadlessSeasonCycles)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

namespace {

// Seasons 1 to 40 through the manager's flow states (the auto-saves included): the CPU of
// season 40 against season 2, and the resident memory and saved text added between their ends.
// The auto-saves of seasons 2 and 40 are counted and one more is timed after each, so the share
// of a season that goes to saving the whole history shows beside the rest.
void BM_FortyHeadlessSeasonCycles(benchmark::State& state) {
    setUpRun();
    constexpr int kSeasons = 40;
    BenchGame game;
    std::vector<double> cpu(kSeasons + 1, 0);
    double rss2 = 0, rss40 = 0, saved2 = 0, saved40 = 0;
    double save2 = 0, save40 = 0;  // CPU of one auto-save
    int saves2 = 0, saves40 = 0;   // auto-saves in the season
    int seasons = 0;
    int autoSaves = 0;
    for (auto _ : state) {
        game.start();
        int sink = engine::Log::addSink([&autoSaves](engine::LogLevel, const std::string& line) {
            if (line == "TEST ---> AutoSave") ++autoSaves;
        });
        for (int season = 1; season <= kSeasons; ++season) {
            autoSaves = 0;
            double start = cpuSeconds();
            game.playCycle();
            cpu[static_cast<size_t>(season)] = cpuSeconds() - start;
            if (season == 2 || season == kSeasons) {
                state.PauseTiming();
                const int saves = autoSaves;
                double saveStart = cpuSeconds();
                DB::SaveGame::AutoSave();
                const double saveCpu = cpuSeconds() - saveStart;
                double saved = static_cast<double>(DB::DAO::getSaveGameData().size()) / 1e6;
                (season == 2 ? rss2 : rss40) = bench::residentMegabytes();
                (season == 2 ? saved2 : saved40) = saved;
                (season == 2 ? save2 : save40) = saveCpu;
                (season == 2 ? saves2 : saves40) = saves;
                state.ResumeTiming();
            }
        }
        seasons = game.data->getCurrentSeason();
        engine::Log::removeSink(sink);
    }
    auto mean = [&cpu](int from, int to) {
        double sum = 0;
        for (int season = from; season <= to; ++season)
            sum += cpu[static_cast<size_t>(season)];
        return sum / (to - from + 1);
    };
    const double saving2 = save2 * saves2, saving40 = save40 * saves40;
    state.counters["cpu_s2_ms"] = cpu[2] * 1e3;
    state.counters["cpu_s40_ms"] = cpu[kSeasons] * 1e3;
    state.counters["cpu_40_vs_2"] = cpu[kSeasons] / cpu[2];
    // Three seasons each side, steadier than one.
    state.counters["cpu_38to40_vs_2to4"] = mean(kSeasons - 2, kSeasons) / mean(2, 4);
    state.counters["autosaves_s40"] = saves40;
    state.counters["autosave_s2_ms"] = save2 * 1e3;
    state.counters["autosave_s40_ms"] = save40 * 1e3;
    state.counters["saving_share_s40"] = saving40 / cpu[kSeasons];
    state.counters["cpu_40_vs_2_without_saving"] = (cpu[kSeasons] - saving40) / (cpu[2] - saving2);
    state.counters["rss_s2_MB"] = rss2;
    state.counters["rss_growth_MB"] = rss40 - rss2;
    state.counters["saved_s2_MB"] = saved2;
    state.counters["saved_growth_MB"] = saved40 - saved2;
    state.counters["seasons"] = seasons;
    engine::Resets::resetAll();
}
BENCHMARK(BM_FortyHeadlessSeasonCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// Seasons 1 to 40 as above with the save-data manager gone, so no auto-save writes: the CPU of
// seasons 36 to 40 against seasons 2 to 6, the part of a season that the history's queries
// decide, steadier than one season against another.
void BM_FortyHeadlessSeasonCyclesWithoutSaving(benchmark::State& state) {
    setUpRun();
    constexpr int kSeasons = 40;
    BenchGame game;
    std::vector<double> cpu(kSeasons + 1, 0);
    int seasons = 0;
    for (auto _ : state) {
        game.start();
        DB::SaveDataManager::resetForTesting();
        DB::SaveDataManager::markShuttingDown();
        for (int season = 1; season <= kSeasons; ++season) {
            double start = cpuSeconds();
            game.playCycle();
            cpu[static_cast<size_t>(season)] = cpuSeconds() - start;
        }
        seasons = game.data->getCurrentSeason();
        DB::SaveDataManager::resetForTesting();
    }
    auto mean = [&cpu](int from, int to) {
        double sum = 0;
        for (int season = from; season <= to; ++season)
            sum += cpu[static_cast<size_t>(season)];
        return sum / (to - from + 1);
    };
    state.counters["cpu_s2to6_ms"] = mean(2, 6) * 1e3;
    state.counters["cpu_s36to40_ms"] = mean(kSeasons - 4, kSeasons) * 1e3;
    state.counters["cpu_36to40_vs_2to6"] = mean(kSeasons - 4, kSeasons) / mean(2, 6);
    state.counters["seasons"] = seasons;
    engine::Resets::resetAll();
}
BENCHMARK(BM_FortyHeadlessSeasonCyclesWithoutSaving)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// Rows of the hero-mastery table: all, those of gamers no longer in the world, and how many
// rows there are for each gamer and hero pair at most.
struct MasteryRows {
    size_t rows = 0;
    size_t ofGoneGamers = 0;
    size_t mostForAPair = 0;

    static MasteryRows count() {
        MasteryRows out;
        std::map<std::pair<int, int>, size_t> pairs;
        for (const auto& row : *DB::DAO::Ceo_Gamer_Domain->fill()) {
            ++out.rows;
            if (!DB::DAO::Gamer_Data_Ceo->getByid(row->id_gamer)) ++out.ofGoneGamers;
            out.mostForAPair = std::max(out.mostForAPair, ++pairs[{row->id_gamer, row->id_domain}]);
        }
        return out;
    }
};

// Ten season cycles as above in the world with heroes, so each of the club's matches sets the
// computer rival's hero mastery: the CPU of season 10 against season 2 and the mastery table
// after seasons 2 and 10.
void BM_TenHeroWorldSeasonCycles(benchmark::State& state) {
    setUpRun();
    constexpr int kSeasons = 10;
    BenchGame game;
    std::vector<double> cpu(kSeasons + 1, 0);
    MasteryRows at2, at10;
    // Error lines of the ten seasons; the first is shown as the run's label.
    int errors = 0;
    std::string firstError;
    int sink = engine::Log::addSink([&](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Error) return;
        if (errors++ == 0) firstError = line;
    });
    for (auto _ : state) {
        if (!game.start(true)) {
            engine::Log::removeSink(sink);
            state.SkipWithError("the shipped heroes or tactics are missing");
            return;
        }
        DB::SaveDataManager::resetForTesting();
        DB::SaveDataManager::markShuttingDown();
        for (int season = 1; season <= kSeasons; ++season) {
            double start = cpuSeconds();
            game.playCycle();
            cpu[static_cast<size_t>(season)] = cpuSeconds() - start;
            if (season == 2 || season == kSeasons) {
                state.PauseTiming();
                (season == 2 ? at2 : at10) = MasteryRows::count();
                state.ResumeTiming();
            }
        }
        DB::SaveDataManager::resetForTesting();
    }
    state.counters["cpu_s2_ms"] = cpu[2] * 1e3;
    state.counters["cpu_s10_ms"] = cpu[kSeasons] * 1e3;
    state.counters["cpu_10_vs_2"] = cpu[kSeasons] / cpu[2];
    state.counters["mastery_rows_s2"] = static_cast<double>(at2.rows);
    state.counters["mastery_rows_s10"] = static_cast<double>(at10.rows);
    state.counters["gone_gamer_rows_s10"] = static_cast<double>(at10.ofGoneGamers);
    state.counters["most_rows_for_a_pair"] = static_cast<double>(at10.mostForAPair);
    engine::Log::removeSink(sink);
    state.counters["error_lines"] = errors;
    if (errors > 0) state.SetLabel("first error: " + firstError);
    engine::Resets::resetAll();
}
BENCHMARK(BM_TenHeroWorldSeasonCycles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
