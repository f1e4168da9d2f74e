#pragma once

// A small match world: balance values, hero and tactic skill catalogs, two league teams of
// five gamers, scripted random draws, and stand-ins for the unbuilt club game mode and the
// match preparation parts.

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/season_club_port.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/club/experience.h"
#include "data/club/team_data.h"
#include "data/league/league_fixture.h"
#include "data/league/teams.h"
#include "league/kyn_tournament_generator.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_ports.h"
#include "support/stand_in.h"

// The club game mode's answers, and the after-match operations it was asked for, in order.
class MatchClubStandIn : public match::MatchClubPort {
  public:
    // The values from here on are set by a test and read at each call, so a change takes effect at
    // once, even after SetUp.
    int clubTeam = 1;
    float chance = 50;
    bool taskMatch = false;
    int training = 0;
    int scouting = 0;
    bool seesRivalTactic = false;
    bool clubMode = true;
    // The transparent comparison lets count() search with a string_view without building a string
    // first.
    std::set<std::string, std::less<>> completedMissions;
    std::set<std::string, std::less<>> unlockedBlocks;
    // The pointers are not owned: the test must keep each member alive for as long as it is listed
    // here.
    std::map<int, DB::ClubMember*> members;
    // MatchResultStandIn and SeasonBonusNoted hold references to this same list, so its order is
    // the order of calls across all three.
    std::vector<std::string> calls;
    // Stays -1 until a match id is set, which lets a test tell that no call came.
    int tournamentLastMatchId = -1;

    int teamId() override { return clubTeam; }
    // Looked up at each call, so a team added after SetUp is found too.
    DB::Ckyn_team_dataPtr kynTeam() override { return DB::DAO::kyn_team_data->getByid(clubTeam); }
    float relativeIniciativeAttackChance() override { return chance; }
    bool isTaskMatchInProgress() override { return taskMatch; }
    int trainingLevel() override { return training; }
    int scoutingLevel() override { return scouting; }
    bool canSeeRivalTactic() override { return seesRivalTactic; }
    bool isMissionCompleted(std::string_view mission) override {
        return completedMissions.count(mission) > 0;
    }
    bool isHistoryBlockUnlocked(std::string_view block) override {
        return unlockedBlocks.count(block) > 0;
    }
    void historyMatchWon() override { calls.push_back("historyMatchWon"); }
    bool hasClubGameMode() override { return clubMode; }
    void hypePayPartido() override { calls.push_back("hypePayPartido"); }
    void sponsorPayWinPartido() override { calls.push_back("sponsorPayWinPartido"); }
    void updateMembersRelationAfterMatch() override {
        calls.push_back("updateMembersRelationAfterMatch");
    }
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) override {
        // A missing row is noted as "none" and not dropped, so a test can see that the call came
        // without a row.
        calls.push_back("addCEOExperience " + (row ? row->id.str() : std::string("none")));
    }
    // An index with no entry gives null, as for an empty place in the club.
    DB::ClubMember* teamMemberByIndex(int index) override {
        auto it = members.find(index);
        return it == members.end() ? nullptr : it->second;
    }
    void setTournamentLastMatchId(int matchId) override { tournamentLastMatchId = matchId; }
};

// The season's club: as in the game, and the reset of the last match-win bonus also noted in the
// club's calls.
class SeasonBonusNoted : public club::SeasonClub {
  public:
    // Keeps a reference, so the list must outlive this object.
    explicit SeasonBonusNoted(std::vector<std::string>& calls) : calls_(calls) {}
    void resetLastGameVictoryBonus() override {
        // Noted first, then passed on: the bonus is really reset and the club's state changes as
        // in the game.
        calls_.push_back("resetLastGameVictoryBonus");
        club::SeasonClub::resetLastGameVictoryBonus();
    }

  private:
    std::vector<std::string>& calls_;
};

// The booking of the club's result: records the calls; the score and winner are written as
// the league organisation writes them, and the fixture's end is the league's own.
class MatchResultStandIn : public match::MatchResultPort {
  public:
    explicit MatchResultStandIn(std::vector<std::string>& log) : calls(log) {}
    std::vector<std::string>& calls;
    int clubTeam = 1;

