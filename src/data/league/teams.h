#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team of the league world, the club's own included.
class Ckyn_team_data : public DAORow<Ckyn_team_data> {
  public:
    static constexpr const char* kTableName = "kyn_team_data";
    SetOnceId<int> id;
    DbString name;
    DbString CEO_name;
    DbString conference;
    DbString icon;
    bool real_licence = false;
    DbString torso_material;
    int ranking_exp = 0;
    int previous_ranking_exp = 0;
    int ranking_increment = 0;
    int games_played = 0;
    int wins = 0;
    int defeats = 0;
    int id_country = 0;
    float calculated_avg = 0;
    int favourite_tactic = 0;
    DbString current_division;
    int natural_ranking = 0;

    static const ColumnList<Ckyn_team_data>& columns() {
        static const ColumnList<Ckyn_team_data> list{
            {"id", &Ckyn_team_data::id},
            {"name", &Ckyn_team_data::name},
            {"CEO_name", &Ckyn_team_data::CEO_name},
            {"conference", &Ckyn_team_data::conference},
            {"icon", &Ckyn_team_data::icon},
            {"real_licence", &Ckyn_team_data::real_licence},
            {"torso_material", &Ckyn_team_data::torso_material},
            {"ranking_exp", &Ckyn_team_data::ranking_exp},
            {"previous_ranking_exp", &Ckyn_team_data::previous_ranking_exp},
            {"ranking_increment", &Ckyn_team_data::ranking_increment},
            {"games_played", &Ckyn_team_data::games_played},
            {"wins", &Ckyn_team_data::wins},
            {"defeats", &Ckyn_team_data::defeats},
            {"id_country", &Ckyn_team_data::id_country},
            {"calculated_avg", &Ckyn_team_data::calculated_avg},
            {"favourite_tactic", &Ckyn_team_data::favourite_tactic},
            {"current_division", &Ckyn_team_data::current_division},
            {"natural_ranking", &Ckyn_team_data::natural_ranking}};
        return list;
    }
};
using Ckyn_team_dataPtr = std::shared_ptr<Ckyn_team_data>;

class Ckyn_team_dataDAO : public TableAccess<Ckyn_team_data> {};

}  // namespace DB
