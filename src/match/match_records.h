#pragma once

// The in-memory records of one match: the sides' round stats, the gamers' fighting attributes,
// the round state and results, and the match result. None of them is saved.

#include <map>
#include <memory>
#include <vector>

#include "data/catalogs/ceo_position.h"
#include "data/hub/table_fwd.h"
#include "match/match_enums.h"
#include "match/match_skills.h"

namespace match {

using HeroList = std::vector<DB::CCeo_List_HeroesPtr>;

// Bonus points granted before a match.
struct MatchBonusPoints {
    int Attack = 0;
    int Defense = 0;
    int NexusDamage = 0;
    int NexusDefense = 0;
    int Iniciative = 0;
};

// A set of integer totals: a team's averages, or a lane's chances and damages.
struct TeamGlobalStats {
    int HeroAttack = 0;
    int HeroDefense = 0;
    int CoreAttack = 0;
    int CoreDefense = 0;
    int Initiative = 0;
};
using TeamGlobalStatsPtr = std::shared_ptr<TeamGlobalStats>;

struct HeroPick {
    HeroPick(int gamer, DB::CCeo_List_HeroesPtr pickedHero)
        : idGamer(gamer), hero(std::move(pickedHero)) {}
    int idGamer;
    DB::CCeo_List_HeroesPtr hero;
};

// One gamer's fighting attributes for one round.
class MatchGamerTotalAttributes {
  public:
    explicit MatchGamerTotalAttributes(DB::CEOPosition gamerPosition) : position(gamerPosition) {}

    DB::CEOPosition position;
    float HeroAttack = 0;
    float HeroDefense = 0;
    float CoreAttack = 0;
    float CoreDefense = 0;
    float Initiative = 0;
    std::vector<KYNHeroSkill> heroSkills;
    bool isFirstAttackSinceDying = false;
    bool diedLastTime = false;
    bool lostTurretLastTurn = false;
    int gamerId = 0;
    int heroId = 0;

    // The hero's first and second skill, one use each, as far as the gamer's mastery of the
    // hero unlocks them. `isPlayersTeam` has no effect.
    void FetchSkills(const DB::CGamer_Data_Ceo& gamer, const DB::CCeo_List_Heroes& hero,
                     bool isPlayersTeam);
};
using MatchGamerTotalAttributesPtr = std::shared_ptr<MatchGamerTotalAttributes>;
using GamerAttributesList = std::vector<MatchGamerTotalAttributesPtr>;

struct MatchGamerRoundResult {
    explicit MatchGamerRoundResult(int gamer) : idgamer(gamer) {}
    int idgamer = 0;
    int kills = 0;
    int deaths = 0;
    int assists = 0;
};
using GamerRoundResults = std::vector<MatchGamerRoundResult>;

// One side in one round. Index i is shared by gamers, heroes, gamerTotalAtts and the side's
// round results.
class MatchTeamRoundStats {
  public:
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    std::vector<DB::CCeo_List_HeroesPtr> heroes;
    GamerAttributesList gamerTotalAtts;
    DB::CCeo_Tactics_QorPtr tactic;
    std::vector<KYNTacticSkill> tacticSkills;
    DB::Ckyn_team_dataPtr team;
    float Initiative = 0;
    bool nextTurnQuickAttack = false;
    int currentConsecutiveAttacks = 0;
    bool nextTurnQuickAttackForceLane = false;
    LaneFight nextTurnQuickAttackLane = LaneFight::TOP_LANE;

    bool hasTacticSkill(TacticSkillType type) const;
    // The skill entry of that type with a use left, or none.
    KYNTacticSkill* tacticSkillWithUse(TacticSkillType type);
    // The side's league team id; 0 without a team row.
    int teamId() const;
};
using MatchTeamRoundStatsPtr = std::shared_ptr<MatchTeamRoundStats>;

using LaneHitPoints = std::map<LaneFight, int>;

// The hit points of a lane's tower; 0 for a lane the map does not hold.
inline int towerLife(const LaneHitPoints& towers, LaneFight lane) {
    auto it = towers.find(lane);
    return it == towers.end() ? 0 : it->second;
}

// The state and outcome of one round.
class MatchRoundResult {
  public:
    bool myTeamWin = false;
    GamerRoundResults myTeamResult;
    GamerRoundResults rivalTeamResult;
    MatchTeamRoundStatsPtr myStats;
    MatchTeamRoundStatsPtr rivalStats;
    LaneHitPoints myTowersMaxHP;
    LaneHitPoints rivalTowersMaxHP;
    LaneHitPoints myTowersHP;
    LaneHitPoints rivalTowersHP;
    int myNexusMaxHP = 0;
    int rivalNexusMaxHP = 0;
    int myNexusHP = 0;
    int rivalNexusHP = 0;
    int myKills = 0;
    int rivalKills = 0;
    int consecutiveLaneMisses = 0;
    int dragonHP = 0;
    bool myTeamHasDragonBuff = false;
    bool rivalTeamHasDragonBuff = false;
    int attackCounter = 0;
    int remainingBuffDuration = 0;
};
using MatchRoundResultPtr = std::shared_ptr<MatchRoundResult>;

// The result of a whole match.
class MatchCEOResult {
  public:
    bool isSimulated = false;
    std::vector<MatchRoundResultPtr> rounds;
    std::vector<KYNTacticSkill> playerTacticSkills;
    std::vector<KYNTacticSkill> rivalTacticSkills;
    DB::Ckyn_league_match_dataPtr match;
};

}  // namespace match