    // The call is noted even when the result has no match; only the score is skipped then.
    void saveMyMatchResult(const match::MatchCEOResult& result) override {
        calls.push_back("saveMyMatchResult");
        if (!result.match) return;
        int won = 0, lost = 0;
        for (const auto& round : result.rounds)
            (round->myTeamWin ? won : lost) += 1;
        // The club can be either team of the fixture, so its won rounds go to the side it plays
        // on. With the club as idTeam2 and rounds won, lost, won, the score is 1 to 2 and the club
        // is the winner.
        bool first = result.match->idTeam1 == clubTeam;
        result.match->scoreTeam1 = first ? won : lost;
        result.match->scoreTeam2 = first ? lost : won;
        int other = first ? result.match->idTeam2 : result.match->idTeam1;
        // The club needs strictly more rounds than the other team; equal counts, no rounds at all
        // included, give the match to the other.
        result.match->idTeamWinner = won > lost ? clubTeam : other;
    }
    void saveGamerMatchResults(const match::MatchCEOResult&) override {
        calls.push_back("saveGamerMatchResults");
    }
    void generateMailsAndNewsAfterMatch(const match::MatchCEOResult&) override {
        calls.push_back("generateMailsAndNewsAfterMatch");
    }
    void updateStatusAfterMyMatch(const match::MatchCEOResult&) override {
        calls.push_back("updateStatusAfterMyMatch");
    }
    // Not noted in the calls: the real generator closes the fixture, so the league tables change.
    void processEndMatch(const DB::Ckyn_league_match_dataPtr& fixture) override {
        league::KYNTournamentGenerator::Instance().processEndMatch(fixture);
    }
};

// Counts the requests and plans nothing, so lane commands stay as the test or the code under test
// left them.
class PreparationStandIn : public match::MatchPreparationPort {
  public:
    int tacticId = 0;
    int replans = 0;
    int roundChecks = 0;
    int clubRoundPlans = 0;
    int clubReplans = 0;
    // Zero bonuses keep the totals equal to what the test's own heroes and gamers give.
    int relativeStatBonus(bool) override { return 0; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return tacticId; }
    void rivalInitRound(const match::MatchRoundResultPtr&) override {}
    void rivalCalculeCommands() override { ++replans; }
    void planClubRound(const match::MatchRoundResultPtr&) override { ++clubRoundPlans; }
    void replanClubCommands() override { ++clubReplans; }
    // Counts the check and leaves the result untouched.
    void checkClearRoundResults(match::MatchCEOResult&) override { ++roundChecks; }
};

// A seeded source that also records the integer ranges asked of it.
class RangeRecorder : public engine::SeededRandomSource {
  public:
    explicit RangeRecorder(uint32_t seed) : engine::SeededRandomSource(seed) {}
    std::vector<std::pair<int, int>> intRanges;
    // The range is noted and the draw left to the seeded source, so recording does not change the
    // sequence a seed gives.
    int range(int minInclusive, int maxExclusive) override {
        intRanges.emplace_back(minInclusive, maxExclusive);
        return engine::SeededRandomSource::range(minInclusive, maxExclusive);
    }
    // Overriding one overload hides the other for calls made through this type, so the float one
    // is passed on as well. Its ranges are not recorded.
    float range(float minInclusive, float maxInclusive) override {
        return engine::SeededRandomSource::range(minInclusive, maxInclusive);
    }
    // Both bounds must match exactly, and the upper one is exclusive: a draw from 0 to 4 is asked
    // as (0, 5).
    bool asked(int minInclusive, int maxExclusive) const {
        return std::find(intRanges.begin(), intRanges.end(),
                         std::make_pair(minInclusive, maxExclusive)) != intRanges.end();
    }
};

