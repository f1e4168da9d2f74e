#pragma once

// Gamer records.

#include <memory>
#include <string>
#include <vector>

#include "core/util/enum_util.h"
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
    SetOnceId<int> id;
    float Mood = 0;
    float Skill1 = 0;
    float Skill2 = 0;
    float Skill3 = 0;
    float Skill4 = 0;
    float Conflict = 0;
    float Ambition = 0;
    DbString Gamer_tier;
    DbString Mood_State;
    int natural_position = 0;
    int current_position = 0;
    bool isCaptain = false;
    int skill_experience = 0;
    int skill_level = 0;
    int unspent_skill_points = 0;
    float last_sell_attempt = 0;
    int favourite_hero_top = 0;
    int favourite_hero_mid = 0;
    int favourite_hero_jungler = 0;
    int favourite_hero_bot = 0;
    int favourite_hero_support = 0;
    int last_selected_hero = 0;
    int pre_selected_hero = 0;
    int captain_talent_id = 0;
    bool isNewRandom = false;
    int retiring_age = 0;
    bool is_retiring = false;
    DbString gamer_progression;
    bool progression_known = false;
    bool real_licence = false;

    static const ColumnList<CGamer_Data_Ceo>& columns() {
        static const ColumnList<CGamer_Data_Ceo> list{
            {"id", &CGamer_Data_Ceo::id},
            {"Mood", &CGamer_Data_Ceo::Mood},
            {"Skill1", &CGamer_Data_Ceo::Skill1},
            {"Skill2", &CGamer_Data_Ceo::Skill2},
            {"Skill3", &CGamer_Data_Ceo::Skill3},
            {"Skill4", &CGamer_Data_Ceo::Skill4},
            {"Conflict", &CGamer_Data_Ceo::Conflict},
            {"Ambition", &CGamer_Data_Ceo::Ambition},
            {"Gamer_tier", &CGamer_Data_Ceo::Gamer_tier},
            {"Mood_State", &CGamer_Data_Ceo::Mood_State},
            {"natural_position", &CGamer_Data_Ceo::natural_position},
            {"current_position", &CGamer_Data_Ceo::current_position},
            {"isCaptain", &CGamer_Data_Ceo::isCaptain},
            {"skill_experience", &CGamer_Data_Ceo::skill_experience},
            {"skill_level", &CGamer_Data_Ceo::skill_level},
            {"unspent_skill_points", &CGamer_Data_Ceo::unspent_skill_points},
            {"last_sell_attempt", &CGamer_Data_Ceo::last_sell_attempt},
            {"favourite_hero_top", &CGamer_Data_Ceo::favourite_hero_top},
            {"favourite_hero_mid", &CGamer_Data_Ceo::favourite_hero_mid},
            {"favourite_hero_jungler", &CGamer_Data_Ceo::favourite_hero_jungler},
            {"favourite_hero_bot", &CGamer_Data_Ceo::favourite_hero_bot},
            {"favourite_hero_support", &CGamer_Data_Ceo::favourite_hero_support},
            {"last_selected_hero", &CGamer_Data_Ceo::last_selected_hero},
            {"pre_selected_hero", &CGamer_Data_Ceo::pre_selected_hero},
            {"captain_talent_id", &CGamer_Data_Ceo::captain_talent_id},
            {"isNewRandom", &CGamer_Data_Ceo::isNewRandom},
            {"retiring_age", &CGamer_Data_Ceo::retiring_age},
            {"is_retiring", &CGamer_Data_Ceo::is_retiring},
            {"gamer_progression", &CGamer_Data_Ceo::gamer_progression},
            {"progression_known", &CGamer_Data_Ceo::progression_known},
            {"real_licence", &CGamer_Data_Ceo::real_licence}};
        return list;
    }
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
    // Hero mastery and skill experience of a played match.
    static void trainGamerAfterMatch(CGamer_Data_Ceo& gamer, const Ckyn_gamer_match_result& result);
    // Half the salary of the gamer's contract; 0 without one.
    static float GetFirePrice(int gamerId);
    // The localised title and description of the gamer's captain talent ("" without one).
    static std::string GetCaptainSkillTitle(const CGamer_Data_Ceo& gamer);
    static std::string GetCaptainSkillDescription(const CGamer_Data_Ceo& gamer);

    // Forgets the cached tier thresholds; the hub does it on every load.
    static void dropTierCache();
};

}  // namespace DB
