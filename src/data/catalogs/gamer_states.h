#pragma once

// Mood states and the options of the special states.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A mood state's priority and performance multiplier (keyed by the state's name).
class CCeo_List_Gamer_States : public DAORow<CCeo_List_Gamer_States> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Gamer_States";
    DbString id;
    float attencion_multiply = 0;
    int check_order = 0;
    float ban_chance_increase = 0;
    float injury_chance_increase = 0;

    static const ColumnList<CCeo_List_Gamer_States>& columns() {
        static const ColumnList<CCeo_List_Gamer_States> list{
            {"id", &CCeo_List_Gamer_States::id},
            {"attencion_multiply", &CCeo_List_Gamer_States::attencion_multiply},
            {"check_order", &CCeo_List_Gamer_States::check_order},
            {"ban_chance_increase", &CCeo_List_Gamer_States::ban_chance_increase},
            {"injury_chance_increase", &CCeo_List_Gamer_States::injury_chance_increase}};
        return list;
    }
};
using CCeo_List_Gamer_StatesPtr = std::shared_ptr<CCeo_List_Gamer_States>;

class CCeo_List_Gamer_StatesDAO : public NamedRowTable<CCeo_List_Gamer_States> {
  public:
    Named None{this, "None"};
    Named OnFire{this, "OnFire"};
    Named Normal{this, "Normal"};
    Named Sad{this, "Sad"};
    Named Depressed{this, "Depressed"};
    Named Stressed{this, "Stressed"};
    Named Nervous{this, "Nervous"};
    Named Angry{this, "Angry"};
    Named Bored{this, "Bored"};
    Named Tired{this, "Tired"};
    Named Sick{this, "Sick"};
};

// The five ways to act on a gamer in one special state (keyed by the state's name).
class CCeo_List_Gamer_States_Special : public DAORow<CCeo_List_Gamer_States_Special> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Gamer_States_Special";
    DbString id;
    DbString locale_option_01;
    int money_option_01 = 0;
    int time_option_01 = 0;
    int value_option_01 = 0;
    DbString contextual_option_01;
    DbString substate_option_01;
    DbString locale_option_02;
    int money_option_02 = 0;
    int time_option_02 = 0;
    int value_option_02 = 0;
    DbString contextual_option_02;
    DbString substate_option_02;
    DbString locale_option_03;
    int money_option_03 = 0;
    int time_option_03 = 0;
    int value_option_03 = 0;
    DbString contextual_option_03;
    DbString substate_option_03;
    DbString locale_option_04;
    int money_option_04 = 0;
    int time_option_04 = 0;
    int value_option_04 = 0;
    DbString contextual_option_04;
    DbString substate_option_04;
    DbString locale_option_05;
    int money_option_05 = 0;
    int time_option_05 = 0;
    int value_option_05 = 0;
    DbString contextual_option_05;
    DbString substate_option_05;

    static const ColumnList<CCeo_List_Gamer_States_Special>& columns() {
        static const ColumnList<CCeo_List_Gamer_States_Special> list{
            {"id", &CCeo_List_Gamer_States_Special::id},
            {"locale_option_01", &CCeo_List_Gamer_States_Special::locale_option_01},
            {"money_option_01", &CCeo_List_Gamer_States_Special::money_option_01},
            {"time_option_01", &CCeo_List_Gamer_States_Special::time_option_01},
            {"value_option_01", &CCeo_List_Gamer_States_Special::value_option_01},
            {"contextual_option_01", &CCeo_List_Gamer_States_Special::contextual_option_01},
            {"substate_option_01", &CCeo_List_Gamer_States_Special::substate_option_01},
            {"locale_option_02", &CCeo_List_Gamer_States_Special::locale_option_02},
            {"money_option_02", &CCeo_List_Gamer_States_Special::money_option_02},
            {"time_option_02", &CCeo_List_Gamer_States_Special::time_option_02},
            {"value_option_02", &CCeo_List_Gamer_States_Special::value_option_02},
            {"contextual_option_02", &CCeo_List_Gamer_States_Special::contextual_option_02},
            {"substate_option_02", &CCeo_List_Gamer_States_Special::substate_option_02},
            {"locale_option_03", &CCeo_List_Gamer_States_Special::locale_option_03},
            {"money_option_03", &CCeo_List_Gamer_States_Special::money_option_03},
            {"time_option_03", &CCeo_List_Gamer_States_Special::time_option_03},
            {"value_option_03", &CCeo_List_Gamer_States_Special::value_option_03},
            {"contextual_option_03", &CCeo_List_Gamer_States_Special::contextual_option_03},
            {"substate_option_03", &CCeo_List_Gamer_States_Special::substate_option_03},
            {"locale_option_04", &CCeo_List_Gamer_States_Special::locale_option_04},
            {"money_option_04", &CCeo_List_Gamer_States_Special::money_option_04},
            {"time_option_04", &CCeo_List_Gamer_States_Special::time_option_04},
            {"value_option_04", &CCeo_List_Gamer_States_Special::value_option_04},
            {"contextual_option_04", &CCeo_List_Gamer_States_Special::contextual_option_04},
            {"substate_option_04", &CCeo_List_Gamer_States_Special::substate_option_04},
            {"locale_option_05", &CCeo_List_Gamer_States_Special::locale_option_05},
            {"money_option_05", &CCeo_List_Gamer_States_Special::money_option_05},
            {"time_option_05", &CCeo_List_Gamer_States_Special::time_option_05},
            {"value_option_05", &CCeo_List_Gamer_States_Special::value_option_05},
            {"contextual_option_05", &CCeo_List_Gamer_States_Special::contextual_option_05},
            {"substate_option_05", &CCeo_List_Gamer_States_Special::substate_option_05}};
        return list;
    }
};
using CCeo_List_Gamer_States_SpecialPtr = std::shared_ptr<CCeo_List_Gamer_States_Special>;

class CCeo_List_Gamer_States_SpecialDAO : public NamedRowTable<CCeo_List_Gamer_States_Special> {
  public:
    // One option of a special state: what it costs, how long its task takes and how much it
    // heals.
    struct MoodHealingMethod {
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
        std::string substate;
    };

    Named OnFire{this, "OnFire"};
    Named Stressed{this, "Stressed"};
    Named Nervous{this, "Nervous"};
    Named Angry{this, "Angry"};
    Named Depressed{this, "Depressed"};

    // The five options of the state's row, option 01 first (empty ones too); none when the
    // state has no row.
    static std::optional<std::vector<MoodHealingMethod>> GetHealingMethods(
        std::string_view moodState);
};

}  // namespace DB
