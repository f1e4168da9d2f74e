#pragma once

#include <array>
#include <memory>

#include "core/util/enum_util.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// What the club's scouting uncovers about the next rival; stored by name.
VANTARO_ENUM(ScoutRevealType, int, TRAINING = 1, TACTICS = 2, INICIATIVE = 3);

// The rival's preparation for the club's next fixture and its scouting reveal order.
class CCeo_Next_Match_Info : public DAORow<CCeo_Next_Match_Info> {
  public:
    static constexpr const char* kTableName = "Ceo_Next_Match_Info";
    int id = 0;
    int id_league = 0;
    int id_match = 0;
    int id_rival = 0;
    int rival_iniciative = 0;
    DbString first_reveal;
    DbString second_reveal;
    DbString third_reveal;
    DbString fourth_reveal;
    int rival_training_level = 0;
    DbString first_training_reveal;
    DbString second_training_reveal;
    DbString third_training_reveal;
    DbString fourth_training_reveal;
    DbString fifth_training_reveal;
    int rival_tactic_id = 0;

    static const ColumnList<CCeo_Next_Match_Info>& columns() {
        static const ColumnList<CCeo_Next_Match_Info> list{
            {"id", &CCeo_Next_Match_Info::id},
            {"id_league", &CCeo_Next_Match_Info::id_league},
            {"id_match", &CCeo_Next_Match_Info::id_match},
            {"id_rival", &CCeo_Next_Match_Info::id_rival},
            {"rival_iniciative", &CCeo_Next_Match_Info::rival_iniciative},
            {"first_reveal", &CCeo_Next_Match_Info::first_reveal},
            {"second_reveal", &CCeo_Next_Match_Info::second_reveal},
            {"third_reveal", &CCeo_Next_Match_Info::third_reveal},
            {"fourth_reveal", &CCeo_Next_Match_Info::fourth_reveal},
            {"rival_training_level", &CCeo_Next_Match_Info::rival_training_level},
            {"first_training_reveal", &CCeo_Next_Match_Info::first_training_reveal},
            {"second_training_reveal", &CCeo_Next_Match_Info::second_training_reveal},
            {"third_training_reveal", &CCeo_Next_Match_Info::third_training_reveal},
            {"fourth_training_reveal", &CCeo_Next_Match_Info::fourth_training_reveal},
            {"fifth_training_reveal", &CCeo_Next_Match_Info::fifth_training_reveal},
            {"rival_tactic_id", &CCeo_Next_Match_Info::rival_tactic_id}};
        return list;
    }
};
using CCeo_Next_Match_InfoPtr = std::shared_ptr<CCeo_Next_Match_Info>;

class CCeo_Next_Match_InfoDAO : public TableAccess<CCeo_Next_Match_Info> {
  public:
    // The three reveal types, first to third: initiative, training, tactics before the second
    // scouting mission is completed and again after the third; tactics, initiative, training
    // in between.
    static std::array<ScoutRevealType, 3> RevealOrder(bool scouting2Completed,
                                                      bool scouting3Completed);
    // Writes that order into the row's three reveal columns, by name.
    static void SetRevealOrder(CCeo_Next_Match_Info& row, bool scouting2Completed,
                               bool scouting3Completed);
};

}  // namespace DB
