#pragma once

// Visitor stories, how often each was started, and the timed effects in force.

#include <memory>
#include <string_view>
#include <vector>

#include "base/util/enum_util.h"
#include "data/catalogs/special_characters.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A visitor's story: texts, two answers with two results each, repeat and house rules.
class CCeo_List_Special_Characters_Histories
    : public DAORow<CCeo_List_Special_Characters_Histories> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Special_Characters_Histories";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Special_Characters_Histories(COLUMN, KEYED) \
    COLUMN(int, id)                                                           \
    COLUMN(DbString, owner_id)                                                \
    COLUMN(DbString, dialogue_player)                                         \
    COLUMN(DbString, dialogue_npc)                                            \
    COLUMN(DbString, answer_locale_1)                                         \
    COLUMN(DbString, answer_locale_2)                                         \
    COLUMN(DbString, result_1a)                                               \
    COLUMN(DbString, result_1b)                                               \
    COLUMN(DbString, result_2a)                                               \
    COLUMN(DbString, result_2b)                                               \
    COLUMN(DbString, result_locale_1)                                         \
    COLUMN(DbString, result_locale_2)                                         \
    COLUMN(bool, repeatable)                                                  \
    COLUMN(int, house_unlock)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Special_Characters_Histories)
};
using CCeo_List_Special_Characters_HistoriesPtr =
    std::shared_ptr<CCeo_List_Special_Characters_Histories>;

class CCeo_List_Special_Characters_HistoriesDAO
    : public TableAccess<CCeo_List_Special_Characters_Histories> {
  public:
    // Puts one visit in the calendar at a free hour of this week.
    static void GenerateWeekHistories();
    // A story for a visit, or none: those of the current house and earlier, not yet told
    // unless repeatable, without a gamer leaving while the club has 5 contracts or fewer, and
    // without a structure breaking before the repair mission is done. With `storeStartedLog`
    // the start is counted in the story log.
    static RowPtr GetRandomStory(bool storeStartedLog);
    // A story of the current house or earlier for the tutorial visit, or none.
    static RowPtr getRandomHistoryForTutorial();
};

// How many times one story has been started (keyed by the story's id).
class CCeo_Special_Characters_Histories_Log : public DAORow<CCeo_Special_Characters_Histories_Log> {
  public:
    static constexpr const char* kTableName = "Ceo_Special_Characters_Histories_Log";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Special_Characters_Histories_Log(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                                               \
    COLUMN(int, amount)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Special_Characters_Histories_Log)
};
using CCeo_Special_Characters_Histories_LogPtr =
    std::shared_ptr<CCeo_Special_Characters_Histories_Log>;

class CCeo_Special_Characters_Histories_LogDAO
    : public TableAccess<CCeo_Special_Characters_Histories_Log> {};

// A timed effect in force (keyed by the effect's id).
class CCeo_Special_Characters_Effects_State : public DAORow<CCeo_Special_Characters_Effects_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Special_Characters_Effects_State";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Special_Characters_Effects_State(COLUMN, KEYED) \
    COLUMN(SetOnceId<DbString>, id)                                          \
    COLUMN(float, startTime)                                                 \
    COLUMN(float, endTime)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Special_Characters_Effects_State)
};
using CCeo_Special_Characters_Effects_StatePtr =
    std::shared_ptr<CCeo_Special_Characters_Effects_State>;

class CCeo_Special_Characters_Effects_StateDAO
    : public TableAccess<CCeo_Special_Characters_Effects_State> {
  public:
    VANTARO_NESTED_ENUM(BonusStatus, int, NONE = 0, POSITIVE = 1, NEGATIVE = 2);

    // One record per state row, in map order, with the catalog amount of its effect.
    static std::vector<SpecialCharacterEffect> GetCurrentEffects();
    // The amount of the last effect in force (map order) that fits the task; 1 when none does.
    static float GetTotalBonusMultiplierToTask(std::string_view teamTaskId);
    static BonusStatus GetTotalBonusMultiplierToTaskStatus(std::string_view teamTaskId);
    // Ends every effect and removes the pending end entries from the calendar.
    static void clearAllEffects();
};

}  // namespace DB
