#pragma once

// A small match world: balance values, hero and tactic skill catalogs, two league teams of
// five gamers, scripted random draws, and stand-ins for the unbuilt club game mode and the
// match preparation parts.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/league/league_fixture.h"
#include "data/league/teams.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_match_stats_manager.h"
#include "match/match_events.h"
#include "match/match_ports.h"

class MatchClubStandIn : public MatchClubPort {
  public:
    int clubTeam = 1;
    float chance = 50;
    bool taskMatch = false;
    int teamId() override { return clubTeam; }
    DB::Ckyn_team_dataPtr kynTeam() override { return DB::DAO::kyn_team_data->getByid(clubTeam); }
    float relativeIniciativeAttackChance() override { return chance; }
    bool isTaskMatchInProgress() override { return taskMatch; }
};

class PreparationStandIn : public MatchPreparationPort {
  public:
    int tacticId = 0;
    int replans = 0;
    int roundChecks = 0;
    int relativeStatBonus(bool) override { return 0; }
    int unlockedStatBonus(bool) override { return 0; }
    int rivalTacticId() override { return tacticId; }
    void rivalInitRound(MatchRoundResult&) override {}
    void rivalCalculeCommands() override { ++replans; }
    void checkClearRoundResults(MatchCEOResult&) override { ++roundChecks; }
};

class MatchTest : public LeagueTest {
  protected:
    using Balance = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        LeagueTest::SetUp();
        CurrentGameType::set(GameType::CEO_MATCH);
        matchClub = std::make_shared<MatchClubStandIn>();
        preparation = std::make_shared<PreparationStandIn>();
        match_ports::installClub(matchClub);
        match_ports::installPreparation(preparation);
        setBalance({});
        // Mastery starts at level 0: 100 experience for the first level, 100 per level on.
        loadTables(
            tableSection("Ceo_GameBalance", {"id", "value"},
                         {{"gb_hero_exp_req_base", "100"}, {"gb_hero_exp_req_multiplier", "1"}}));
        KYNMatchSimulator::matchData = nullptr;
        simulator = KYNMatchSimulator::Instance();
        stats = KYNMatchStatsManager::Instance();
    }

    void TearDown() override {
        KYNMatchSimulator::matchData = nullptr;
        match_ports::installClub(nullptr);
        match_ports::installPreparation(nullptr);
        LeagueTest::TearDown();
    }

    // The match balance: even defaults (exponent 1, chance 10 to 90, damage 5 to 15, towers
    // of at most 5, nexus base 10, dragon every 4 turns) with the given keys replaced.
    static void setBalance(const Balance& changes) {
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
            for (auto& entry : values)
                if (entry.first == key) entry.second = value, replaced = true;
            if (!replaced) values.emplace_back(key, value);
        }
        std::vector<std::vector<std::string>> rows;
        for (const auto& [key, value] : values)
            rows.push_back({key, value});
        DB::DAO::Ceo_GameBalance_Match->clear();
        loadTables(tableSection("Ceo_GameBalance_Match", {"id", "value"}, rows));
    }

    // Loads a table text, read-only tables included.
    static void loadTables(const std::string& text) {
        DB::DAO::Load(DB::DAO::getDAOFromData(text));
    }

    static void heroSkill(HeroSkillType type, float chance, float amount = 0) {
        auto row = std::make_shared<DB::CCeo_List_Hero_Skills>();
        row->id = static_cast<int>(type);
        row->chance = chance;
        row->amount = amount;
        DB::DAO::Ceo_List_Hero_Skills->save(row, false);
    }

    static void tacticSkill(TacticSkillType type, float amount) {
        auto row = std::make_shared<DB::CCeo_List_Tacticals_Skills>();
        row->id = static_cast<int>(type);
        row->amount = amount;
        DB::DAO::Ceo_List_Tacticals_Skills->save(row, false);
    }

    static DB::CCeo_Tactics_QorPtr tactic(int id, TacticSkillType first, TacticSkillType second) {
        auto row = std::make_shared<DB::CCeo_Tactics_Qor>();
        row->id = id;
        row->visible = 1;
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
    MatchSide side(int team, int skill = 50, std::vector<int> positions = {1, 2, 3, 4, 5}) {
        MatchSide s;
        s.team = DB::DAO::kyn_team_data->getByid(team);
        if (!s.team) s.team = addTeam(team);
        for (int position : positions) {
            int id = team * 10 + position;
            addGamer(id, team, skill, position, position);
            auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(id);
            s.gamers.push_back(gamer);
            s.picks.emplace_back(id, hero(id, position));
        }
        return s;
    }

    // A gamer total of a lane position with the given hero values and skills.
    static MatchGamerTotalAttributesPtr fighter(CEOPosition position, float attack = 50,
                                                float defense = 50,
                                                std::initializer_list<HeroSkillType> skills = {}) {
        auto g = std::make_shared<MatchGamerTotalAttributes>(position);
        g->HeroAttack = g->CoreAttack = attack;
        g->HeroDefense = g->CoreDefense = defense;
        for (auto skill : skills)
            g->heroSkills.emplace_back(skill, 1);
        return g;
    }

    // A set-up round of the club (team 1) against team 2.
    MatchRoundResultPtr round(int clubSkill = 50, int rivalSkill = 50) {
        clubSide = side(1, clubSkill);
        rivalSide = side(2, rivalSkill);
        return simulator->setUpRound(clubSide, rivalSide, nullptr);
    }

    void pushInts(std::initializer_list<int> values) {
        for (int v : values)
            random->pushInt(v);
    }
    void pushFloats(std::initializer_list<float> values) {
        for (float v : values)
            random->pushFloat(v);
    }

    std::shared_ptr<MatchClubStandIn> matchClub;
    std::shared_ptr<PreparationStandIn> preparation;
    KYNMatchSimulator* simulator = nullptr;
    KYNMatchStatsManager* stats = nullptr;
    MatchSide clubSide;
    MatchSide rivalSide;
};
