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
#include "data/league/teams.h"
#include "data/ports/league_port.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "match/kyn_match_ia_rival.h"
#include "match/kyn_match_simulator.h"
#include "match/match_ports.h"

using core::CurrentGameType;
using core::GameMode_EventManager;
using core::GameType;

namespace {

using namespace DB;

constexpr int kClubId = 9101;
constexpr int kRivalId = 9102;
// Both sides play the same tactic; with no club team in the port the club's draft recommends
// this tactic's heroes, which are also its gamers' favourites.
constexpr int kTacticId = 1;

// Equal training on both sides; the rival plans its lane commands as in a league match, unless
// the run takes them away, and the club's are planned the same way when the run says so.
class EvenPreparation : public match::MatchPreparationPort {
  public:
    EvenPreparation(bool rivalCommands, bool clubCommands)
        : rivalCommands_(rivalCommands), clubCommands_(clubCommands) {}
    int relativeStatBonus(bool) override { return 8; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return kTacticId; }
    void rivalInitRound(const match::MatchRoundResultPtr& round) override {
        if (rivalCommands_) match::KYNMatchIARival::Instance()->InitRound(round);
    }
    void rivalCalculeCommands() override {
        if (rivalCommands_) match::KYNMatchIARival::Instance()->CalculeCommands();
    }
    void planClubRound(const match::MatchRoundResultPtr& round) override {
        if (clubCommands_) match::KYNMatchIARival::Instance()->planClubRound(round);
    }
    void replanClubCommands() override {
        if (clubCommands_) match::KYNMatchIARival::Instance()->planClubCommands();
    }
    void checkClearRoundResults(match::MatchCEOResult&) override {}

