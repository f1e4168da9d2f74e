/*
 * Times whole league matches between two computer-drafted teams, without the game's screens. The
 * setup loads the default tables, installs the game's ports and puts the bench's own over three of
 * them, then rolls both teams, drafts their heroes and saves a fixture. The timed loop gives the
 * simulator new match data and plays the same two sides again. Tables, ports, the random generator
 * and the simulator's match data are all global, so the order of the setup matters and the end of
 * the benchmark puts the shared state back.
 */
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
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "data/ports/league_port.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_ia_rival.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"

using core::CurrentGameType;
using core::GameMode_EventManager;
using core::GameType;

namespace {

using namespace DB;

// Two of the shipped initial teams, at their shipped levels.
constexpr int kClubId = 2;
constexpr int kRivalId = 3;
constexpr int kClubTactic = 1;
constexpr int kRivalTactic = 2;

// The rival trains less and plans its lane commands with the computer's rules.
class LeaguePreparation : public match::MatchPreparationPort {
  public:
    int relativeStatBonus(bool rival) override { return rival ? 7 : 9; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return kRivalTactic; }
    void rivalInitRound(const match::MatchRoundResultPtr& round) override {
        match::KYNMatchIARival::Instance()->InitRound(round);
    }
    void rivalCalculeCommands() override { match::KYNMatchIARival::Instance()->CalculeCommands(); }
    void checkClearRoundResults(match::MatchCEOResult&) override {}
};

// Answers for the rival out of the team table. The lookup happens at the call, so this port can be
// installed before shippedTeam has saved the rival's record.
class OneMatchLeague : public LeaguePort {
  public:
    std::shared_ptr<Ckyn_team_data> GetRivalTeamData() override {
        return DAO::kyn_team_data->getByid(kRivalId);
    }
    int getCeoRivalIniciative() override { return 20; }
};

// The shipped team's five starters rolled at its level, as the world generation rolls them.
match::MatchSide shippedTeam(int teamId, int tacticId) {
    auto init = DAO::Ceo_List_Init_Teams_Data->getByid(teamId);
    // A team with no row among the initial teams gets level 60. The one level serves both as the
    // team's average and as the level its starters are rolled at.
    int level = init ? init->team_level : 60;
    match::MatchSide side;
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = teamId;
    team->calculated_avg = static_cast<float>(level);
    // Saved under its id so that lookups by id, such as GetRivalTeamData, find this same team.
    DAO::kyn_team_data->save(team, false);
    side.team = team;
    side.tactic = DAO::Ceo_Tactics_Qor->getByid(tacticId);
    addRolledStarters(side, teamId, level);
    // Runs for the club as well as the rival, each with its own tactic.
    CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*team, tacticId);
    return side;
}

// Six bans and the picks, as the computer drafts them for both sides.
void draft(match::MatchSide& club, match::MatchSide& rival) {
    // The bans come first because the picks are made from the heroes they leave.
    auto bans = match::KYNMatchSimulator::calculeBans(*DAO::Ceo_List_Heroes->fill());
    auto picks =
        match::KYNMatchSimulator::calculePicks(bans.remainingHeroes, club.gamers, rival.gamers);
    // Pick i belongs to gamer i, so the picks must keep the order of the gamers and not outnumber
    // them.
    for (size_t i = 0; i < picks.myHeroPicks.size(); ++i)
        club.picks.emplace_back(club.gamers[i]->id.get(), picks.myHeroPicks[i]);
    for (size_t i = 0; i < picks.rivalHeroPicks.size(); ++i)
        rival.picks.emplace_back(rival.gamers[i]->id.get(), picks.rivalHeroPicks[i]);
}

// One league match of two shipped teams, simulated turn by turn on the shipped balance, heroes
// and tactics, with its lane analysis counted and the rival replanning its lane commands; each
// iteration plays the next match of one seeded sequence.
void BM_OneSimulatedLeagueMatch(benchmark::State& state) {
    // Keeps console output from adding to the measured time.
    engine::Log::setConsoleEnabled(false);
    engine::Runtime::reset();
    engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
    CurrentGameType::set(GameType::CEO_MODE);
    DAO::reset();
    // The tables are created and filled before anything below reads them: shippedTeam needs the
    // initial teams and tactics, and draft needs the heroes.
    DAO::createEmpty();
    DAO::loadDefaultEst();
    DAO::loadDinData(DAO::getDefaultDinData());
    // The game's ports go in first, so that the three installed next take the place of its own.
    vantaro::installPorts();
    base::installPort<match::MatchClubPort>(std::make_shared<BenchMatchClub>(kClubId, 55));
    base::installPort<match::MatchPreparationPort>(std::make_shared<LeaguePreparation>());
    base::installPort<LeaguePort>(std::make_shared<OneMatchLeague>());
    // Seeded before the first roll, so starters, draft and matches all draw from one repeatable
    // sequence. Moving a random draw above or below this line changes every figure after it.
    engine::Random::seed(2024);
    match::MatchSide club = shippedTeam(kClubId, kClubTactic);
    match::MatchSide rival = shippedTeam(kRivalId, kRivalTactic);
    draft(club, rival);
    auto fixture = std::make_shared<Ckyn_league_match_data>();
    fixture->id = 1;
    fixture->idTeam1 = kClubId;
    fixture->idTeam2 = kRivalId;
    DAO::kyn_league_match_data->save(fixture, false);
    auto* simulator = match::KYNMatchSimulator::Instance();

    int64_t rounds = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        // The match data is static on the simulator, so each iteration replaces it and no match
        // starts from the last one's. The fixture itself is shared by all of them.
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        match::MatchCEOResult result = simulator->playMatch(club, rival, nullptr);
        rounds += static_cast<int64_t>(result.rounds.size());
        // Turns are summed over the rounds of every match, from each round's own counter.
        for (const auto& round : result.rounds)
            turns += round->attackCounter;
        benchmark::DoNotOptimize(result);
    }
    // The counters are averages per match: two matches of 2 and 3 rounds give 2.5 rounds per
    // match.
    const auto played = static_cast<double>(state.iterations());
    state.counters["rounds_per_match"] = static_cast<double>(rounds) / played;
    state.counters["turns_per_match"] = static_cast<double>(turns) / played;

    // Lets go of the last match's data, which the static pointer would otherwise keep alive after
    // the benchmark.
    match::KYNMatchSimulator::matchData = nullptr;
    // Puts the game's own ports back over the bench's.
    vantaro::installPorts();
    engine::Runtime::reset();
    DAO::reset();
}
BENCHMARK(BM_OneSimulatedLeagueMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
