#pragma once

// The match engine: attributes and round set-up, initiative and lane choice, lane fights and
// deaths, damage to buildings and dragon, and the turn pipeline that runs them in order. Every
// random draw goes through the engine's random source, in the order the rules fix, so a scripted
// source replays a match.

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "match/ceo_match_data.h"
#include "match/match_records.h"

namespace match {

// One side of a match as the round set-up needs it.
struct MatchSide {
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    std::vector<HeroPick> picks;
    DB::CCeo_Tactics_QorPtr tactic;
    DB::Ckyn_team_dataPtr team;
};

// A draft without the screen: the bans, the heroes left and both sides' picks.
struct MatchHeroesSetup {
    explicit MatchHeroesSetup(HeroList heroes) : remainingHeroes(std::move(heroes)) {}
    HeroList bannedHeroes;
    HeroList remainingHeroes;
    HeroList myHeroPicks;
    HeroList rivalHeroPicks;
};

// How many bans a position has; the position is kept as the hero class of the same number.
struct RoleBannedCount {
    CEOHeroClass heroClass = CEOHeroClass::None;
    int count = 0;
};

class CEOMatchData;

// What one turn's steps hand on to the next.
struct MatchTurn {
    bool iAttack = false;
    LaneFight lanefight = LaneFight::TOP_LANE;
    bool isKill = false;
    int laneDmg = 0;
    std::vector<DB::CEOPosition> deadPositions;
    int spikesDamage = 0;
    bool isOriginSpikedTurretAlive = false;
    bool isDestinationSpikedTurretAlive = false;
    bool hasNexusReflectedDamage = false;
    LaneFight reflectedDamageTurretLane = LaneFight::TOP_LANE;
    bool roundFinished = false;
};

class KYNMatchSimulator : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(JungleLane, int, TOP = 0, BOTTOM = 1);

    // The engine of the scene, or a new object "KYNMatchSimulator" holding it.
    static KYNMatchSimulator* Instance();

    // The match being played; the match-day states set and clear it.
    static inline CEOMatchDataPtr matchData;
    static constexpr int normalMatchWinRounds = 2;
    static constexpr int historyMatchWinRounds = 1;

    std::optional<std::vector<bool>> iniciativeDices;
    std::optional<std::vector<LaneFight>> laneAttacks;
    bool iHaveDragon = false;
    bool rivalHasDragon = false;
    JungleLane junglePoisition = JungleLane::BOTTOM;

    // --- Records and commands ---
    static int getReqRoundsWon(CEOMatchType type);
    bool IHaveDragon() const { return iHaveDragon; }
    bool RivalHasDragon() const { return rivalHasDragon; }
    void ResetDragonBuffs();
    void ResetGameCommands() { junglePoisition = JungleLane::BOTTOM; }
    void setJungleLane(JungleLane lane) { junglePoisition = lane; }
    JungleLane getJungleLane() const { return junglePoisition; }

    // --- The draft: the computer's decisions ---
    // The computer's next ban; the list is not changed.
    static DB::CCeo_List_HeroesPtr calculeRivalBan(const HeroList& banned);
    // The hero the gamer picks; neither list is changed. With no free hero of the gamer's
    // position left, the pick is made among all free heroes, with a warning.
    static DB::CCeo_List_HeroesPtr IAPickHero(int gamerId, bool isPlayer, const HeroList& banned,
                                              const HeroList& remaining);
    // Every hero of the catalog, in its order: what a draft starts from.
    static HeroList catalogHeroes();
    // Six computer bans out of the heroes.
    static MatchHeroesSetup calculeBans(const HeroList& heroes);
    // Every gamer's pick, the club's gamer before the rival's at each index.
    static MatchHeroesSetup calculePicks(const HeroList& remaining,
                                         const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
                                         const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers);

    // --- Automatic resolution ---
    // The win chance's parts, in percent points, and their total (not clamped).
    static float CalculateAutoresolveChanceAverage();
    static float CalculateAutoresolveChanceTraining();
    static float CalculateAutoresolveChanceInitiative();
    static float CalculateAutoresolveChanceTactic();
    static float CalculateAutoresolveChanceTotal();
    // The roll (0.1 to 100) moved by the chance's distance from the balance's centre and held
    // within 5 to 95; the club wins the round when its chance reaches it.
    static bool autoresolveRoundWon(float chance, float roll);
    // Resolves the match of matchData at once: draft, then one draw per round against the win
    // chance, with kills and deaths spread over the gamers.
    MatchCEOResult SimulateAllMatch();
    // A round set up for skipping, not played: the club with a random visible tactic, the
    // rival with its prepared one.
    MatchRoundResultPtr prepareRoundData(const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
                                         const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers,
                                         const std::vector<HeroPick>& myPicks,
                                         const std::vector<HeroPick>& rivalPicks,
                                         const DB::Ckyn_team_dataPtr& myTeam,
                                         const DB::Ckyn_team_dataPtr& rivalTeam);

