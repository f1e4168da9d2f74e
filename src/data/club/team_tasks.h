#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One team task: its points and energy change per gamer per 300 game minutes.
class CCeo_List_Team_Tasks : public DAORow<CCeo_List_Team_Tasks> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Team_Tasks";
    DbString id;
    float bonus_points = 0;
    float energy = 0;

    static const ColumnList<CCeo_List_Team_Tasks>& columns() {
        static const ColumnList<CCeo_List_Team_Tasks> list{
            {"id", &CCeo_List_Team_Tasks::id},
            {"bonus_points", &CCeo_List_Team_Tasks::bonus_points},
            {"energy", &CCeo_List_Team_Tasks::energy}};
        return list;
    }
};
using CCeo_List_Team_TasksPtr = std::shared_ptr<CCeo_List_Team_Tasks>;

class CCeo_List_Team_TasksDAO : public TableAccess<CCeo_List_Team_Tasks> {
  public:
    // The tasks by key, bound at every load (none when the data lacks the key).
    CCeo_List_Team_TasksPtr team_play_match;
    CCeo_List_Team_TasksPtr team_training_skills;
    CCeo_List_Team_TasksPtr team_training_heroes;
    CCeo_List_Team_TasksPtr team_analisys;
    CCeo_List_Team_TasksPtr team_marketing;
    CCeo_List_Team_TasksPtr team_meeting;
    CCeo_List_Team_TasksPtr team_team_building;
    CCeo_List_Team_TasksPtr team_eat;
    CCeo_List_Team_TasksPtr team_rest;
    CCeo_List_Team_TasksPtr team_scouting;
    CCeo_List_Team_TasksPtr team_communication;
    CCeo_List_Team_TasksPtr team_sleep;

    void bindNamedRows() override {
        team_play_match = getByid(DbString("team_play_match"));
        team_training_skills = getByid(DbString("team_training_skills"));
        team_training_heroes = getByid(DbString("team_training_heroes"));
        team_analisys = getByid(DbString("team_analisys"));
        team_marketing = getByid(DbString("team_marketing"));
        team_meeting = getByid(DbString("team_meeting"));
        team_team_building = getByid(DbString("team_team_building"));
        team_eat = getByid(DbString("team_eat"));
        team_rest = getByid(DbString("team_rest"));
        team_scouting = getByid(DbString("team_scouting"));
        team_communication = getByid(DbString("team_communication"));
        team_sleep = getByid(DbString("team_sleep"));
    }
};

}  // namespace DB
