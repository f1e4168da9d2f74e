/*
 * Looks up one special mood state by name and turns the numbered option columns of its row into a
 * list of five records.
 */
#include "data/catalogs/gamer_states.h"

#include "data/hub/dao.h"

namespace DB {

std::optional<std::vector<CCeo_List_Gamer_States_SpecialDAO::MoodHealingMethod>>
CCeo_List_Gamer_States_SpecialDAO::GetHealingMethods(std::string_view moodState) {
    auto row = DAO::Ceo_List_Gamer_States_Special->getByid(DbString(moodState));
    if (!row) return std::nullopt;
    const auto& r = *row;
    // The values are matched to the constructor's parameters by position alone. Money, time and
    // value are all int, so swapping two of them would still compile and give wrong options.
    return std::vector<MoodHealingMethod>{
        {r.locale_option_01, r.money_option_01, r.time_option_01, r.value_option_01,
         r.contextual_option_01, r.substate_option_01},
        {r.locale_option_02, r.money_option_02, r.time_option_02, r.value_option_02,
         r.contextual_option_02, r.substate_option_02},
        {r.locale_option_03, r.money_option_03, r.time_option_03, r.value_option_03,
         r.contextual_option_03, r.substate_option_03},
        {r.locale_option_04, r.money_option_04, r.time_option_04, r.value_option_04,
         r.contextual_option_04, r.substate_option_04},
        {r.locale_option_05, r.money_option_05, r.time_option_05, r.value_option_05,
         r.contextual_option_05, r.substate_option_05}};
}

}  // namespace DB