    // --- After the match ---
    // Hands the finished match over by its kind: league booking, friendly or story settlement,
    // and the analytics event.
    static void updateAfterMatch(const MatchCEOResult& matchResult, const CEOMatchData& data,
                                 bool simulated);

    // --- Attributes and round set-up ---
    static MatchTeamRoundStats& calculeTeamAttributes(MatchTeamRoundStats& stats,
                                                      const MatchBonusPoints* points);
    // A missing hero counts as a hero of zero stats and no skills.
    static MatchGamerTotalAttributesPtr calculeGamerTotalAtts(const DB::CGamer_Data_Ceo& gamer,
                                                              const DB::CCeo_List_Heroes* hero,
                                                              bool myTeam, int trainingBonus);
    static TeamGlobalStats calculeStatsForGamerHero(const DB::CCeo_List_Heroes& hero,
                                                    const DB::CGamer_Data_Ceo& gamer);
    // Averages over the gamers; all 0 for none.
    static TeamGlobalStats calculeTeamStatsSkillsOnly(
        const std::vector<DB::CGamer_Data_CeoPtr>& gamers, const MatchBonusPoints* points,
        bool isRivalTeam);
    static int GetSkillTotalCount(const MatchGamerTotalAttributes& gamer, HeroSkillType type);
    static int GetSkillTotalCount(const GamerAttributesList& gamers, HeroSkillType type);
    static GamerAttributesList GetGamersWithSkill(const GamerAttributesList& gamers,
                                                  HeroSkillType type);
    static int calculeMatchKillChance(int heroAttack, int heroDefense);
    static int calculeMatchBaseDmg(int coreAttack, int coreDefense);
    static int calculeTowerHP(int coreDefenseFinal);
    static int calculeNexusMaxHP(const LaneHitPoints& towers);
    static void setTowersHP(LaneHitPoints& myTowers, LaneHitPoints& rivalTowers);
    MatchRoundResultPtr prepareNewRoundResult(
        const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
        const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers, MatchTeamRoundStatsPtr myRoundStats,
        MatchTeamRoundStatsPtr rivalRoundStats);

    // --- Initiative and lane choice ---
    static float calculateMatchInitiativeChance(int myWP, int rivalWP);
    bool calculeIniciativeDice(MatchRoundResult& round);
    void clearIniciativeDices() { iniciativeDices.emplace(); }
    void generateLaneAttacks();
    LaneFight calculeLaneFight(MatchTeamRoundStats& stats, bool iAttack, int attackCounter);
    static float CalculeLaneMultipliers(const GamerAttributesList& protagonistGamers,
                                        const GamerAttributesList& opponentGamers,
                                        bool isCalculatingAttackValue, bool isBuilding);

    // --- Lane fights, kills and deaths ---
    bool calculeLaneKill(MatchTeamRoundStats& attackingStats, MatchTeamRoundStats& defenderStats,
                         LaneFight lane, const std::vector<KYNTacticSkill>& attackingSkills,
                         const std::vector<KYNTacticSkill>& defendingSkills,
                         const LaneHitPoints& attackingTowersHP,
                         const LaneHitPoints& defendingTowersHP, int missCounter);
    static GamerAttributesList FetchRelevantGamers(const GamerAttributesList& allTeamGamers,
                                                   LaneFight lane);
    static bool RollSkillChance(HeroSkillType skillType,
                                const GamerAttributesList& opponentAttributes);
    static void FindAndMimetizeSkills(MatchGamerTotalAttributes& mimetic,
                                      const GamerAttributesList& opponentGamers);
    std::vector<DB::CEOPosition> updateTeamRoundResultAfterTowerStep(
        MatchTeamRoundStats& attackerStats, MatchTeamRoundStats& defenderStats,
        GamerRoundResults& attackTeam, GamerRoundResults& defendTeam, bool iAttack, LaneFight lane);
    void GamerPreDyingStep(MatchTeamRoundStats& attackerStats, MatchTeamRoundStats& defenderStats,
                           GamerRoundResults& attackTeam, GamerRoundResults& defendTeam,
                           bool iAttack, LaneFight lane,
                           std::vector<DB::CEOPosition>& deadPositions,
                           const GamerAttributesList& relevantDefendingGamers,
                           DB::CEOPosition position, int bottomLaneResult);
    void GamerDie(MatchTeamRoundStats& attackerStats, MatchTeamRoundStats& defenderStats,
                  GamerRoundResults& attackTeam, GamerRoundResults& defendTeam, bool iAttack,
                  std::vector<DB::CEOPosition>& deadPositions, int index, DB::CEOPosition position,
                  LaneFight lane);
    static void ApplyKillBonus(MatchGamerTotalAttributes& gamer, int totalCount);

