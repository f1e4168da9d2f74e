#pragma once

#include <memory>

#include "data/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The mood-history points that one club result gives every member.
class CCeo_List_Gamer_State_History : public DAORow<CCeo_List_Gamer_State_History> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Gamer_State_History";
    DbString id;
    DbString description;
    int experience = 0;

    static const ColumnList<CCeo_List_Gamer_State_History>& columns() {
        static const ColumnList<CCeo_List_Gamer_State_History> list{
            {"id", &CCeo_List_Gamer_State_History::id},
            {"description", &CCeo_List_Gamer_State_History::description},
            {"experience", &CCeo_List_Gamer_State_History::experience}};
        return list;
    }
};
using CCeo_List_Gamer_State_HistoryPtr = std::shared_ptr<CCeo_List_Gamer_State_History>;

class CCeo_List_Gamer_State_HistoryDAO : public NamedRowTable<CCeo_List_Gamer_State_History> {
  public:
    Named win_match{this, "win_match"};
    Named lose_match{this, "lose_match"};
    Named win_any_champions_Final{this, "win_any_champions_Final"};
    Named lost_any_champions_Final{this, "lost_any_champions_Final"};
    Named lost_any_champions{this, "lost_any_champions"};
};

// The ban and injury chances of a gamer in one mood.
class CCeo_Gamers_Ban_Lession_Chances : public DAORow<CCeo_Gamers_Ban_Lession_Chances> {
  public:
    static constexpr const char* kTableName = "Ceo_Gamers_Ban_Lession_Chances";
    DbString id;
    float Ban = 0;
    float Lessions = 0;

    static const ColumnList<CCeo_Gamers_Ban_Lession_Chances>& columns() {
        static const ColumnList<CCeo_Gamers_Ban_Lession_Chances> list{
            {"id", &CCeo_Gamers_Ban_Lession_Chances::id},
            {"Ban", &CCeo_Gamers_Ban_Lession_Chances::Ban},
            {"Lessions", &CCeo_Gamers_Ban_Lession_Chances::Lessions}};
        return list;
    }
};
using CCeo_Gamers_Ban_Lession_ChancesPtr = std::shared_ptr<CCeo_Gamers_Ban_Lession_Chances>;

class CCeo_Gamers_Ban_Lession_ChancesDAO : public NamedRowTable<CCeo_Gamers_Ban_Lession_Chances> {
  public:
    Named OnFire{this, "OnFire"};
    Named Good{this, "Good"};
    Named Normal{this, "Normal"};
    Named Sad{this, "Sad"};
    Named Depressed{this, "Depressed"};
    Named Stressed{this, "Stressed"};
    Named Nervous{this, "Nervous"};
    Named Angry{this, "Angry"};
    Named Bored{this, "Bored"};
    Named Tired{this, "Tired"};
    Named Sick{this, "Sick"};
    Named None{this, "None"};
};

// One injury with its match effects.
class CList_Injurys : public DAORow<CList_Injurys> {
  public:
    static constexpr const char* kTableName = "List_Injurys";
    DbString id;
    DbString type;
    DbString icon;
    bool can_play = false;
    int recovery_time_Full = 0;
    float recovery_time_parcial = 0;
    float condition = 0;
    float sight = 0;
    float conceal = 0;
    float attack = 0;
    float defense = 0;
    float reflex = 0;
    float win_points = 0;

    static const ColumnList<CList_Injurys>& columns() {
        static const ColumnList<CList_Injurys> list{
            {"id", &CList_Injurys::id},
            {"type", &CList_Injurys::type},
            {"icon", &CList_Injurys::icon},
            {"can_play", &CList_Injurys::can_play},
            {"recovery_time_Full", &CList_Injurys::recovery_time_Full},
            {"recovery_time_parcial", &CList_Injurys::recovery_time_parcial},
            {"condition", &CList_Injurys::condition},
            {"sight", &CList_Injurys::sight},
            {"conceal", &CList_Injurys::conceal},
            {"attack", &CList_Injurys::attack},
            {"defense", &CList_Injurys::defense},
            {"reflex", &CList_Injurys::reflex},
            {"win_points", &CList_Injurys::win_points}};
        return list;
    }
};
using CList_InjurysPtr = std::shared_ptr<CList_Injurys>;

class CList_InjurysDAO : public NamedRowTable<CList_Injurys> {
  public:
    Named Broken_Hand{this, "Broken_Hand"};
    Named Broken_Leg{this, "Broken_Leg"};
    Named Broken_Arm{this, "Broken_Arm"};
};

}  // namespace DB
