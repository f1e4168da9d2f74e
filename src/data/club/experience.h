#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The manager's experience award of one event, by key.
class CCeo_List_Ceo_Experience : public DAORow<CCeo_List_Ceo_Experience> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Ceo_Experience";
    DbString id;
    DbString description;
    int experience = 0;

    static const ColumnList<CCeo_List_Ceo_Experience>& columns() {
        static const ColumnList<CCeo_List_Ceo_Experience> list{
            {"id", &CCeo_List_Ceo_Experience::id},
            {"description", &CCeo_List_Ceo_Experience::description},
            {"experience", &CCeo_List_Ceo_Experience::experience}};
        return list;
    }
};
using CCeo_List_Ceo_ExperiencePtr = std::shared_ptr<CCeo_List_Ceo_Experience>;

class CCeo_List_Ceo_ExperienceDAO : public TableAccess<CCeo_List_Ceo_Experience> {
  public:
    // The awards by key, bound at every load (none when the data lacks the key).
    CCeo_List_Ceo_ExperiencePtr win_match;
    CCeo_List_Ceo_ExperiencePtr lose_match;
    CCeo_List_Ceo_ExperiencePtr event_attend;
    CCeo_List_Ceo_ExperiencePtr team_meeting;
    CCeo_List_Ceo_ExperiencePtr hire_player;
    CCeo_List_Ceo_ExperiencePtr structure_improve;
    CCeo_List_Ceo_ExperiencePtr promotion;
    CCeo_List_Ceo_ExperiencePtr championship;
    CCeo_List_Ceo_ExperiencePtr objective_accomplished;
    CCeo_List_Ceo_ExperiencePtr upgrade_house_structure;

    void bindNamedRows() override {
        win_match = getByid(DbString("win_match"));
        lose_match = getByid(DbString("lose_match"));
        event_attend = getByid(DbString("event_attend"));
        team_meeting = getByid(DbString("team_meeting"));
        hire_player = getByid(DbString("hire_player"));
        structure_improve = getByid(DbString("structure_improve"));
        promotion = getByid(DbString("promotion"));
        championship = getByid(DbString("championship"));
        objective_accomplished = getByid(DbString("objective_accomplished"));
        upgrade_house_structure = getByid(DbString("upgrade_house_structure"));
    }
};

// A gamer's ranking experience award of one event, by key.
class CCeo_List_Experience_Players : public DAORow<CCeo_List_Experience_Players> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Experience_Players";
    DbString id;
    DbString description;
    int experience = 0;

    static const ColumnList<CCeo_List_Experience_Players>& columns() {
        static const ColumnList<CCeo_List_Experience_Players> list{
            {"id", &CCeo_List_Experience_Players::id},
            {"description", &CCeo_List_Experience_Players::description},
            {"experience", &CCeo_List_Experience_Players::experience}};
        return list;
    }
};
using CCeo_List_Experience_PlayersPtr = std::shared_ptr<CCeo_List_Experience_Players>;

class CCeo_List_Experience_PlayersDAO : public TableAccess<CCeo_List_Experience_Players> {
  public:
    // The awards by key, bound at every load (none when the data lacks the key).
    CCeo_List_Experience_PlayersPtr win_match;
    CCeo_List_Experience_PlayersPtr lose_match;
    CCeo_List_Experience_PlayersPtr go_to_first_division;
    CCeo_List_Experience_PlayersPtr enter_pro_league_playoff;
    CCeo_List_Experience_PlayersPtr win_first_division;
    CCeo_List_Experience_PlayersPtr win_second_division;
    CCeo_List_Experience_PlayersPtr win_pro_cup;
    CCeo_List_Experience_PlayersPtr go_to_champions;
    CCeo_List_Experience_PlayersPtr win_champions;
    CCeo_List_Experience_PlayersPtr go_to_gamesworld;
    CCeo_List_Experience_PlayersPtr win_gamesworld;
    CCeo_List_Experience_PlayersPtr go_to_worldcup;
    CCeo_List_Experience_PlayersPtr win_worldcup;
    CCeo_List_Experience_PlayersPtr kills;
    CCeo_List_Experience_PlayersPtr deaths;
    CCeo_List_Experience_PlayersPtr asistences;
    CCeo_List_Experience_PlayersPtr mvp;