    // --- Damage to towers, dragon and nexus ---
    int calculeLaneDamage(bool iAttack, const GamerAttributesList& attackGamers,
                          const GamerAttributesList& defenseGamers, LaneFight lane,
                          const std::vector<KYNTacticSkill>& attackingSkills,
                          const std::vector<KYNTacticSkill>& defendingSkills,
                          const LaneHitPoints& attackingTowers,
                          const LaneHitPoints& defendingTowers);
    MatchRoundResult& applyDamageToDragon(MatchRoundResult& round, int damage, bool iAttack);
    MatchRoundResult& applyDamageToBuildings(MatchRoundResult& round, int damage, bool iAttack,
                                             LaneFight lane, bool& roundFinished);

    // --- The turn pipeline ---
    // A side's round stats: gamers in order, each with the hero of his pick (none, with an
    // error, for a gamer without a pick), the tactic and the team, then its attributes.
    static MatchTeamRoundStatsPtr buildRoundStats(const MatchSide& side,
                                                  const MatchBonusPoints* points);
    // The tactic the next rival plays.
    static DB::CCeo_Tactics_QorPtr rivalTactic();
    // Both sides' stats, the new round, and the rival's first lane commands.
    MatchRoundResultPtr setUpRound(const MatchSide& club, const MatchSide& rival,
                                   const MatchBonusPoints* points);
    // The eight steps of a turn, one by one (the screen pauses between them) or all at once.
    void turnStart(const MatchRoundResultPtr& round);
    void turnInitiative(MatchRoundResult& round, MatchTurn& turn);
    void turnKillRoll(MatchRoundResult& round, MatchTurn& turn);
    void turnKillResult(MatchRoundResult& round, MatchTurn& turn);
    void turnJunglerQuickAttack(MatchRoundResult& round, MatchTurn& turn);
    void turnDamagePreparation(MatchRoundResult& round, MatchTurn& turn);
    void turnBuildingDamage(MatchRoundResult& round, MatchTurn& turn);
    bool turnEnd(const MatchTurn& turn);
    // Plays one whole turn; true when it ended the round.
    bool playTurn(const MatchRoundResultPtr& round);

    static bool checkMatchFinished(const MatchCEOResult& result);
    // Appends a finished round, runs the sponsors' round check and raises CEOMatchFinished
    // when the match is decided; true then.
    bool finishRound(MatchCEOResult& result, const MatchRoundResultPtr& round);
    // Plays a whole match headless, round after round and turn after turn.
    MatchCEOResult playMatch(const MatchSide& club, const MatchSide& rival,
                             const MatchBonusPoints* points);

    // Ends the round in play at once by weighing both sides.
    MatchRoundResult& SimulateCurrentRound(MatchRoundResult& round);
    // A whole round without the screen (the skip button); the win powers are not used.
    MatchRoundResultPtr simulateRound(int myWP, int rivalWP,
                                      const std::vector<DB::CGamer_Data_CeoPtr>& myGamers,
                                      const std::vector<DB::CGamer_Data_CeoPtr>& rivalGamers,
                                      const std::vector<HeroPick>& myPicks,
                                      const std::vector<HeroPick>& rivalPicks,
                                      const DB::Ckyn_team_dataPtr& myTeam,
                                      const DB::Ckyn_team_dataPtr& rivalTeam);
    // Skips every remaining round of the match, then raises CEOMatchFinished.
    void skipRemainingRounds(MatchCEOResult& result, const MatchSide& club, const MatchSide& rival);

    // A round that has not ended after this many turns is settled by SimulateCurrentRound
    // (a side without any gamer can never lose one).
    static constexpr int kMaxTurnsPerRound = 20000;

  private:
    // While playMatch runs: the club's lanes are re-planned with the rival's.
    bool headlessMatch_ = false;
};

}  // namespace match
