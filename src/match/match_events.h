/*
 * Defines the messages that carry a match from the simulator to its listeners: plain objects
 * filled once by their constructor and passed through the event manager. The simulator raises the
 * lane, skill, log and challenge events while it works out a turn. Log entries share a base that
 * holds the turn phase, and each derived entry fixes that phase itself, so the raising code cannot
 * file an entry under the wrong one. Entries about a fight turn gamer totals into hero rows as
 * they are built, so a listener needs no lookup of its own.
 */
#pragma once

// The events on which the match engine and the match screens talk.

#include <vector>

#include "base/events/game_event.h"
#include "data/catalogs/sponsor_challenge_type.h"
#include "data/hub/table_fwd.h"
#include "match/match_records.h"

namespace match {

// --- The match flow ---

class CEOMatchFinished : public core::GameEvent {};
class CEOMatchPresentationClosed : public core::GameEvent {};

class CEOSponsorChallengeEnableUIEvent : public core::GameEvent {
  public:
    explicit CEOSponsorChallengeEnableUIEvent(bool enableUI) : enable(enableUI) {}
    bool enable;
};

// Reports one step towards a sponsor challenge and carries no amount, so a count of two means
// raising it twice. A single enemy death in a club attack raises it for the round tally, for the
// total tally and for the position.
class CEOSponsorChallengeScoreEvent : public core::GameEvent {
  public:
    explicit CEOSponsorChallengeScoreEvent(DB::SponsorChallengeType challenge) : type(challenge) {}
    DB::SponsorChallengeType type;
};

// --- The draft ---

class CEOMatchHeroSelectedEvent : public core::GameEvent {
  public:
    CEOMatchHeroSelectedEvent(DB::CCeo_List_HeroesPtr selected, bool isMyTeam)
        : hero(std::move(selected)), myTeam(isMyTeam) {}
    DB::CCeo_List_HeroesPtr hero;
    bool myTeam;
};

class CEOMatchHeroTacticHoverEvent : public core::GameEvent {
  public:
    CEOMatchHeroTacticHoverEvent(DB::CCeo_List_HeroesPtr hovered, bool isHoverIn, bool isFromMap,
                                 bool isHeroEnabled)
        : hero(std::move(hovered)),
          hoverIn(isHoverIn),
          fromMap(isFromMap),
          heroEnabled(isHeroEnabled) {}
    DB::CCeo_List_HeroesPtr hero;
    bool hoverIn;
    bool fromMap;
    bool heroEnabled;
};

// --- A turn ---

class CEOMatchTurnPassedEvent : public core::GameEvent {
  public:
    explicit CEOMatchTurnPassedEvent(MatchRoundResultPtr round) : roundResult(std::move(round)) {}
    MatchRoundResultPtr roundResult;
};

class CEOMatchLaneAttackEvent : public core::GameEvent {
  public:
    CEOMatchLaneAttackEvent(bool clubAttacks, LaneFight attackedLane)
        : myTeam(clubAttacks), lane(attackedLane) {}
    bool myTeam;
    LaneFight lane;
};

class CEOMatchUITurnFinishedEvent : public core::GameEvent {};

// Names the hero but not its side. The holder can stand on either side of the fight, so a listener
// that needs the team must find it from the hero id.
class CEOMatchHeroSkillUsedEvent : public core::GameEvent {
  public:
    CEOMatchHeroSkillUsedEvent(int hero, HeroSkillType skill, CEOMatchLogPhaseType turnPhase)
        : heroId(hero), skillType(skill), phase(turnPhase) {}
    int heroId;
    HeroSkillType skillType;
    CEOMatchLogPhaseType phase;
};

// Unlike the hero skill event, this one names the team, because a tactic skill belongs to a side
// and not to a gamer.
class CEOMatchTacticSkillUsedEvent : public core::GameEvent {
  public:
    CEOMatchTacticSkillUsedEvent(int team, TacticSkillType skill, CEOMatchLogPhaseType turnPhase,
                                 bool activeNextTurn, bool usedUp)
        : idTeam(team),
          skillType(skill),
          phase(turnPhase),
          isActiveNextTurn(activeNextTurn),
          hasBeenUsedUp(usedUp) {}
    int idTeam;
    TacticSkillType skillType;
    CEOMatchLogPhaseType phase;
    bool isActiveNextTurn;
    bool hasBeenUsedUp;
};

class CEOMatchRefreshIACommands : public core::GameEvent {};
class CEOMatchRefreshPlayerCommands : public core::GameEvent {};
class CEOMatchStatsRecalculedEvent : public core::GameEvent {};

// --- The match log; the view shows each entry at its phase of the turn ---

class CEOMatchLogEvent : public core::GameEvent {
  public:
    CEOMatchLogPhaseType phase = CEOMatchLogPhaseType::INICIATIVE_RESULT;

