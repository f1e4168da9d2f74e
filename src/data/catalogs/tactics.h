#pragma once

// Tactics and gamers' mastery of tactics.

#include <memory>
#include <vector>

#include "base/util/enum_util.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/heroes.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class CGamer_Data_Ceo;
class CCeo_Stats_Change_Log;

// How a tactic picks its recommended heroes; stored by name in `tactic_type`.
VANTARO_ENUM(TacticType, int, balanced = 0, aggressive = 1, defensive = 2, balanced_agresive = 3,
             balanced_defensive = 4, very_defensive = 5, very_aggressive = 6, aggressive_bot = 7,
             defensive_bot = 8);

// A team tactic: type, texts, four stat priorities and two tactical skills.
class CCeo_Tactics_Qor : public DAORow<CCeo_Tactics_Qor> {
  public:
    static constexpr const char* kTableName = "Ceo_Tactics_Qor";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Tactics_Qor(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, visible)                                \
    COLUMN(float, editable)                             \
    COLUMN(DbString, Locale)                            \
    COLUMN(DbString, tactic_type)                       \
    COLUMN(DbString, tactic_type_locale)                \
    COLUMN(int, priority_01)                            \
    COLUMN(int, priority_02)                            \
    COLUMN(int, priority_03)                            \
    COLUMN(int, priority_04)                            \
    COLUMN(int, tactic_1_id)                            \
    COLUMN(int, tactic_2_id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Tactics_Qor)
};
using CCeo_Tactics_QorPtr = std::shared_ptr<CCeo_Tactics_Qor>;

class CCeo_Tactics_QorDAO : public TableAccess<CCeo_Tactics_Qor> {
  public:
    using HeroList = std::vector<CCeo_List_HeroesPtr>;
    using GamerList = std::vector<std::shared_ptr<CGamer_Data_Ceo>>;
    using ChangeList = std::vector<std::shared_ptr<CCeo_Stats_Change_Log>>;

    List fillByvisible(int value) const { return fillWhere(&CCeo_Tactics_Qor::visible, value); }

    // The tactics the club can train (visible 1).
    static List getMyTeamTrainingTactics();

    // The club members' average tactic level: whole (truncated) and with the fraction of the
    // next level; 0 in the CEO_MATCH game type.
    static int getMyTeamAvgDomain(const CCeo_Tactics_Qor& tactic);
    static float getMyTeamAvgDomainFloat(const CCeo_Tactics_Qor& tactic);
    // The whole average before the given changes (each member's first change row).
    static int getMyTeamAvgDomainPrevious(const CCeo_Tactics_Qor& tactic,
                                          const ChangeList& changes);
    // Whether the club's next training of the tactic raises its whole average.
    static bool tacticWillLevelUpInNextTrain(const CCeo_Tactics_Qor& tactic);

    // The same over a given list of gamers (0 for none).
    static int avgDomainOf(const CCeo_Tactics_Qor& tactic, const GamerList& gamers);
    static float avgDomainFloatOf(const CCeo_Tactics_Qor& tactic, const GamerList& gamers);
    static int avgDomainPreviousOf(const CCeo_Tactics_Qor& tactic, const GamerList& gamers,
                                   const ChangeList& changes);
    static bool willLevelUpInNextTrainOf(const CCeo_Tactics_Qor& tactic, const GamerList& gamers);

    // --- Recommended heroes ---
    // For the roles Top, Mid, Bot_Carry, Bot_Support and Jungler, in that order.
    static HeroList GetRecommendedHeroesForTactic(const CCeo_Tactics_Qor* tactic);
    // None, with an error, for a tactic type that is no TacticType name.
    static CCeo_List_HeroesPtr GetRecommendedHeroForTacticByRole(const CCeo_Tactics_Qor* tactic,
                                                                 DB::CEOPosition role);
    // The role's heroes by attack or defense score, highest first (the tactic is not used).
    static HeroList GenerateBestAttackHeroesRanking(const CCeo_Tactics_Qor* tactic,
                                                    DB::CEOPosition role);
    static HeroList GenerateBestDefenseHeroesRanking(const CCeo_Tactics_Qor* tactic,
                                                     DB::CEOPosition role);
    // The heroes by the sum of their two ranking indices, largest first (ties: attack order).
    static HeroList GenerateBestBalanceHeroesRanking(const HeroList& attack,
                                                     const HeroList& defense);
    // Negative when heroA comes first (the higher score).
    static int CompareHeroesAttack(const CCeo_List_HeroesPtr& heroA,
                                   const CCeo_List_HeroesPtr& heroB);
    static int CompareHeroesDefense(const CCeo_List_HeroesPtr& heroA,
                                    const CCeo_List_HeroesPtr& heroB);
    // (attack + nexus_attack) + both skills' attack and nexus damage offsets.
    static float heroAttackScore(const CCeo_List_Heroes& hero);
    // (defense + nexus_defense) + both skills' defense and nexus defense offsets.
    static float heroDefenseScore(const CCeo_List_Heroes& hero);
};

// One gamer's total experience with one tactic.
class CCeo_Gamer_Tactic_Domain : public DAORow<CCeo_Gamer_Tactic_Domain> {
  public:
    static constexpr const char* kTableName = "Ceo_Gamer_Tactic_Domain";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Gamer_Tactic_Domain(COLUMN, KEYED) \
    COLUMN(int, id)                                             \
    COLUMN(int, id_gamer)                                       \
    COLUMN(int, id_tactic)                                      \
    COLUMN(float, domain)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Gamer_Tactic_Domain)
};
using CCeo_Gamer_Tactic_DomainPtr = std::shared_ptr<CCeo_Gamer_Tactic_Domain>;

class CCeo_Gamer_Tactic_DomainDAO : public TableAccess<CCeo_Gamer_Tactic_Domain> {
  public:
    // The experience of the first level step.
    static constexpr float kBaseExp = 1000;

    // A new list of the gamer's tactic mastery rows, in table order.
    List fillByid_gamer(int id_gamer) const {
        return fillWhere(&CCeo_Gamer_Tactic_Domain::id_gamer, id_gamer);
    }
    List fillByid_tactic(int id_tactic) const {
        return fillWhere(&CCeo_Gamer_Tactic_Domain::id_tactic, id_tactic);
    }
    // The gamer's row of that tactic; a missing one is made with mastery 0 and saved.
    static CCeo_Gamer_Tactic_DomainPtr getOrCreateTacticDomain(int idTactic, int idgamer);

    // The experience of level step k (level k to k + 1): trunc(m^k x 1000), m being
    // gb_Team_Training_Tactica_exp_multiplier, read once per run.
    static int calculeReqExp(int level);
    // The level a mastery total reaches; a curve whose steps stop costing experience ends the
    // walk at the level reached, with a warning.
    static int calculateDomainLevel(float domain);
    // The level plus the fraction of the next step done.
    static float calculateDomainLevelFloat(float domain);
    // That fraction alone (0 to just under 1).
    static float calculePercentageBar(float domain);

    // The multiplier as read (-1 before the first read); tests reset it.
    static float multiplier() { return s_multiplier; }
    // Forgets the cached multiplier; the hub does it on every load.
    static void dropMultiplierCache() { s_multiplier = -1; }

  private:
    static inline float s_multiplier = -1;
};

}  // namespace DB