  private:
    bool rivalCommands_;
    bool clubCommands_;
};

class EvenLeague : public LeaguePort {
  public:
    std::shared_ptr<Ckyn_team_data> GetRivalTeamData() override {
        return DAO::kyn_team_data->getByid(kRivalId);
    }
    int getCeoRivalIniciative() override { return 20; }
};

match::MatchSide emptySide(int teamId, int level) {
    match::MatchSide side;
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = teamId;
    team->calculated_avg = static_cast<float>(level);
    DAO::kyn_team_data->save(team, false);
    side.team = team;
    side.tactic = DAO::Ceo_Tactics_Qor->getByid(kTacticId);
    return side;
}

// Five starters at 70 in every skill, each on the first hero of his lane at mastery level 4.
match::MatchSide mirroredSide(int teamId) {
    match::MatchSide side = emptySide(teamId, 70);
    for (int position = 1; position <= 5; ++position) {
        auto gamer = std::make_shared<CGamer_Data_Ceo>();
        gamer->id = teamId * 10 + position;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 70;
        gamer->current_position = gamer->natural_position = position;
        DAO::Gamer_Data_Ceo->save(gamer, false);
        auto hero = CCeo_List_HeroesDAO::getHeroesByPosition(position)->front();
        CCeo_Gamer_DomainDAO::getDomain(gamer->id.get(), hero->id)->domain_exp_points =
            CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(4);
        side.gamers.push_back(gamer);
        side.picks.emplace_back(gamer->id.get(), hero);
    }
    return side;
}

// A team of five starters, one per position, rolled at `level` as the world generation rolls
// them; nobody holds any hero mastery yet.
match::MatchSide rolledSide(int teamId, int level) {
    match::MatchSide side = emptySide(teamId, level);
    addRolledStarters(side, teamId, level);
    return side;
}

// Both sides drafted by the computer: six bans, then the picks one by one. The club picks first
// in the game; here the first pick goes to each side in turn, so that neither holds the
// draft's edge over the 1,000 matches (both sides prize the same heroes of the tactic).
void draft(match::MatchSide& club, match::MatchSide& rival, bool clubFirst) {
    auto bans = match::KYNMatchSimulator::calculeBans(*DAO::Ceo_List_Heroes->fill());
    match::MatchSide& first = clubFirst ? club : rival;
    match::MatchSide& second = clubFirst ? rival : club;
    auto picks =
        match::KYNMatchSimulator::calculePicks(bans.remainingHeroes, first.gamers, second.gamers);
    first.picks.clear();
    second.picks.clear();
    for (size_t i = 0; i < picks.myHeroPicks.size(); ++i)
        first.picks.emplace_back(first.gamers[i]->id.get(), picks.myHeroPicks[i]);
    for (size_t i = 0; i < picks.rivalHeroPicks.size(); ++i)
        second.picks.emplace_back(second.gamers[i]->id.get(), picks.rivalHeroPicks[i]);
}

int heroSkillsHeld(const match::MatchSide& side) {
    int held = 0;
    for (const auto& pick : side.picks) {
        if (!pick.hero) continue;
        held += CCeo_Gamer_DomainDAO::IsFirstSkillUnlocked(pick.idGamer, pick.hero->id) ? 1 : 0;
        held += CCeo_Gamer_DomainDAO::IsSecondSkillUnlocked(pick.idGamer, pick.hero->id) ? 1 : 0;
    }
    return held;
}

enum EvenRun : int64_t {
    // Two identical sides with the same heroes and mastery, and no lane commands on either.
    kMirrored = 0,
    // A club and a rival both rolled at level 70 and drafted by the computer: the rival's
    // starters get their mastery for the match and plan lane commands; the club's hold none and
    // plan none (this run gives the club's side no planner).
    kAsPlayed = 1,
    // As kAsPlayed, and the club's starters get the same mastery set-up as the rival's.
    kClubMastered = 2,
    // As kClubMastered, and the rival plans no lane commands either.
    kNoRivalCommands = 3,
    // As kClubMastered, and the club's lanes are planned as the rival's are: a club played as
    // the computer plays it, against an even rival.
    kClubCommanded = 4,
    // As kClubCommanded with the club rolled at level 80: a clearly stronger club.
    kStrongerClub = 5,
};

bool rivalPlans(EvenRun run) {
    return run == kAsPlayed || run == kClubMastered || run == kClubCommanded ||
           run == kStrongerClub;
}

bool clubPlans(EvenRun run) {
    return run == kClubCommanded || run == kStrongerClub;
}

// 1,000 seeded league matches with equal training and the same tactic on both sides; the
// counters give each side's wins, the hero skills each side held per match and the turns a
// round took.
void BM_EvenComputerMatches(benchmark::State& state) {
    const auto run = static_cast<EvenRun>(state.range(0));
    engine::Log::setConsoleEnabled(false);
    engine::Runtime::reset();
    engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
    CurrentGameType::set(GameType::CEO_MODE);
    DAO::reset();
    DAO::createEmpty();
    DAO::loadDefaultEst();
    DAO::loadDinData(DAO::getDefaultDinData());
    vantaro::installPorts();
    base::installPort<match::MatchClubPort>(std::make_shared<BenchMatchClub>(kClubId, 50));
    base::installPort<match::MatchPreparationPort>(
        std::make_shared<EvenPreparation>(rivalPlans(run), clubPlans(run)));
    base::installPort<LeaguePort>(std::make_shared<EvenLeague>());
    engine::Random::seed(2024);
    const bool mirrored = run == kMirrored;
    match::MatchSide club =
        mirrored ? mirroredSide(kClubId) : rolledSide(kClubId, run == kStrongerClub ? 80 : 70);
    match::MatchSide rival = mirrored ? mirroredSide(kRivalId) : rolledSide(kRivalId, 70);
    auto* simulator = match::KYNMatchSimulator::Instance();

    constexpr int kMatches = 1000;
    int64_t clubWins = 0;
    int64_t rivalWins = 0;
    int64_t clubSkills = 0;
    int64_t rivalSkills = 0;
    int64_t rounds = 0;
    int64_t turns = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMatches; ++i) {
            if (!mirrored) {
                CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*rival.team, kTacticId);
                if (run != kAsPlayed)
                    CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*club.team, kTacticId);
                draft(club, rival, i % 2 == 0);
            }
            clubSkills += heroSkillsHeld(club);
            rivalSkills += heroSkillsHeld(rival);
            match::MatchCEOResult result = simulator->playMatch(club, rival, nullptr);
            int won = 0;
            for (const auto& round : result.rounds) {
                won += round->myTeamWin ? 1 : 0;
                turns += round->attackCounter;
            }
            rounds += static_cast<int64_t>(result.rounds.size());
            (won >= match::KYNMatchSimulator::normalMatchWinRounds ? clubWins : rivalWins) += 1;
        }
    }
    const auto played = static_cast<double>(kMatches) * static_cast<double>(state.iterations());
    state.counters["club_wins"] = static_cast<double>(clubWins);
    state.counters["rival_wins"] = static_cast<double>(rivalWins);
    state.counters["club_hero_skills"] = static_cast<double>(clubSkills) / played;
    state.counters["rival_hero_skills"] = static_cast<double>(rivalSkills) / played;
    state.counters["turns_per_round"] = static_cast<double>(turns) / static_cast<double>(rounds);

    vantaro::installPorts();
    engine::Runtime::reset();
    DAO::reset();
}
BENCHMARK(BM_EvenComputerMatches)
    ->ArgName("run")
    ->Arg(kMirrored)
    ->Arg(kAsPlayed)
    ->Arg(kClubMastered)
    ->Arg(kNoRivalCommands)
    ->Arg(kClubCommanded)
    ->Arg(kStrongerClub)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
