#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/league/kyn_league_type.h"

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One fame level: its follower range, sponsor factor and gamer tier.
class CCeo_List_Fame_Levels : public DAORow<CCeo_List_Fame_Levels> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Fame_Levels";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Fame_Levels(COLUMN, KEYED) \
    COLUMN(DbString, id)                                     \
    COLUMN(DbString, description)                            \
    COLUMN(int, Followers_Min)                               \
    COLUMN(int, Followers_Max)                               \
    COLUMN(float, Coef_Followers_Match)                      \
    COLUMN(float, sponsor_money_mult)                        \
    COLUMN(DbString, gamer_unlock_tier)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Fame_Levels)
};
using CCeo_List_Fame_LevelsPtr = std::shared_ptr<CCeo_List_Fame_Levels>;

// clang-format off
#define VANTARO_FAME_LEVEL_ROWS(X) \
    X(desconocido) \
    X(local) \
    X(nacional) \
    X(internacional) \
    X(mundial) \
    X(universal)
// clang-format on

class CCeo_List_Fame_LevelsDAO : public NamedRowTable<CCeo_List_Fame_Levels> {
  public:
    // The levels by key, lowest fame first, bound at every load (none when the data lacks one).
    VANTARO_FAME_LEVEL_ROWS(VANTARO_NAMED_ROW)

    // A new list of the levels that unlock that gamer tier, in map order.
    List fillBygamer_unlock_tier(const std::string& tier) const {
        return fillWhere(&CCeo_List_Fame_Levels::gamer_unlock_tier, tier);
    }
    // The ids of the cached list in its order, of the rows the predicate keeps (all without one).
    std::vector<std::string> GetIdsList(
        const std::function<bool(const CCeo_List_Fame_Levels&)>& predicate = nullptr);

    // The localised name of a level.
    static std::string getFameLevelName(const CCeo_List_Fame_Levels& level);
    // The localised name of the level a division requires; "" for any other league type.
    static std::string GetFameLevelRequiredByLeague(DB::KYNLeagueType leagueType);
    // The id of the level a division requires (the first to sixth level for Bronze to
    // Challenger); "" for any other league type, or when the list is too short (with a warning).
    static std::string GetFameLevelRequiredByLeagueIds(DB::KYNLeagueType leagueType);
    // The fame level of a follower count: the first level whose range holds it; else universal
    // when the count is above universal's minimum; else none.
    static CCeo_List_Fame_LevelsPtr GetFameLevelForFollowers(int followers);
};

}  // namespace DB
