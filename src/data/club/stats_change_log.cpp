/*
 * Reads the log of gamer changes and applies the three kinds of training to a club member. Tactic
 * training writes a log row, while hero and skill training draw a random amount around a balance
 * value, scale it by the energy and mood multipliers and hand it to the gamer's own experience
 * code. All three do nothing for a member without gamer data.
 */
#include "data/club/stats_change_log.h"

#include "base/house/house_types.h"
#include "base/util/list_sort.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "engine/core/random.h"

using core::ListSort;
using house::GamerStatusInfo;

namespace DB {
namespace {

float now() {
    return base::port<DB::ClockPort>().GetTime();
}

// (up + r) x both multipliers, r drawn from -offset to offset.
float trainingAmount(float up, float offset, float multiplierEnergy, float multiplierMood) {
    // With up 10, offset 2 and multipliers 0.5 and 1, a draw of -2 gives 4 and a draw of 2 gives
    // 6. The offset is added before scaling, so low multipliers shrink the spread as well.
    float r = engine::Random::Range(-offset, offset);
    return (up + r) * multiplierEnergy * multiplierMood;
}

}  // namespace

CCeo_Stats_Change_LogDAO::List CCeo_Stats_Change_LogDAO::FindAllStatsLog(int id_gamer, float start,
                                                                         float end) {
    List out;
    for (const auto& row : DAO::Ceo_Stats_Change_Log->fillByid_gamer(id_gamer))
        if (start < row->time && row->time < end) out.push_back(row);
    return out;
}

// The type is matched through its enum name, the same text that saveTacticTrain stores, so
// renaming an enumerator cuts it off from rows already saved.
CCeo_Stats_Change_LogPtr CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(
    int gamerId, DB::CEOStatsChangeType type) {
    List rows;
    for (const auto& row : DAO::Ceo_Stats_Change_Log->fillBychange_type(enumName(type)))
        if (row->id_gamer == gamerId) rows.push_back(row);
    // Sorts newest first: the comparison gives -1 when a is later than b, so times 3 and 8 end up
    // as 8, 3 and the front row is the latest.
    ListSort::sort(rows, [](const CCeo_Stats_Change_LogPtr& a, const CCeo_Stats_Change_LogPtr& b) {
        return b->time < a->time ? -1 : (a->time < b->time ? 1 : 0);
    });
    return rows.empty() ? nullptr : rows.front();
}

void CCeo_Stats_Change_LogDAO::saveTacticTrain(const CCeo_Tactics_Qor& tactic,
                                               const CCeo_List_Heroes*, DB::ClubMember& member) {
    if (!member.GamerDataCEO) return;
    int gamerId = member.GamerDataCEO->id.get();
    // Called only for its effect: the gamer has a domain row for this tactic afterwards, and the
    // returned value is not needed.
    CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(tactic.id, gamerId);
    // Only kind, gamer and time are filled in; the amount columns keep the values of a new row,
    // and the row does not say which tactic was trained.
    auto row = std::make_shared<CCeo_Stats_Change_Log>();
    row->change_type = enumName(DB::CEOStatsChangeType::TrainTactic);
    row->id_gamer = gamerId;
    row->time = now();
    DAO::Ceo_Stats_Change_Log->save(row, true);
}

void CCeo_Stats_Change_LogDAO::saveHeroTrain(DB::ClubMember& member, float multiplierEnergy,
                                             float multiplierMood) {
    if (!member.GamerDataCEO) return;
    const auto& balance = *DAO::Ceo_GameBalance;
    float amount = trainingAmount(balance.gb_Team_Training_Heroe_up.value(),
                                  balance.gb_Team_Training_Heroe_Offset.value(), multiplierEnergy,
                                  multiplierMood);
    CGamer_Data_Ceo& gamer = *member.GamerDataCEO;
    // The cast drops the fraction, so an amount of 2.9 adds 2 points of experience and anything
    // below 1 adds none.
    CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(gamer, gamer.last_selected_hero,
                                                static_cast<int>(amount));
    // Checked after the experience is added, so points just earned count. Points left over from
    // before also show the status, even if this training brought none.
    if (gamer.unspent_skill_points > 0) member.ShowWorldStatusInfo(GamerStatusInfo::Level_Heroes);
}

void CCeo_Stats_Change_LogDAO::saveSkillsTrain(DB::ClubMember& member, float multiplierEnergy,
                                               float multiplierMood) {
    if (!member.GamerDataCEO) return;
    const auto& balance = *DAO::Ceo_GameBalance;
    float amount = trainingAmount(balance.gb_Team_Training_Skill_up.value(),
                                  balance.gb_Team_Training_Skill_Offset.value(), multiplierEnergy,
                                  multiplierMood);
    CGamer_Data_Ceo& gamer = *member.GamerDataCEO;
    // Twice the drawn amount is passed on, and as a float: 2.9 becomes 5.8 with no rounding here.
    CGamer_Data_CeoDAO::trainSkills(gamer, amount * 2);
    if (gamer.unspent_skill_points > 0) member.ShowWorldStatusInfo(GamerStatusInfo::Level_Skills);
}

}  // namespace DB
