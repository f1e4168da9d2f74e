#pragma once

// The lanes, match kinds, hero classes, skill types and turn phases of a match.

#include "base/util/enum_util.h"

namespace match {

// The dragon lane is the jungle; only the three others have towers.
VANTARO_ENUM(LaneFight, int, TOP_LANE = 0, MID_LANE = 1, BOTTOM_LANE = 2, DRAGON_LANE = 3);

VANTARO_ENUM(CEOMatchType, int, LEAGUE_MATCH = 0, CEO_MATCH = 1, FRIENDLY_MATCH = 2,
             TOURNAMENT_MATCH = 3, HISTORY_MATCH = 4);

VANTARO_ENUM(CEOHeroClass, int, None = 0, Tank = 1, Carry = 2, Bruiser = 3, Class4 = 4, Class5 = 5);

// The phase of a turn at which the match view shows a log entry.
VANTARO_ENUM(CEOMatchLogPhaseType, int, INICIATIVE_RESULT = 0, LANE_CHOSEN = 1,
             LANE_HEROES_FIGHT = 2, LANE_ATTACK_RESULT = 3, LANE_DEFENSE_RESULT = 4,
             BUILDING_DAMAGE = 5, SKILL_TRIGGER = 6);

// A hero skill; the value is also the id of its row in the hero-skill catalog.
VANTARO_ENUM(HeroSkillType, int, NONE = 0, NO_DEATH_ONCE = 1, NO_DEATH_CHANCE = 2,
             BONUS_ON_KILL = 3, DOUBLE_NEXUS_DAMAGE_CHANCE = 4, TURRET_NO_DAMAGE_CHANCE = 5,
             TURRET_DEFENSE = 6, QUICK_ATTACK_ON_DEATH = 7, MIMETIC_SKILLS = 8, NO_TURRET_DEF = 9,
             ALLIES_ATTACK_BUFF = 10, TURRET_AND_NEXUS_DEFENSE = 11, INCREASED_FIGHT_CHANCE = 12,
             ENEMIES_ATTACK_DEBUFF = 13, DECREASED_FIGHT_CHANCE = 14, MORE_NEXUS_DAMAGE = 15,
             ATTACK_BUFF_IF_DIED_LAST_TIME = 16, NO_DEATH_TWO_TIMES_IN_A_ROW = 17,
             NO_DEATH_IF_TURRET_LOST_LAST_TURN = 18, COUNTER_ENEMY_SKILL = 19);

// A tactic skill; the value is also the id of its row in the tactic-skill catalog.
VANTARO_ENUM(TacticSkillType, int, NONE = 0, NEXUS_REVIVE = 1, NO_TURRETS_DEF = 2,
             NO_TURRETS_ATT = 3, INITIATIVE_UP = 4, TURRETS_HP_UP = 5, NEXUS_HP_UP = 6,
             SPIKED_TURRETS = 7, QUICK_ATTACK_ON_JUNGLER_KILL = 8,
             DONT_RECEIVE_CONSECUTIVE_ATTACKS = 9, NEXUS_REFLECT_TO_TURRETS = 10,
             QUICK_ATTACK_ON_TURRET_DEATH = 11, ATTACKING_TURRET_ALIVE_BONUS = 12,
             DEFENDING_TURRET_ALIVE_BONUS = 13,
             DONT_RECEIVE_CONSECUTIVE_ATTACKS_WITH_ALL_TURRETS = 14, NEXUS_REVIVE_2 = 15,
             COUNTER_NEXUS_REVIVE = 16, COUNTER_NEXUS_REFLECT_TO_TURRETS = 17, COUNTER_SPIKES = 18,
             COUNTER_QUICK_ATTACK = 19);

// The three lanes that have towers, in map order.
inline constexpr LaneFight kTowerLanes[] = {LaneFight::TOP_LANE, LaneFight::MID_LANE,
                                            LaneFight::BOTTOM_LANE};

}  // namespace match
