/*
 * Describes two tables keyed by mood name: one holds a mood's multiplier, check order and chance
 * increases, the other five numbered ways to act on a gamer in that mood. Each row class lists its
 * columns in a macro and hands that list to VANTARO_COLUMNS. The DAO classes give access to the
 * rows, and the special one also reshapes a row into MoodHealingMethod records. The two tables
 * meet only through the mood's name, which a gamer record carries in Mood_State.
 */
#pragma once

// Mood states and the options of the special states.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A mood state's priority and performance multiplier (keyed by the state's name).
class CCeo_List_Gamer_States : public DAORow<CCeo_List_Gamer_States> {
  public:
    // attencion_multiply is the mood factor that CGamer_Data_CeoDAO::getPenaltiesMultiplier puts
    // into the skill average: 1 changes nothing, and 0.5 turns an average of 70 into 35.
    static constexpr const char* kTableName = "Ceo_List_Gamer_States";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Gamer_States(COLUMN, KEYED) \
    COLUMN(DbString, id)                                      \
    COLUMN(float, attencion_multiply)                         \
    COLUMN(int, check_order)                                  \
    COLUMN(float, ban_chance_increase)                        \
    COLUMN(float, injury_chance_increase)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Gamer_States)
};
using CCeo_List_Gamer_StatesPtr = std::shared_ptr<CCeo_List_Gamer_States>;

// A lookup by a mood name that has no row gives null; getPenaltiesMultiplier then logs a warning
// and uses a factor of 1.
class CCeo_List_Gamer_StatesDAO : public NamedRowTable<CCeo_List_Gamer_States> {
  public:
    VANTARO_NAMED_ROW(None)
    VANTARO_NAMED_ROW(OnFire)
    VANTARO_NAMED_ROW(Normal)
    VANTARO_NAMED_ROW(Sad)
    VANTARO_NAMED_ROW(Depressed)
    VANTARO_NAMED_ROW(Stressed)
    VANTARO_NAMED_ROW(Nervous)
    VANTARO_NAMED_ROW(Angry)
    VANTARO_NAMED_ROW(Bored)
    VANTARO_NAMED_ROW(Tired)
    VANTARO_NAMED_ROW(Sick)
};

// The five ways to act on a gamer in one special state (keyed by the state's name).
class CCeo_List_Gamer_States_Special : public DAORow<CCeo_List_Gamer_States_Special> {
  public:
    // Every option repeats the same six columns under a suffix from 01 to 05. GetHealingMethods
    // names each of these columns itself, so another option has to be added both here and there.
    static constexpr const char* kTableName = "Ceo_List_Gamer_States_Special";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Gamer_States_Special(COLUMN, KEYED) \
    COLUMN(DbString, id)                                              \
    COLUMN(DbString, locale_option_01)                                \
    COLUMN(int, money_option_01)                                      \
    COLUMN(int, time_option_01)                                       \
    COLUMN(int, value_option_01)                                      \
    COLUMN(DbString, contextual_option_01)                            \
    COLUMN(DbString, substate_option_01)                              \
    COLUMN(DbString, locale_option_02)                                \
    COLUMN(int, money_option_02)                                      \
    COLUMN(int, time_option_02)                                       \
    COLUMN(int, value_option_02)                                      \
    COLUMN(DbString, contextual_option_02)                            \
    COLUMN(DbString, substate_option_02)                              \
    COLUMN(DbString, locale_option_03)                                \
    COLUMN(int, money_option_03)                                      \
    COLUMN(int, time_option_03)                                       \
    COLUMN(int, value_option_03)                                      \
    COLUMN(DbString, contextual_option_03)                            \
    COLUMN(DbString, substate_option_03)                              \
    COLUMN(DbString, locale_option_04)                                \
    COLUMN(int, money_option_04)                                      \
    COLUMN(int, time_option_04)                                       \
    COLUMN(int, value_option_04)                                      \
    COLUMN(DbString, contextual_option_04)                            \
    COLUMN(DbString, substate_option_04)                              \
    COLUMN(DbString, locale_option_05)                                \
    COLUMN(int, money_option_05)                                      \
    COLUMN(int, time_option_05)                                       \
    COLUMN(int, value_option_05)                                      \
    COLUMN(DbString, contextual_option_05)                            \
    COLUMN(DbString, substate_option_05)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Gamer_States_Special)
};
using CCeo_List_Gamer_States_SpecialPtr = std::shared_ptr<CCeo_List_Gamer_States_Special>;

// The list that GetHealingMethods returns holds its own strings and numbers, so a later change to
// the row does not show in a list already handed out.
class CCeo_List_Gamer_States_SpecialDAO : public NamedRowTable<CCeo_List_Gamer_States_Special> {
  public:
    // One option of a special state: what it costs, how long its task takes and how much it
    // heals.
    struct MoodHealingMethod {
        // The texts come in by value and are moved into the fields. In each initialiser the name
        // outside the parentheses is the field and the one inside is the parameter, so the moves
        // empty the parameters and not the fields.
        MoodHealingMethod(std::string locale_option, int money_option, int time_option,
                          int value_option, std::string contextual_option, std::string substate)
            : locale_option(std::move(locale_option)),
              money_option(money_option),
              time_option(time_option),
              value_option(value_option),
              contextual_option(std::move(contextual_option)),
              substate(std::move(substate)) {}

        std::string locale_option;
        int money_option;
        int time_option;
        int value_option;
        std::string contextual_option;
        // Filled from the row's substate_option column of the same option number.
        std::string substate;
    };

    // These five names also appear in CCeo_List_Gamer_StatesDAO, so the same mood name can be used
    // with both tables; the other six moods are named only there.
    VANTARO_NAMED_ROW(OnFire)
    VANTARO_NAMED_ROW(Stressed)
    VANTARO_NAMED_ROW(Nervous)
    VANTARO_NAMED_ROW(Angry)
    VANTARO_NAMED_ROW(Depressed)

    // The five options of the state's row, option 01 first (empty ones too); none when the
    // state has no row.
    static std::optional<std::vector<MoodHealingMethod>> GetHealingMethods(
        std::string_view moodState);
};

}  // namespace DB
