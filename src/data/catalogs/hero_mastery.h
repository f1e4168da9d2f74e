#pragma once

// Gamers' mastery of heroes.

#include <memory>
#include <vector>

#include "data/catalogs/heroes.h"
#include "data/store/column_index.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class CGamer_Data_Ceo;
class Ckyn_team_data;

// One gamer's mastery experience on one hero.
class CCeo_Gamer_Domain : public DAORow<CCeo_Gamer_Domain> {
  public:
    static constexpr const char* kTableName = "Ceo_Gamer_Domain";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Gamer_Domain(COLUMN, KEYED) \
    COLUMN(int, id)                                      \
    COLUMN(int, id_gamer)                                \
    COLUMN(int, id_domain)                               \
    COLUMN(int, domain_exp_points)                       \
    COLUMN(bool, pending_see_new_level)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Gamer_Domain)
};
using CCeo_Gamer_DomainPtr = std::shared_ptr<CCeo_Gamer_Domain>;

class CCeo_Gamer_DomainDAO : public TableAccess<CCeo_Gamer_Domain> {
  public:
    // The top mastery level in play: gains stop there.
    static constexpr int kMaxLevel = 5;
    using HeroList = std::vector<CCeo_List_HeroesPtr>;

    // The table holds a row for every gamer and hero ever asked about, so both finders read
    // only the rows filed under the value. A row's gamer and hero are set before it is stored.
    List fillByid_gamer(int id_gamer) const { return byGamer_.rowsWith(id_gamer); }
    List fillByid_domain(int id_domain) const { return byDomain_.rowsWith(id_domain); }
    // The gamer's first row for the hero in the table's order; none when there is none.
    CCeo_Gamer_DomainPtr findDomain(int gamerId, int domainId) const;

    // The gamer's row for the hero; a missing one is made with 0 experience and saved.
    static CCeo_Gamer_DomainPtr getDomain(int gamerId, int domainId);

    // --- Level curve (gb_hero_exp_req_base, gb_hero_exp_req_multiplier) ---
    // The experience from level - 1 to level: 0 below 1, b for 1, (level - 1) x m above.
    static int CalculateExpNeededForLevel(int level);
    // The level a total reaches (an exact threshold counts) and what is left beyond it. A curve
    // whose steps stop costing experience ends the walk at the level reached, with a warning.
    static int CalculateLevelFromTotalExp(int exp);
    static int CalculateLevelFromTotalExp(int exp, int& unspentExp);
    // The threshold of a level: the sum of the needs of levels 1 to level.
    static int calculeTotalExpReqForLevel(int level);

    // --- A gamer on a hero (rows made when missing) ---
    static int GetDomainLevel(int gamerId, int domainId);
    static int GetUnspentDomainExpPoints(int gamerId, int heroId);
    static bool IsFirstSkillUnlocked(int gamerId, int domainId);   // level above 1
    static bool IsSecondSkillUnlocked(int gamerId, int domainId);  // level above 3
    static int GetDomainLevelBonuses(int gamerId, int domainId);   // 0 to 3

    // Adds experience unless the row is at exactly level 5; true on a new level, which flags
    // the row and raises the HERO_LEVEL notice. Reaching exactly level 5 trims the total to its
    // threshold and completes ACH_HEROE_5_STARS.
    static bool IncreaseHeroDomainExp(CGamer_Data_Ceo& gamer, int domainId, int exp);

    static bool hasAnyHeroNewLevel(int gamerId);
    // Clears the gamer's new-level flags and always raises the HERO_LEVEL notice.
    static void resetHeroNewLevels(int gamerId);

    // --- Recommendations ---
    // The best heroes for positions 1 to 5, in that order.
    static HeroList getRecommendedHeroes(bool myTeam);
    // The best hero of the club's (or the next rival's) gamer at that line-up position.
    static CCeo_List_HeroesPtr getBestHeroForPosition(int pos, bool myTeam);
    // The best hero of that gamer for a lane: his most experienced hero of the lane when it is
    // alone or a level above the next; else tactic 1's recommendation for the lane.
    static CCeo_List_HeroesPtr getBestHeroOfGamer(const CGamer_Data_Ceo* gamer, int pos);

    // --- Computer rival ---
    // Sets the rival starters' mastery for the tactic: the favourite at base + 3, its class at
    // base + 2 and the other classes below.
    static void setRivalGamersHeroDomain(const Ckyn_team_data& team, int tacticID);
    // clamp((teamLevel - 50) x 2 / 40, 0, 2).
    static float calculeIABaseDomainLevel(int teamLevel);

    // The monthly rework: wipes the mastery of 3 or 4 random heroes (the shared hero list is
    // shuffled) and sends the rework mail.
    static void resetRandomHeroesDomain();

  private:
    IntColumnIndex<CCeo_Gamer_Domain> byGamer_{*this, &CCeo_Gamer_Domain::id_gamer};
    IntColumnIndex<CCeo_Gamer_Domain> byDomain_{*this, &CCeo_Gamer_Domain::id_domain};
};

}  // namespace DB
