/*
 * Plays ten league seasons in a row without screens or the club game mode, and reports seconds per
 * season, peak memory and how many matches were decided. Two stub classes answer for the club
 * through installed ports, which are in place before the world is built. Each iteration rebuilds
 * the runtime, database and world with the benchmark timer paused, then moves the clock and
 * tournament generator through the seasons. The tables of the last iteration are read after the
 * loop, so they are cleared only at the very end.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "../tests/league/league_world.h"
#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "core/scene/scene_loaded_event.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/league_ports.h"
#include "data/ports/season_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "league/kyn_team_inscriber.h"

using core::CurrentGameType;
using core::GameDate;
using core::GameMode_EventManager;
using core::GameType;
using core::SceneLoadedEvent;
using core::ScheduleManager;

namespace {

// The club game mode as a headless season needs it: a team and the league period.
class BenchClub : public DB::LeagueClubPort, public DB::GamerBioPort {
  public:
    // The same id goes to league_world::build below, so change both together.
    std::optional<int> teamStateId() override { return 30; }
    DB::KYNConferences teamConference() override { return DB::KYNConferences::west_europe; }
    bool isCurrentFameLevelOkToPromote() override { return true; }
    float iniciative() override { return 0; }
    float relativeIniciativeAttackChance() override { return 50; }
    bool hasStoryState() override { return false; }
    bool isLeaguesBlockUnlocked() override { return true; }
    void generateBioForGamer(int) override {}
};

// The period is fixed, and the calls that would give the club experience, hype or money do
// nothing, so their work is not part of the measured season.
class BenchSeasonClub : public league::SeasonClubPort {
  public:
    league::CEOGamePeriod currentTimePeriod() override {
        return league::CEOGamePeriod::Period_League;
    }
    void setPendingSpecialState(league::CEOPendingSpecialState) override {}
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>&) override {}
    void addTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>&) override {}
    void hypePayPartido() override {}
    void sponsorPayWinPartido() override {}
    void resetLastGameVictoryBonus() override {}
    bool isSponsorObjectiveRelationshipMet() override { return false; }
};

// On Linux ru_maxrss is in kilobytes and is the high-water mark of the whole process, so
// benchmarks run earlier in the same process count too.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Ten seasons of the 72-team world played headless: generation, every match day with the
// club's match, the weekly rankings, the division changes and the pre-season.
void BM_TenSeasonsOfTheLeagueWorld(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    vantaro::installPorts();
    CurrentGameType::set(GameType::CEO_MODE);
    auto benchClub = std::make_shared<BenchClub>();
    base::installPort<DB::LeagueClubPort>(benchClub);
    base::installPort<DB::GamerBioPort>(benchClub);
    base::installPort<league::SeasonClubPort>(std::make_shared<BenchSeasonClub>());
    constexpr int kSeasons = 10;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime::reset();
        GameMode_EventManager::resetQuittingMark();
        DB::DAO::reset();
        DB::DAO::createEmpty();
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
        auto* clock = ScheduleManager::CreatePersistent();
        clock->startRoutine(clock->Init());
        // One frame is stepped between starting the clock's Init routine and sending the scene
        // event.
        engine::Runtime::get().frame();
        GameMode_EventManager::TriggerEvent(SceneLoadedEvent());
        // A fixed seed, set before the world is built, starts each iteration from the same random
        // sequence.
        engine::Random::seed(21);
        league_world::build(30);
        auto& generator = league::KYNTournamentGenerator::Instance();
        // Looked up after the database is rebuilt, since the row belongs to this iteration's
        // tables; the loop then changes it in place.
        auto seasonNumber =
            DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::ceo_current_season);
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        for (int season = 1; season <= kSeasons; ++season) {
            seasonNumber->Value = static_cast<float>(season);
            // Seasons start 40 days apart: season 1 at 40 days and 10 hours after the start date,
            // season 10 at 400 days and 10 hours.
            clock->setCurrentDate(GameDate::startDate().addDays(40.0 * season + 10.0 / 24));
            generator.generateLeagues();
            league_world::playSeason(*clock);
            generator.processWeekRankingExp();
            league::KYNTeamInscriber::changeTeamsDivision();
            generator.generatePreSeason();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // With 3 iterations the sum covers 30 seasons, hence the division by both counts.
    state.counters["s_per_season"] = seconds / (static_cast<double>(state.iterations()) * kSeasons);
    state.counters["peak_MB"] = static_cast<double>(peakMegabytes());
    // Every match of the ten seasons is decided: 10 x 6 x 132.
    constexpr size_t kMatches = kSeasons * 6 * 132;
    // A winner id of 0 marks an undecided match. The tables are emptied in each iteration, so this
    // counts the last one alone and is compared with 7920, not three times that.
    const size_t decided = DB::DAO::kyn_league_match_data->count() -
                           DB::DAO::kyn_league_match_data->fillByidTeamWinner(0).size();
    state.counters["decided"] = static_cast<double>(decided);
    // The loop is over by now, so this marks the result as failed and the clean-up below still
    // runs.
    if (decided != kMatches)
        state.SkipWithError(
            ("decided " + std::to_string(decided) + " matches, not " + std::to_string(kMatches))
                .c_str());
    vantaro::installPorts();
    DB::DAO::reset();
    engine::Runtime::reset();
}
BENCHMARK(BM_TenSeasonsOfTheLeagueWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
