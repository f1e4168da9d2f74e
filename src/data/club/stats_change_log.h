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
    int id = 0;
    DbString change_type;
    int id_gamer = 0;
    float energy = 0;
    float focus = 0;
    float mood = 0;
    float skill1 = 0;
    float skill2 = 0;
    float skill3 = 0;
    float skill4 = 0;
    float skill5 = 0;
    float skill6 = 0;
    float skill7 = 0;
    float skill8 = 0;
    float domain_amount = 0;
    float tactic_amount = 0;
    float money = 0;
    float time = 0;
    int skill_points_earned = 0;
    int heroe_points_earned = 0;

    static const ColumnList<CCeo_Stats_Change_Log>& columns() {
        static const ColumnList<CCeo_Stats_Change_Log> list{
            {"id", &CCeo_Stats_Change_Log::id},
            {"change_type", &CCeo_Stats_Change_Log::change_type},
            {"id_gamer", &CCeo_Stats_Change_Log::id_gamer},
            {"energy", &CCeo_Stats_Change_Log::energy},
            {"focus", &CCeo_Stats_Change_Log::focus},
            {"mood", &CCeo_Stats_Change_Log::mood},
            {"skill1", &CCeo_Stats_Change_Log::skill1},
            {"skill2", &CCeo_Stats_Change_Log::skill2},
            {"skill3", &CCeo_Stats_Change_Log::skill3},
            {"skill4", &CCeo_Stats_Change_Log::skill4},
            {"skill5", &CCeo_Stats_Change_Log::skill5},
            {"skill6", &CCeo_Stats_Change_Log::skill6},
            {"skill7", &CCeo_Stats_Change_Log::skill7},
            {"skill8", &CCeo_Stats_Change_Log::skill8},
            {"domain_amount", &CCeo_Stats_Change_Log::domain_amount},
            {"tactic_amount", &CCeo_Stats_Change_Log::tactic_amount},
            {"money", &CCeo_Stats_Change_Log::money},
            {"time", &CCeo_Stats_Change_Log::time},
            {"skill_points_earned", &CCeo_Stats_Change_Log::skill_points_earned},
            {"heroe_points_earned", &CCeo_Stats_Change_Log::heroe_points_earned}};
        return list;
    }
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
                                                                 CEOStatsChangeType type);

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
