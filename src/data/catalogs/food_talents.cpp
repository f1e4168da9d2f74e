/*
 * Answers two sets of rules from the game tables: what a gamer eats at each meal, and what the
 * captain's talent is worth. Food choices are rows found by gamer and meal name; reading one
 * through GetGamerFood can create it, and GetFood and SelectFood build on that. The daily maxima
 * come from the food table alone. For talents, TalentFactor joins the captain's row, reached
 * through the club port, with a cooldown counted from the date in the history sheet. No result is
 * cached here, so each call looks its rows up again.
 */
#include "data/catalogs/food_talents.h"

#include <optional>

#include "base/util/list_sort.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/club/gamer_food.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

using core::ListSort;

namespace DB {
namespace {

// Any value besides Morning and Midday, None included, falls to the last case, so the returned
// pointer is never null. The row behind it can still be absent, which is why callers test row() as
// well.
const NamedRow<CCeo_List_Team_Food>* defaultFoodOf(FoodTime time) {
    auto& foods = DAO::Ceo_List_Team_Food;
    switch (time) {
        case FoodTime::Morning:
            return &foods->Food_01;
        case FoodTime::Midday:
            return &foods->Food_05;
        default:
            return &foods->Food_09;
    }
}

// The largest value of the column among the foods of that type; none without such foods.
template <class M>
std::optional<int> bestOfType(int type, M CCeo_List_Team_Food::*column) {
    auto foods = DAO::Ceo_List_Team_Food->fillBytype(type);
    // front() below needs at least one element, and an empty result lets maxPerDay tell "no such
    // foods" from a best value of 0.
    if (foods.empty()) return std::nullopt;
    ListSort::sort(foods,
                   [column](const CCeo_List_Team_FoodPtr& a, const CCeo_List_Team_FoodPtr& b) {
                       // A positive result puts b first, giving descending order: for 3 and 8 it
                       // is 8 - 3 = 5, so the 8 leads.
                       return (*b).*column - (*a).*column;
                   });
    return foods.front().get()->*column;
}

// With a best breakfast of 4 and a best main meal of 6 the day yields 4 + 2 * 6 = 16. Without
// breakfasts that part counts as 0, and without main meals only the breakfast value remains.
template <class M>
int maxPerDay(M CCeo_List_Team_Food::*column) {
    int best1 = bestOfType(CCeo_List_Team_FoodDAO::kBreakfast, column).value_or(0);
    auto best2 = bestOfType(CCeo_List_Team_FoodDAO::kMainMeal, column);
    if (!best2) return best1;
    return best1 + 2 * *best2;
}

float gameTime() {
    return base::port<DB::ClockPort>().GetTime();
}

}  // namespace

// ---------------------------------------------------------------- food

std::string CCeo_List_Team_FoodDAO::GetSpritePath(const CCeo_List_Team_Food& food) {
    return "DietsIcons/Sprite_" + food.id;
}

std::string CCeo_List_Team_FoodDAO::GetName(const CCeo_List_Team_Food& food) {
    return base::port<DB::TextPort>().getLiteral(food.locale.str());
}

CCeo_Gamer_FoodPtr CCeo_List_Team_FoodDAO::GetGamerFood(int idGamer, FoodTime time) {
    auto& choices = DAO::Ceo_Gamer_Food;
    std::string meal = enumName(time);
    for (const auto& choice : choices->fillByid_gamer(idGamer))
        if (choice->time == meal) return choice;

    const auto* food = defaultFoodOf(time);
    if (!food || !food->row()) {
        engine::Log::warning(std::string("No default food ") + (food ? food->key() : "") +
                             " for the meal " + meal + "; gamer " + std::to_string(idGamer) +
                             " has no choice");
        return nullptr;
    }
    auto choice = std::make_shared<CCeo_Gamer_Food>();
    choice->id_gamer = idGamer;
    choice->time = DbString(meal);
    choice->id_food = food->row()->id;
    // Once saved, the row is found by the loop above on the next call, so the default is created
    // only once per gamer and meal.
    choices->save(choice, true);
    return choice;
}

CCeo_List_Team_FoodPtr CCeo_List_Team_FoodDAO::GetFood(int idGamer, FoodTime time) {
    auto choice = GetGamerFood(idGamer, time);
    if (!choice) return nullptr;
    return DAO::Ceo_List_Team_Food->getByid(choice->id_food);
}

void CCeo_List_Team_FoodDAO::SelectFood(int idGamer, FoodTime time,
                                        const CCeo_List_Team_Food& food) {
    if (auto choice = GetGamerFood(idGamer, time)) {
        // The row may have been created with the default food a moment ago; either way the shared
        // row is edited in place, so the gamer keeps one row per meal.
        choice->id_food = food.id;
        return;
    }
    // Without a default there is no choice yet: the selected food becomes the first one.
    auto choice = std::make_shared<CCeo_Gamer_Food>();
    choice->id_gamer = idGamer;
    choice->time = DbString(enumName(time));
    choice->id_food = food.id;
    DAO::Ceo_Gamer_Food->save(choice, true);
}

int CCeo_List_Team_FoodDAO::calculeMaxHapinessPerDay() {
    return maxPerDay(&CCeo_List_Team_Food::mood);
}

int CCeo_List_Team_FoodDAO::calculeMaxHealthPerDay() {
    return maxPerDay(&CCeo_List_Team_Food::healt);
}

CCeo_List_Team_FoodDAO::List CCeo_List_Team_FoodDAO::getTeamDailyFood() {
    auto* team = base::port<DB::ClubPort>().team();
    if (!team) return {};
    return getTeamDailyFood(team->getTeamMembersGamerData());
}

CCeo_List_Team_FoodDAO::List CCeo_List_Team_FoodDAO::getTeamDailyFood(
    const std::vector<CGamer_Data_CeoPtr>& gamers) {
    List foods;
    for (const auto& gamer : gamers) {
        if (!gamer) continue;
        // This reads stored choices only and creates no defaults, unlike GetGamerFood, so a gamer
        // without choice rows adds nothing to the list.
        for (const auto& choice : DAO::Ceo_Gamer_Food->fillByid_gamer(gamer->id.get()))
            foods.push_back(DAO::Ceo_List_Team_Food->getByid(choice->id_food));
    }
    return foods;
}

// ---------------------------------------------------------------- captain talents

CCeo_List_Captain_TalentsPtr CCeo_List_Captain_TalentsDAO::talentOf(const CGamer_Data_Ceo* gamer) {
    if (!gamer) return nullptr;
    return DAO::Ceo_List_Captain_Talents->getByid(gamer->captain_talent_id);
}

namespace {

CCeo_List_Captain_TalentsPtr captainTalent() {
    auto* team = base::port<DB::ClubPort>().team();
    DB::ClubMember* captain = team ? team->GetCaptain() : nullptr;
    return CCeo_List_Captain_TalentsDAO::talentOf(captain ? captain->GamerDataCEO.get() : nullptr);
}

}  // namespace

CCeo_List_Captain_TalentsDAO::CaptainTalentType
CCeo_List_Captain_TalentsDAO::GetCaptainTalentType() {
    auto talent = captainTalent();
    // An id that has no enumerator is cast unchanged and then equals none of the named types.
    return talent ? static_cast<CaptainTalentType>(talent->id) : CaptainTalentType::NONE;
}

bool CCeo_List_Captain_TalentsDAO::CaptainHasTalent(CaptainTalentType talentType) {
    return talentType == GetCaptainTalentType();
}

bool CCeo_List_Captain_TalentsDAO::isActiveAt(float captainChangeDate, float now) {
    float cooldown = DAO::Ceo_GameBalance->gb_captain_skill_cooldown.value();
    // The bound is inclusive: with a change on day 10 and a cooldown of 3, the talent works from
    // day 13.0 on, but not at 12.9.
    return now >= captainChangeDate + cooldown;
}

bool CCeo_List_Captain_TalentsDAO::IsTalentActive() {
    float changeDate =
        Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::ceo_captain_change_date)->Value;
    return isActiveAt(changeDate, gameTime());
}

float CCeo_List_Captain_TalentsDAO::GetTalentMultiplier(CaptainTalentType) {
    auto talent = captainTalent();
    return talent ? talent->effect_multiplier : 1.0f;
}

float CCeo_List_Captain_TalentsDAO::TalentFactor(CaptainTalentType talentType) {
    // The type must be checked here because GetTalentMultiplier ignores its argument: a HYPE
    // captain asked about SCOUTING has to give 1, not the HYPE multiplier.
    if (CaptainHasTalent(talentType) && IsTalentActive()) return GetTalentMultiplier(talentType);
    return 1.0f;
}

}  // namespace DB
