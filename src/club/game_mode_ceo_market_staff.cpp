/*
 * Fills the market's pool of unemployed staff with random types, qualities, bonuses and salaries,
 * and picks candidates from it for the player's club and for other teams. The pool is the set of
 * staff rows whose team id is 0, and the functions here read it through freeStaff.
 * GenerateFreeStaff rewrites those rows in place, and the two pickers filter on the type text and
 * quality it wrote.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/util/extensions.h"
#include "club/game_mode_ceo_market.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/club/balance.h"
#include "data/club/houses.h"
#include "data/club/salaries.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "league/careers/ceo_gamer_progression.h"

namespace club {

namespace {

// Successive indexes take turns through the three types, so a shuffled list gets them in near
// equal numbers: 0 is Coach, 1 Marketing, 2 Shrink, 3 Coach again.
CEOStaffType typeForIndex(size_t index) {
    static constexpr CEOStaffType kCycle[] = {CEOStaffType::Coach, CEOStaffType::Marketing,
                                              CEOStaffType::Shrink};
    return kCycle[index % 3];
}

// Generated qualities are multiples of 20, so 20 and 40 share the first limit, while 60, 80 and
// 100 each have their own. Above 100 the limit is 0.
float highestBonusSize(float quality) {
    auto& balance = DB::DAO::Ceo_GameBalance;
    if (quality <= 40) return balance->gb_generate_staff_skill_Level_1.value();
    if (quality <= 60) return balance->gb_generate_staff_skill_Level_3.value();
    if (quality <= 80) return balance->gb_generate_staff_skill_Level_4.value();
    if (quality <= 100) return balance->gb_generate_staff_skill_Level_5.value();
    return 0;
}

// Draws one bonus kind from the pool (removing it) and its size.
void drawBonus(std::vector<int>& pool, float highest, int& kind, int& size) {
    // An empty pool leaves kind and size as the caller set them.
    if (pool.empty()) return;
    int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    // Keeps the index inside the pool even if the draw returns its upper bound.
    index = std::clamp(index, 0, static_cast<int>(pool.size()) - 1);
    kind = pool[static_cast<size_t>(index)];
    pool.erase(pool.begin() + index);
    float base = DB::DAO::Ceo_GameBalance->gb_generate_staff_skill_Level_Base.value();
    // The cast drops the fraction, so a draw of 7.9 is stored as 7.
    size = static_cast<int>(engine::Random::Range(base, highest));
}

std::vector<DB::CCeo_Staff_StatePtr> freeStaff() {
    return DB::DAO::Ceo_Staff_State->fillByid_team(0);
}

// House levels count in steps of 20 quality points: a maximum level of 3 admits staff up to
// quality 60. Without a house the limit is 100, and a type outside these three gets 0.
int houseQualityLimit(CEOStaffType type, const std::shared_ptr<DB::CCeo_List_HousesTeams>& house) {
    if (!house) return 100;
    switch (type) {
        case CEOStaffType::Shrink:
            return house->shrink_max_level * 20;
        case CEOStaffType::Marketing:
            return house->marketing_max_level * 20;
        case CEOStaffType::Coach:
            return house->coach_max_level * 20;
        default:
            return 0;
    }
}

// Gives a staff row whose character has no biography a new random one.
void repairBiography(DB::CCeo_Staff_State& row, CEOStaffType type) {
    if (DB::DAO::Character_Bio->getByid(row.id_staff)) return;
    engine::Log::error("staffBio NULL en GetFreeStaff type " + enumName(type) + " idStaff: " +
                       std::to_string(row.id_staff) + " id: " + std::to_string(row.id));
    auto bio = DB::CharacterCustomizerHelper::GenerateRandomBio(
        nullptr, -1, DB::DAO::Ceo_GameBalance->gb_Gamers_Girls_Percentaje.value());
    if (!bio) return;
    auto& progression = league::CEOGamerProgression::Instance();
    bio->age = engine::Random::Range(progression.GamerMinAge(), progression.GamerMaxAge());
    DB::DAO::Character_Bio->save(bio, true);
    // The row now points at the new biography, so it must be saved first to have its id.
    row.id_staff = bio->id.get();
}

}  // namespace

// Works on a shuffled list, so which row gets which type and quality differs from run to run. With
// 60 rows the group is 6: rows 0 to 5 use base 10, rows 6 to 11 base 20, and so on up to the cap
// of 90, which the last two groups share.
void GameMode_CEOMarket::GenerateFreeStaff() {
    auto rows = freeStaff();
    core::Extensions::Shuffle(rows);
    // Fewer than ten rows would make the group 0; they share one group instead.
    size_t group = std::max<size_t>(rows.size() / 10, 1);
    float base = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        DB::CCeo_Staff_State& row = *rows[i];
        CEOStaffType type = typeForIndex(i);
        row.type = enumName(type);
        if (i % group == 0) base += 10;
        base = std::min(base, 90.0f);

        float quality = engine::Random::Range(base - 5, base + 5);
        // Rounds up to the next multiple of 20: base 10 draws 5 to 15 and gives 20, base 20 draws
        // 15 to 25 and gives 20 or 40, base 90 gives 100.
        row.quality = std::ceil(quality / 20) * 20;
        float highest = highestBonusSize(row.quality);

        int* kinds[] = {&row.staff_skill_1, &row.staff_skill_2, &row.staff_skill_3};
        int* sizes[] = {&row.staff_skill_value_1, &row.staff_skill_value_2,
                        &row.staff_skill_value_3};
        // Clears sizes from an earlier generation, so slots left without a bonus add nothing to
        // the salary sum below.
        for (int slot = 0; slot < 3; ++slot)
            *sizes[slot] = 0;
        // Marketing staff never draw kinds 4 and 5. Even this smaller pool outlasts the three
        // draws a row can make, and the shared pool keeps a row from getting one kind twice.
        std::vector<int> pool = type == CEOStaffType::Marketing
                                    ? std::vector<int>{1, 2, 3, 6}
                                    : std::vector<int>{1, 2, 3, 4, 5, 6};
        // Quality 20 gives one bonus, 40 gives two, and 60 or more gives three.
        int bonuses = row.quality >= 60 ? 3 : row.quality >= 40 ? 2 : 1;
        for (int slot = 0; slot < bonuses; ++slot)
            drawBonus(pool, highest, *kinds[slot], *sizes[slot]);
        GenerateSalary(row,
                       row.staff_skill_value_1 + row.staff_skill_value_2 + row.staff_skill_value_3);
    }
}

// Reads type and quality back from the row, so both must be set before the call. A type text that
// does not parse is priced as None.
void GameMode_CEOMarket::GenerateSalary(DB::CCeo_Staff_State& staffState, int skillTotal) {
    CEOStaffType type = parseEnum<CEOStaffType>(staffState.type.str()).value_or(CEOStaffType::None);
    staffState.salary = static_cast<float>(DB::CCeo_List_Staff_SalariesDAO::GetStaffSalary(
        type, staffState.quality, static_cast<float>(skillTotal)));
}

std::vector<DB::CCeo_Staff_StatePtr> GameMode_CEOMarket::GetFreeStaff(
    CEOStaffType type, const std::shared_ptr<DB::CCeo_List_HousesTeams>& house) {
    const int limit = houseQualityLimit(type, house);
    const std::string typeName = enumName(type);
    std::vector<DB::CCeo_Staff_StatePtr> kept;
    for (const auto& row : freeStaff()) {
        if (!row) {
            engine::Log::error("staffState NULL en GetFreeStaff type " + typeName);
            continue;
        }
        if (row->type.str() == typeName && row->quality <= static_cast<float>(limit))
            kept.push_back(row);
    }
    // Repairs every matching row, not just those returned, and does so before the cut to six.
    for (const auto& row : kept)
        repairBiography(*row, type);
    // Shuffling before the cut makes the six a random choice among all that match.
    core::Extensions::Shuffle(kept);
    if (kept.size() > 6) kept.resize(6);
    return kept;
}

DB::CCeo_Staff_StatePtr GameMode_CEOMarket::EmployeeForIATeam(
    const std::shared_ptr<DB::Ckyn_team_data>& team, CEOStaffType type) {
    if (!team) return nullptr;
    float level = DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, false);
    auto band = DB::CCeo_List_Staff_AverageDAO::GetByLevel(level);
    std::vector<DB::CCeo_Staff_StatePtr> kept = freeStaff();
    if (band) {
        float target = static_cast<float>(band->typicalQuality(type));
        const std::string typeName = enumName(type);
        // Keeps rows of the wanted type within 10 points of the target, both ends included: a
        // target of 50 accepts 40 and 60, a target of 60 accepts 60 alone among the generated
        // steps.
        std::erase_if(kept, [&](const DB::CCeo_Staff_StatePtr& row) {
            return row->type.str() != typeName || row->quality < target - 10 ||
                   row->quality > target + 10;
        });
    }
    if (kept.empty()) return nullptr;
    // The team id picks the row, so the same team gets the same row as long as the list is
    // unchanged: id 23 with five rows gives index 3. The empty check above also prevents a
    // division by zero.
    return kept[static_cast<size_t>(team->id.get()) % kept.size()];
}

}  // namespace club