  protected:
    // Protected, so only a concrete entry can be created, and each must state its phase.
    explicit CEOMatchLogEvent(CEOMatchLogPhaseType turnPhase) : phase(turnPhase) {}
};

// Raised only when the shuffled dice decide the turn. A turn settled by a tactic skill or a quick
// attack has no such entry. The dice pass 0 as the result, so iWon is the field that tells who
// attacks.
class CEOMatchLogIniciativeEvent : public CEOMatchLogEvent {
  public:
    CEOMatchLogIniciativeEvent(int result, bool won)
        : CEOMatchLogEvent(CEOMatchLogPhaseType::INICIATIVE_RESULT),
          iniciativeResult(result),
          iWon(won) {}
    int iniciativeResult;
    bool iWon;
};

class CEOMatchLogLaneChosenEvent : public CEOMatchLogEvent {
  public:
    explicit CEOMatchLogLaneChosenEvent(LaneFight chosen)
        : CEOMatchLogEvent(CEOMatchLogPhaseType::LANE_CHOSEN), lane(chosen) {}
    LaneFight lane;
};

// The hero rows of the gamer totals' hero ids, in order (none for an unknown id).
HeroList heroesOf(const GamerAttributesList& gamers);

// The totals include the lane multipliers but not the bonuses for a living tower, which
// calculeLaneKill applies afterwards. The kill chance can therefore rest on higher numbers than
// the ones shown here. Construction looks up a row for each gamer, which is why the raising code
// first asks whether anyone listens.
class CEOMatchLogLaneAttackEvent : public CEOMatchLogEvent {
  public:
    CEOMatchLogLaneAttackEvent(const GamerAttributesList& attackers,
                               const GamerAttributesList& defenders, int attack, int defense)
        : CEOMatchLogEvent(CEOMatchLogPhaseType::LANE_HEROES_FIGHT),
          attackHeroes(heroesOf(attackers)),
          defendHeroes(heroesOf(defenders)),
          totalAttack(attack),
          totalDefense(defense) {}
    HeroList attackHeroes;
    HeroList defendHeroes;
    int totalAttack;
    int totalDefense;
};

class CEOMatchLogAttackResultEvent : public CEOMatchLogEvent {
  public:
    explicit CEOMatchLogAttackResultEvent(int roll)
        : CEOMatchLogEvent(CEOMatchLogPhaseType::LANE_ATTACK_RESULT), result(roll) {}
    // The roll cut to a whole number: 42.7 is logged as 42, while the fight itself compares the
    // uncut roll.
    int result;
};

// Serves both outcomes of an attack. After a failed one the simulator passes an empty hero list
// and the position None, so an empty deadHeroes means that nobody fell.
class CEOMatchLogGamerDeadEvent : public CEOMatchLogEvent {
  public:
    // deadHeroes holds the first hero of `heroes` whose own position is deadPosition, if any.
    CEOMatchLogGamerDeadEvent(const HeroList& heroes, HeroList defending,
                              DB::CEOPosition deadPosition);
    HeroList deadHeroes;
    HeroList defendingHeroes;
};

class CEOMatchLogLaneDamageEvent : public CEOMatchLogEvent {
  public:
    CEOMatchLogLaneDamageEvent(const GamerAttributesList& attackers,
                               const GamerAttributesList& defenders, int attack, int defense)
        : CEOMatchLogEvent(CEOMatchLogPhaseType::BUILDING_DAMAGE),
          attackHeroes(heroesOf(attackers)),
          defendHeroes(heroesOf(defenders)),
          totalDamage(attack),
          totalDefense(defense) {}
    HeroList attackHeroes;
    HeroList defendHeroes;
    int totalDamage;
    int totalDefense;
};

class CEOMatchLogBuildingDamageEvent : public CEOMatchLogEvent {
  public:
    CEOMatchLogBuildingDamageEvent(int amount, GamerAttributesList attackers, LaneFight damagedLane)
        : CEOMatchLogEvent(CEOMatchLogPhaseType::BUILDING_DAMAGE),
          damage(amount),
          attackingGamers(std::move(attackers)),
          lane(damagedLane) {}
    int damage;
    // Holds the gamer totals themselves, where the other fight entries hold hero rows.
    GamerAttributesList attackingGamers;
    LaneFight lane;
};

}  // namespace match
