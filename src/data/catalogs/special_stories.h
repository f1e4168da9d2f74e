#pragma once

// Visitor stories, how often each was started, and the timed effects in force.

#include <memory>
#include <string_view>
#include <vector>

#include "core/util/enum_util.h"
#include "data/catalogs/special_characters.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A visitor's story: texts, two answers with two results each, repeat and house rules.
class CCeo_List_Special_Characters_Histories
    : public DAORow<CCeo_List_Special_Characters_Histories> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Special_Characters_Histories";
    int id = 0;
    DbString owner_id;
    DbString dialogue_player;
    DbString dialogue_npc;
    DbString answer_locale_1;
    DbString answer_locale_2;
    DbString result_1a;
    DbString result_1b;
    DbString result_2a;
    DbString result_2b;
    DbString result_locale_1;
    DbString result_locale_2;
    bool repeatable = false;
    int house_unlock = 0;

    static const ColumnList<CCeo_List_Special_Characters_Histories>& columns() {
        static const ColumnList<CCeo_List_Special_Characters_Histories> list{
            {"id", &CCeo_List_Special_Characters_Histories::id},
            {"owner_id", &CCeo_List_Special_Characters_Histories::owner_id},
            {"dialogue_player", &CCeo_List_Special_Characters_Histories::dialogue_player},
            {"dialogue_npc", &CCeo_List_Special_Characters_Histories::dialogue_npc},
            {"answer_locale_1", &CCeo_List_Special_Characters_Histories::answer_locale_1},
            {"answer_locale_2", &CCeo_List_Special_Characters_Histories::answer_locale_2},
            {"result_1a", &CCeo_List_Special_Characters_Histories::result_1a},
            {"result_1b", &CCeo_List_Special_Characters_Histories::result_1b},
            {"result_2a", &CCeo_List_Special_Characters_Histories::result_2a},
            {"result_2b", &CCeo_List_Special_Characters_Histories::result_2b},
            {"result_locale_1", &CCeo_List_Special_Characters_Histories::result_locale_1},
            {"result_locale_2", &CCeo_List_Special_Characters_Histories::result_locale_2},
            {"repeatable", &CCeo_List_Special_Characters_Histories::repeatable},
            {"house_unlock", &CCeo_List_Special_Characters_Histories::house_unlock}};
        return list;
    }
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
    SetOnceId<int> id;
    int amount = 0;

    static const ColumnList<CCeo_Special_Characters_Histories_Log>& columns() {
        static const ColumnList<CCeo_Special_Characters_Histories_Log> list{
            {"id", &CCeo_Special_Characters_Histories_Log::id},
            {"amount", &CCeo_Special_Characters_Histories_Log::amount}};
        return list;
    }
};
using CCeo_Special_Characters_Histories_LogPtr =
    std::shared_ptr<CCeo_Special_Characters_Histories_Log>;

class CCeo_Special_Characters_Histories_LogDAO
    : public TableAccess<CCeo_Special_Characters_Histories_Log> {};

// A timed effect in force (keyed by the effect's id).
class CCeo_Special_Characters_Effects_State : public DAORow<CCeo_Special_Characters_Effects_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Special_Characters_Effects_State";
    SetOnceId<DbString> id;
    float startTime = 0;
    float endTime = 0;

    static const ColumnList<CCeo_Special_Characters_Effects_State>& columns() {
        static const ColumnList<CCeo_Special_Characters_Effects_State> list{
            {"id", &CCeo_Special_Characters_Effects_State::id},
            {"startTime", &CCeo_Special_Characters_Effects_State::startTime},
            {"endTime", &CCeo_Special_Characters_Effects_State::endTime}};
        return list;
    }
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
