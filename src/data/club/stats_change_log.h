#pragma once

#include <memory>
#include <string>

#include "data/club/stats_change_type.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

class ClubMember;

class CCeo_Tactics_Qor;
class CCeo_List_Heroes;

// One recorded change of a gamer's statistics, with its time.
class CCeo_Stats_Change_Log : public DAORow<CCeo_Stats_Change_Log> {
  public:
    static constexpr const char* kTableName = "Ceo_Stats_Change_Log";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Stats_Change_Log(COLUMN, KEYED) \
    COLUMN(int, id)                                          \
    COLUMN(DbString, change_type)                            \
    COLUMN(int, id_gamer)                                    \
    COLUMN(float, energy)                                    \
    COLUMN(float, focus)                                     \
    COLUMN(float, mood)                                      \
    COLUMN(float, skill1)                                    \
    COLUMN(float, skill2)                                    \
    COLUMN(float, skill3)                                    \
    COLUMN(float, skill4)                                    \
    COLUMN(float, skill5)                                    \
    COLUMN(float, skill6)                                    \
    COLUMN(float, skill7)                                    \
    COLUMN(float, skill8)                                    \
    COLUMN(float, domain_amount)                             \
    COLUMN(float, tactic_amount)                             \
    COLUMN(float, money)                                     \
    COLUMN(float, time)                                      \
    COLUMN(int, skill_points_earned)                         \
    COLUMN(int, heroe_points_earned)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Stats_Change_Log)
};
using CCeo_Stats_Change_LogPtr = std::shared_ptr<CCeo_Stats_Change_Log>;

class CCeo_Stats_Change_LogDAO : public TableAccess<CCeo_Stats_Change_Log> {
  public:
    // New lists in table order: the gamer's rows; the rows of exactly that kind name.
    List fillByid_gamer(int id_gamer) const {
        return fillWhere(&CCeo_Stats_Change_Log::id_gamer, id_gamer);
    }
    List fillBychange_type(const std::string& change_type) const {
        return fillWhere(&CCeo_Stats_Change_Log::change_type, change_type);
    }

    // The gamer's rows with start < time < end (both bounds left out), in table order.
    static List FindAllStatsLog(int id_gamer, float start, float end);
    // The gamer's latest row of that kind, or none.
    static CCeo_Stats_Change_LogPtr getLastChangeForGamerAndType(int gamerId,
                                                                 DB::CEOStatsChangeType type);

    // Records a tactic training of the member (the hero is not used).
    static void saveTacticTrain(const CCeo_Tactics_Qor& tactic, const CCeo_List_Heroes* hero,
                                DB::ClubMember& member);
    // After-match training of the member's last selected hero; writes no row.
    static void saveHeroTrain(DB::ClubMember& member, float multiplierEnergy, float multiplierMood);
    // After-match training of the member's skills; writes no row.
    static void saveSkillsTrain(DB::ClubMember& member, float multiplierEnergy,
                                float multiplierMood);
};

}  // namespace DB