    void bindNamedRows() override {
        win_match = getByid(DbString("win_match"));
        lose_match = getByid(DbString("lose_match"));
        go_to_first_division = getByid(DbString("go_to_first_division"));
        enter_pro_league_playoff = getByid(DbString("enter_pro_league_playoff"));
        win_first_division = getByid(DbString("win_first_division"));
        win_second_division = getByid(DbString("win_second_division"));
        win_pro_cup = getByid(DbString("win_pro_cup"));
        go_to_champions = getByid(DbString("go_to_champions"));
        win_champions = getByid(DbString("win_champions"));
        go_to_gamesworld = getByid(DbString("go_to_gamesworld"));
        win_gamesworld = getByid(DbString("win_gamesworld"));
        go_to_worldcup = getByid(DbString("go_to_worldcup"));
        win_worldcup = getByid(DbString("win_worldcup"));
        kills = getByid(DbString("kills"));
        deaths = getByid(DbString("deaths"));
        asistences = getByid(DbString("asistences"));
        mvp = getByid(DbString("mvp"));
    }
};

// A team's ranking experience award of one event, by key.
class CCeo_List_Experience_Teams : public DAORow<CCeo_List_Experience_Teams> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Experience_Teams";
    DbString id;
    DbString description;
    int experience = 0;

    static const ColumnList<CCeo_List_Experience_Teams>& columns() {
        static const ColumnList<CCeo_List_Experience_Teams> list{
            {"id", &CCeo_List_Experience_Teams::id},
            {"description", &CCeo_List_Experience_Teams::description},
            {"experience", &CCeo_List_Experience_Teams::experience}};
        return list;
    }
};
using CCeo_List_Experience_TeamsPtr = std::shared_ptr<CCeo_List_Experience_Teams>;

class CCeo_List_Experience_TeamsDAO : public TableAccess<CCeo_List_Experience_Teams> {
  public:
    // The awards by key, bound at every load (none when the data lacks the key).
    CCeo_List_Experience_TeamsPtr win_match;
    CCeo_List_Experience_TeamsPtr lose_match;
    CCeo_List_Experience_TeamsPtr go_to_first_division;
    CCeo_List_Experience_TeamsPtr enter_pro_league_playoff;
    CCeo_List_Experience_TeamsPtr win_first_division;
    CCeo_List_Experience_TeamsPtr win_second_division;
    CCeo_List_Experience_TeamsPtr win_pro_cup;
    CCeo_List_Experience_TeamsPtr go_to_champions;
    CCeo_List_Experience_TeamsPtr win_champions;
    CCeo_List_Experience_TeamsPtr go_to_gamesworld;
    CCeo_List_Experience_TeamsPtr win_gamesworld;
    CCeo_List_Experience_TeamsPtr go_to_worldcup;
    CCeo_List_Experience_TeamsPtr win_worldcup;

    void bindNamedRows() override {
        win_match = getByid(DbString("win_match"));
        lose_match = getByid(DbString("lose_match"));
        go_to_first_division = getByid(DbString("go_to_first_division"));
        enter_pro_league_playoff = getByid(DbString("enter_pro_league_playoff"));
        win_first_division = getByid(DbString("win_first_division"));
        win_second_division = getByid(DbString("win_second_division"));
        win_pro_cup = getByid(DbString("win_pro_cup"));
        go_to_champions = getByid(DbString("go_to_champions"));
        win_champions = getByid(DbString("win_champions"));
        go_to_gamesworld = getByid(DbString("go_to_gamesworld"));
        win_gamesworld = getByid(DbString("win_gamesworld"));
        go_to_worldcup = getByid(DbString("go_to_worldcup"));
        win_worldcup = getByid(DbString("win_worldcup"));
    }
};

}  // namespace DB