class MatchTest : public LeagueTest {
  protected:
    using Balance = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        LeagueTest::SetUp();
        core::CurrentGameType::set(core::GameType::CEO_MATCH);
        matchClub = std::make_shared<MatchClubStandIn>();
        preparation = std::make_shared<PreparationStandIn>();
        matchResult = std::make_shared<MatchResultStandIn>(matchClub->calls);
        standIn<match::MatchClubPort>(matchClub);
        standIn<match::MatchResultPort>(matchResult);
        standIn<match::MatchPreparationPort>(preparation);
        standIn<league::SeasonClubPort>(std::make_shared<SeasonBonusNoted>(matchClub->calls));
        setBalance({});
        // Mastery starts at level 0: 100 experience for the first level, 100 per level on.
        loadTables(
            tableSection("Ceo_GameBalance", {"id", "value"},
                         {{"gb_hero_exp_req_base", "100"}, {"gb_hero_exp_req_multiplier", "1"}}));
        // The match data is static and would outlive a test, so it is cleared before each one and
        // again in TearDown.
        match::KYNMatchSimulator::matchData = nullptr;
        simulator = match::KYNMatchSimulator::Instance();
        stats = match::KYNMatchStatsManager::Instance();
    }

    void TearDown() override {
        match::KYNMatchSimulator::matchData = nullptr;
        LeagueTest::TearDown();
    }

    // The match balance: even defaults (exponent 1, chance 10 to 90, damage 5 to 15, towers
    // of at most 5, nexus base 10, dragon every 4 turns) with the given keys replaced.
    static void setBalance(const Balance& changes) {
        // Each call starts again from these defaults, so keys given in an earlier call are lost
        // unless they are repeated.
        Balance values{{"gb_Starts_Bonus_Heroe", "5"},
                       {"gb_Match_Skills_expo", "1"},
                       {"gb_Match_Chance_min", "10"},
                       {"gb_Match_Chance_max", "90"},
                       {"gb_Match_Damage_Min", "5"},
                       {"gb_Match_Damage_Max", "15"},
                       {"gb_Match_Towers_Life_Max", "5"},
                       {"gb_Match_Nexus_Life", "10"},
                       {"gb_Match_Damage_Nexus_Life", "100"},
                       {"gb_Match_round_dragon_wait", "4"},
                       {"gb_Match_attack_target_line", "70"},
                       {"gb_Match_dragon_buff_duration", "2"},
                       {"gb_Match_dragon_buff_multiplier", "1.5"},
                       {"gb_ia_recalcule_chance", "20"}};
        for (const auto& [key, value] : changes) {
            bool replaced = false;
            // The comma makes both assignments depend on the if. A key that is not among the
            // defaults is appended after the loop.
            for (auto& entry : values)
                if (entry.first == key) entry.second = value, replaced = true;
            if (!replaced) values.emplace_back(key, value);
        }
        std::vector<std::vector<std::string>> rows;
        for (const auto& [key, value] : values)
            rows.push_back({key, value});
        // Old rows go first, otherwise a key set by an earlier call and absent now would still be
        // there.
        DB::DAO::Ceo_GameBalance_Match->clear();
        loadTables(tableSection("Ceo_GameBalance_Match", {"id", "value"}, rows));
    }

    // Loads a table text, read-only tables included.
    static void loadTables(const std::string& text) {
        DB::DAO::Load(DB::DAO::getDAOFromData(text));
    }

    static void heroSkill(match::HeroSkillType type, float chance, float amount = 0) {
        auto row = std::make_shared<DB::CCeo_List_Hero_Skills>();
        // The row's id is the number of the skill type, so each type has its own row.
        row->id = static_cast<int>(type);
        row->chance = chance;
        row->amount = amount;
        DB::DAO::Ceo_List_Hero_Skills->save(row, false);
    }

    static void tacticSkill(match::TacticSkillType type, float amount) {
        auto row = std::make_shared<DB::CCeo_List_Tacticals_Skills>();
        row->id = static_cast<int>(type);
        row->amount = amount;
        DB::DAO::Ceo_List_Tacticals_Skills->save(row, false);
    }

    static DB::CCeo_Tactics_QorPtr tactic(int id, match::TacticSkillType first,
                                          match::TacticSkillType second) {
        auto row = std::make_shared<DB::CCeo_Tactics_Qor>();
        row->id = id;
        row->visible = 1;
        // These are the numbers tacticSkill() uses as row ids, which ties a tactic to the amounts
        // set there.
        row->tactic_1_id = static_cast<int>(first);
        row->tactic_2_id = static_cast<int>(second);
        DB::DAO::Ceo_Tactics_Qor->save(row, false);
        return row;
    }

    // A hero of one lane (1 Top .. 5 Bot_Support) with equal stats.
    static DB::CCeo_List_HeroesPtr hero(int id, int position, float stat = 10) {
        auto row = std::make_shared<DB::CCeo_List_Heroes>();
        row->id = id;
        row->attack = row->defense = row->nexus_attack = row->nexus_defense = stat;
        // A position outside 1 to 5 sets no flag, which suits a caller that wants to set the lanes
        // itself.
        row->Top = position == 1;
        row->Mid = position == 2;
        row->Bot_Carry = position == 3;
        row->Jungler = position == 4;
        row->Bot_Support = position == 5;
        DB::DAO::Ceo_List_Heroes->save(row, false);
        return row;
    }

    // Team `team` with gamers team*10+1 .. team*10+5 at positions 1..5 (those listed in
    // `positions`), each with all skills at `skill` and his own hero.
    match::MatchSide side(int team, int skill = 50, std::vector<int> positions = {1, 2, 3, 4, 5}) {
        match::MatchSide s;
        s.team = DB::DAO::kyn_team_data->getByid(team);
        // A team already in the table is reused, so side() can follow nextMatch() or be called
        // again for the same team.
        if (!s.team) s.team = addTeam(team);
        for (int position : positions) {
            // Team 3 at position 2 gives id 32. The hero below takes the same id, so a pick pairs
            // two equal numbers.
            int id = team * 10 + position;
            addGamer(id, team, skill, position, position);
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(id);
            s.gamers.push_back(gamer);
            // The hero is also saved in the hero table. A test that needs its own catalog has to
            // clear that table after building its sides.
            s.picks.emplace_back(id, hero(id, position));
        }
        return s;
    }

    // A gamer total of a lane position with the given hero values and skills.
    static match::MatchGamerTotalAttributesPtr fighter(
        DB::CEOPosition position, float attack = 50, float defense = 50,
        std::initializer_list<match::HeroSkillType> skills = {}) {
        auto g = std::make_shared<match::MatchGamerTotalAttributes>(position);
        // Hero and core values start equal, so a test that needs them to differ sets one of them
        // afterwards.
        g->HeroAttack = g->CoreAttack = attack;
        g->HeroDefense = g->CoreDefense = defense;
        for (auto skill : skills)
            g->heroSkills.emplace_back(skill, 1);
        return g;
    }

    // A set-up round of the club (team 1) against team 2.
    match::MatchRoundResultPtr round(int clubSkill = 50, int rivalSkill = 50) {
        // Both sides stay in the fixture, so a test can reach the gamers and picks behind the
        // round it gets back.
        clubSide = side(1, clubSkill);
        rivalSide = side(2, rivalSkill);
        return simulator->setUpRound(clubSide, rivalSide, nullptr);
    }

    // The club (team 1, the first club row) with its next league match against `rival`, in
    // league 7 of that division.
    DB::Ckyn_league_match_dataPtr nextMatch(int rival = 2,
                                            const std::string& division = "LeagueGold",
                                            float date = 10) {
        // Rows are added only where missing, so the helper can be called several times in a test.
        if (!DB::DAO::Ceo_Team_Data->getByid(1)) {
            auto clubRow = std::make_shared<DB::CCeo_Team_Data>();
            clubRow->id = 1;
            DB::DAO::Ceo_Team_Data->save(clubRow, false);
        }
        club->teamId = 1;
        // The division applies just to teams and a league created here; those already in the
        // tables keep their own. Each call still adds a new match.
        for (int team : {1, rival})
            if (!DB::DAO::kyn_team_data->getByid(team)) addTeam(team, division);
        if (!DB::DAO::kyn_league_data->getByid(7)) addLeague(7, division);
        return addMatch(7, 1, rival, date);
    }

    // Values are queued from left to right, so list them in the order in which the code under test
    // draws.
    void pushInts(std::initializer_list<int> values) {
        for (int v : values)
            random->pushInt(v);
    }
    void pushFloats(std::initializer_list<float> values) {
        for (float v : values)
            random->pushFloat(v);
    }

    // The same objects that are installed under the ports, so a value changed here is what the
    // code under test sees.
    std::shared_ptr<MatchClubStandIn> matchClub;
    std::shared_ptr<PreparationStandIn> preparation;
    std::shared_ptr<MatchResultStandIn> matchResult;
    // Singletons fetched in SetUp and not owned by the fixture.
    match::KYNMatchSimulator* simulator = nullptr;
    match::KYNMatchStatsManager* stats = nullptr;
    match::MatchSide clubSide;
    match::MatchSide rivalSide;
};
