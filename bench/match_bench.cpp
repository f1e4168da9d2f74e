#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "bench_match_club.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "data/league/league_ports.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "data/ports/league_port.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"

using core::CurrentGameType;
using core::GameMode_EventManager;
using core::GameType;

namespace {

using namespace DB;

// Fixed answers about the player's club. The team id 9001 has to stay equal to the one the
// benchmark gives to its first side and to BenchMatchClub, so that the three speak of the same
// team.
class BenchLeagueClub : public LeagueClubPort {
  public:
    std::optional<int> teamStateId() override { return 9001; }
    DB::KYNConferences teamConference() override { return DB::KYNConferences::west_europe; }
    bool isCurrentFameLevelOkToPromote() override { return false; }
    float iniciative() override { return 20; }
    float relativeIniciativeAttackChance() override { return 55; }
    bool hasStoryState() override { return false; }
    bool isLeaguesBlockUnlocked() override { return true; }
};

// The next rival's prepared initiative, as a fixed number.
class BenchLeague : public LeaguePort {
  public:
    std::shared_ptr<Ckyn_team_data> GetRivalTeamData() override { return nullptr; }
    int getCeoRivalIniciative() override { return 18; }
};

// A team of five gamers, one per position, each on a shipped hero of his lane (the `pick`-th)
// and mastering it at level 4, so both hero skills are in play.
match::MatchSide benchSide(int teamId, int skill, size_t pick, int tacticId) {
    match::MatchSide side;
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = teamId;
    DAO::kyn_team_data->save(team, false);
    side.team = team;
    side.tactic = DAO::Ceo_Tactics_Qor->getByid(tacticId);
    for (int position = 1; position <= 5; ++position) {
        auto gamer = std::make_shared<CGamer_Data_Ceo>();
        // Team 9001 gets gamers 90011 to 90015 and team 9002 gets 90021 to 90025, so the two sides
        // never overwrite each other's rows.
        gamer->id = teamId * 10 + position;
        // The four skills are equal and rise with the position: a base of 60 gives 61 at position
        // 1 and 65 at position 5.
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 =
            static_cast<float>(skill + position);
        gamer->current_position = gamer->natural_position = position;
        DAO::Gamer_Data_Ceo->save(gamer, false);
        auto heroes = CCeo_List_HeroesDAO::getHeroesByPosition(position);
        // The remainder wraps a pick past the end of the lane's list: pick 1 in a lane with a
        // single hero gives hero 0. Each position needs at least one hero, or the remainder would
        // divide by zero.
        auto hero = (*heroes)[pick % heroes->size()];
        // Mastery is held as experience points, so the level is set by storing the total that
        // level 4 requires.
        CCeo_Gamer_DomainDAO::getDomain(gamer->id.get(), hero->id)->domain_exp_points =
            CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(4);
        side.gamers.push_back(gamer);
        side.picks.emplace_back(gamer->id.get(), hero);
    }
    return side;
}

// 10,000 league matches played turn by turn on the shipped balance, heroes and tactics.
void BM_TenThousandFullMatches(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    // The runtime is emptied before the event manager's object is created; the other way round the
    // reset would act on the new object too.
    engine::Runtime::reset();
    engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
    CurrentGameType::set(GameType::CEO_MATCH);
    DAO::reset();
    DAO::createEmpty();
    DAO::loadDefaultEst();
    DAO::loadDinData(DAO::getDefaultDinData());
    base::installPort<match::MatchClubPort>(std::make_shared<BenchMatchClub>(9001, 55));
    base::installPort<match::MatchPreparationPort>(std::make_shared<BenchPreparation>());
    base::installPort<LeagueClubPort>(std::make_shared<BenchLeagueClub>());
    base::installPort<LeaguePort>(std::make_shared<BenchLeague>());
    // A fixed seed, set before the sides are built and the matches played, keeps the random draws
    // the same from run to run.
    engine::Random::seed(2024);
    match::MatchSide club = benchSide(9001, 60, 0, 1);
    match::MatchSide rival = benchSide(9002, 58, 1, 2);
    auto* simulator = match::KYNMatchSimulator::Instance();

    constexpr int kMatches = 10000;
    int64_t rounds = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMatches; ++i) {
            match::MatchCEOResult result = simulator->playMatch(club, rival, nullptr);
            rounds += static_cast<int64_t>(result.rounds.size());
            for (const auto& round : result.rounds)
                turns += round->attackCounter;
        }
    }
    // A rate counter is divided by the measured time: 10,000 matches in 4 seconds show as 2,500.
    state.counters["matches_per_second"] =
        benchmark::Counter(static_cast<double>(kMatches) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["turns_per_match"] =
        static_cast<double>(turns) /
        (static_cast<double>(kMatches) * static_cast<double>(state.iterations()));
    state.counters["rounds_per_match"] =
        static_cast<double>(rounds) /
        (static_cast<double>(kMatches) * static_cast<double>(state.iterations()));

    vantaro::installPorts();
    engine::Runtime::reset();
    DAO::reset();
}
// One iteration is enough, since it already plays 10,000 matches.
BENCHMARK(BM_TenThousandFullMatches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
