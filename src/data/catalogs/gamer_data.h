#pragma once

// Gamer records.

#include <memory>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class CCeo_List_Fame_Levels;
class CCeo_List_Heroes;
class Ckyn_gamer_match_result;

// A gamer's tier by skill average; stored by name in the gamer record.
VANTARO_ENUM(CEOGamerTier, int, LowTier = 0, MidTier = 1, TopTier = 2);

// One professional gamer of the league world: skills, mood, position, heroes and career.
class CGamer_Data_Ceo : public DAORow<CGamer_Data_Ceo> {
  public:
    static constexpr const char* kTableName = "Gamer_Data_Ceo";
    // clang-format off
#define VANTARO_COLUMNS_CGamer_Data_Ceo(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                         \
    COLUMN(float, Mood)                                \
    COLUMN(float, Skill1)                              \
    COLUMN(float, Skill2)                              \
    COLUMN(float, Skill3)                              \
    COLUMN(float, Skill4)                              \
    COLUMN(float, Conflict)                            \
    COLUMN(float, Ambition)                            \
    COLUMN(DbString, Gamer_tier)                       \
    COLUMN(DbString, Mood_State)                       \
    COLUMN(int, natural_position)                      \
    COLUMN(int, current_position)                      \
    COLUMN(bool, isCaptain)                            \
    COLUMN(int, skill_experience)                      \
    COLUMN(int, skill_level)                           \
    COLUMN(int, unspent_skill_points)                  \
    COLUMN(float, last_sell_attempt)                   \
    COLUMN(int, favourite_hero_top)                    \
    COLUMN(int, favourite_hero_mid)                    \
    COLUMN(int, favourite_hero_jungler)                \
    COLUMN(int, favourite_hero_bot)                    \
    COLUMN(int, favourite_hero_support)                \
    COLUMN(int, last_selected_hero)                    \
    COLUMN(int, pre_selected_hero)                     \
    COLUMN(int, captain_talent_id)                     \
    COLUMN(bool, isNewRandom)                          \
    COLUMN(int, retiring_age)                          \
    COLUMN(bool, is_retiring)                          \
    COLUMN(DbString, gamer_progression)                \
    COLUMN(bool, progression_known)                    \
    COLUMN(bool, real_licence)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CGamer_Data_Ceo)
};
using CGamer_Data_CeoPtr = std::shared_ptr<CGamer_Data_Ceo>;

class CGamer_Data_CeoDAO : public TableAccess<CGamer_Data_Ceo> {
  public:
    // The first record in map order playing that position, or none.
    CGamer_Data_CeoPtr getBycurrent_position(int position) const {
        return findFirst(&CGamer_Data_Ceo::current_position, position);
    }
    // A new list of the records made for that position, in map order.
    List fillBynatural_position(int position) const {
        return fillWhere(&CGamer_Data_Ceo::natural_position, position);
    }

    // Names from the gamer's character biography; without one, an error and "".
    static std::string GetName(const CGamer_Data_Ceo& gamer);      // the nick
    static std::string GetNameLong(const CGamer_Data_Ceo& gamer);  // Name 'Nick' Surname
    static std::string GetFirstName(const CGamer_Data_Ceo& gamer);
    static std::string GetSurname(const CGamer_Data_Ceo& gamer);
    static std::string GetNameSurname(const CGamer_Data_Ceo& gamer);  // Name Surname

    // The localised personality labels of the gamer's ambition and conflictiveness.
    static std::string GetAmbitionTypeName(const CGamer_Data_Ceo& gamer);
    static std::string GetConflictiveTypeName(const CGamer_Data_Ceo& gamer);
    // The label keys for a value ("" below 0).
    static const char* ambitionKey(float value);
    static const char* conflictiveKey(float value);

    // --- Gamer rules (gamer_rules.cpp) ---
    // The tier thresholds, read from the balance values on first use and kept while they are
    // 1 or more.
    static int toptierMinLevel();
    static int midtierMinLevel();
    // Writes the tier of the unpenalised skill average to Gamer_tier.
    static void setGamerTier(CGamer_Data_Ceo& gamer);
    // The four skills' mean (times the penalties multiplier when asked), truncated to a whole
    // number; -1 for no gamer.
    static float getGamerSkillAvg(const CGamer_Data_Ceo* gamer, bool penalties);
    static float getGamerSkillAvg(const CGamer_Data_CeoPtr& gamer, bool penalties) {
        return getGamerSkillAvg(gamer.get(), penalties);
    }
    // Position x injury x mood factors in the club and pro game types; 1 otherwise.
    static float getPenaltiesMultiplier(const CGamer_Data_Ceo& gamer);
    // Whether the club's fame level unlocks hiring gamers of the tier.
    static bool canHireGamerTier(CEOGamerTier tier);
    // The lowest fame level that unlocks the tier, or none.
    static std::shared_ptr<CCeo_List_Fame_Levels> getRequiredFameLevelForGamerTier(
        CEOGamerTier tier);
    // The heroes of the gamer's natural or current lane (the top lane for 1, 0 or a substitute).
    static std::vector<std::shared_ptr<CCeo_List_Heroes>> GetHeroes(const CGamer_Data_Ceo& gamer,
                                                                    bool useNaturalPosition);
    // The division number of the gamer's team, or -1 without a team.
    static int GetDivision(const CGamer_Data_Ceo& gamer);
    // Every skill point costs 100 skill experience.
    static int getReqExpForLvl(const CGamer_Data_Ceo& gamer);
    static int GetReqExpForLevelCustom(const CGamer_Data_Ceo& gamer, int level);
    static float getSkillExpBarPercentage(const CGamer_Data_Ceo& gamer);
    // Adds skill experience, turning each 100 into a skill level and an unspent point; one
    // SKILL_POINTS notice when any was gained. Returns the levels gained.
    static int trainSkills(CGamer_Data_Ceo& gamer, float expAmount);
    // A record drawn uniformly from the table, or none for an empty table.
    static CGamer_Data_CeoPtr getRandomGamer();
    // Spends a point on skill 1 to 4, re-tiers, completes ACH_PLAYER_90 at an average of 90 and
    // raises CEOSkillPointUsedEvent. Another skill number is logged and changes nothing.
    static CGamer_Data_Ceo& upgradeSkill(CGamer_Data_Ceo& gamer, int skillNum);
    // Draws the five favourite heroes among the heroes of each lane.
    static void assignFavouriteHero(CGamer_Data_Ceo& gamer);
    // Awards a played match's experience, worked out by the league from the result row: hero
    // mastery on the row's hero (none when the row names no hero) and skill experience.
    static void trainGamerAfterMatch(CGamer_Data_Ceo& gamer, const Ckyn_gamer_match_result& result,
                                     float heroExp, float skillExp);
    // Half the salary of the gamer's contract; 0 without one.
    static float GetFirePrice(int gamerId);
    // The localised title and description of the gamer's captain talent ("" without one).
    static std::string GetCaptainSkillTitle(const CGamer_Data_Ceo& gamer);
    static std::string GetCaptainSkillDescription(const CGamer_Data_Ceo& gamer);

    // Forgets the cached tier thresholds; the hub does it on every load.
    static void dropTierCache();
};

}  // namespace DB
