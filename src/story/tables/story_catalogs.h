/*
 * Defines the row types of five catalogue tables of the story, each with a table access class and
 * a shared pointer alias. Each row type gives its table name and a columns() list that pairs a
 * column's name with the member that holds it. Generic row code can go through that list to reach
 * the fields without knowing the type. A field and its entry in the list are written separately,
 * so both have to be changed together.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A household complaint of the story home.
class CList_Mother_Relacionship : public DAORow<CList_Mother_Relacionship> {
  public:
    // Plain text, independent of the class name: renaming the class leaves it as it is, and its
    // unusual spelling is part of the name.
    static constexpr const char* kTableName = "List_Mother_Relacionship";
    DbString id;
    DbString Dialogue;
    // The numbers start at 0 so that a new row object never holds indeterminate values; the text
    // fields rely on their own default constructor.
    int importance = 0;
    int endure = 0;
    int chance = 0;

    // The list is a local static: it is built on the first call, safely even with several threads,
    // and each later call returns the same object. It belongs to the type and not to a row, so it
    // can be read before any row exists.
    static const ColumnList<CList_Mother_Relacionship>& columns() {
        static const ColumnList<CList_Mother_Relacionship> list{
            {"id", &CList_Mother_Relacionship::id},
            {"Dialogue", &CList_Mother_Relacionship::Dialogue},
            {"importance", &CList_Mother_Relacionship::importance},
            {"endure", &CList_Mother_Relacionship::endure},
            {"chance", &CList_Mother_Relacionship::chance}};
        return list;
    }
};
using CList_Mother_RelacionshipPtr = std::shared_ptr<CList_Mother_Relacionship>;

// An empty class that gives the table its own access type; its behaviour comes from TableAccess.
class CList_Mother_RelacionshipDAO : public TableAccess<CList_Mother_Relacionship> {};

// A player upgrade of the story talent trees.
class CList_Player_Upgrades : public DAORow<CList_Player_Upgrades> {
  public:
    static constexpr const char* kTableName = "List_Player_Upgrades";
    // This key is an integer, while the other four catalogues here use text ids, so ids cannot be
    // passed between them without conversion.
    int id = 0;
    DbString name;
    DbString upgrade_type;
    DbString talent_tree;
    // The prerequisites are two fixed columns, so an upgrade can name at most two. They have the
    // same integer type as id.
    int prerequisite_1 = 0;
    int prerequisite_2 = 0;
    int id_leadership_card = 0;

    // Seven fields and seven entries, in the same order, which makes a forgotten one easy to spot.
    static const ColumnList<CList_Player_Upgrades>& columns() {
        static const ColumnList<CList_Player_Upgrades> list{
            {"id", &CList_Player_Upgrades::id},
            {"name", &CList_Player_Upgrades::name},
            {"upgrade_type", &CList_Player_Upgrades::upgrade_type},
            {"talent_tree", &CList_Player_Upgrades::talent_tree},
            {"prerequisite_1", &CList_Player_Upgrades::prerequisite_1},
            {"prerequisite_2", &CList_Player_Upgrades::prerequisite_2},
            {"id_leadership_card", &CList_Player_Upgrades::id_leadership_card}};
        return list;
    }
};
using CList_Player_UpgradesPtr = std::shared_ptr<CList_Player_Upgrades>;

class CList_Player_UpgradesDAO : public TableAccess<CList_Player_Upgrades> {};

// A decoration item of the story home.
class CList_deco : public DAORow<CList_deco> {
  public:
    // The capitals in the table and column names are mixed here: "List_deco" and "id" next to
    // "Loco_Key" and "Type". The strings must keep that form even if the members are renamed.
    static constexpr const char* kTableName = "List_deco";
    DbString id;
    DbString Loco_Key;
    DbString Type;
    int Price = 0;
    // Stays at 0 until a value is stored, like Price.
    int Unlock_Level = 0;

    // Column names are matched to members by hand. The compiler checks that the member exists, but
    // not that the text beside it is the right one.
    static const ColumnList<CList_deco>& columns() {
        static const ColumnList<CList_deco> list{{"id", &CList_deco::id},
                                                 {"Loco_Key", &CList_deco::Loco_Key},
                                                 {"Type", &CList_deco::Type},
                                                 {"Price", &CList_deco::Price},
                                                 {"Unlock_Level", &CList_deco::Unlock_Level}};
        return list;
    }
};
using CList_decoPtr = std::shared_ptr<CList_deco>;

class CList_decoDAO : public TableAccess<CList_deco> {};

// A template of an on-site tournament.
class CTemplate_Presential_Tournaments : public DAORow<CTemplate_Presential_Tournaments> {
  public:
    static constexpr const char* kTableName = "Template_Presential_Tournaments";
    DbString id;
    int num_teams = 0;
    int exp_reward = 0;
    int cash_reward = 0;
    // Two separate integer columns, round_time and round_time_real. Their names differ by a suffix
    // only, so take care not to swap them in the list below, where both would compile.
    int round_time = 0;
    int round_time_real = 0;
    int start_time = 0;
    // The only bool among these catalogues, so the column list has to accept bool members besides
    // integers and text.
    bool in_one_day = false;

    // Returned by const reference, so callers share the one list and cannot change it.
    static const ColumnList<CTemplate_Presential_Tournaments>& columns() {
        static const ColumnList<CTemplate_Presential_Tournaments> list{
            {"id", &CTemplate_Presential_Tournaments::id},
            {"num_teams", &CTemplate_Presential_Tournaments::num_teams},
            {"exp_reward", &CTemplate_Presential_Tournaments::exp_reward},
            {"cash_reward", &CTemplate_Presential_Tournaments::cash_reward},
            {"round_time", &CTemplate_Presential_Tournaments::round_time},
            {"round_time_real", &CTemplate_Presential_Tournaments::round_time_real},
            {"start_time", &CTemplate_Presential_Tournaments::start_time},
            {"in_one_day", &CTemplate_Presential_Tournaments::in_one_day}};
        return list;
    }
};
using CTemplate_Presential_TournamentsPtr = std::shared_ptr<CTemplate_Presential_Tournaments>;

class CTemplate_Presential_TournamentsDAO : public TableAccess<CTemplate_Presential_Tournaments> {};

// A player profile offered by the character creator.
class CTemplates_CreatePlayer_Profiles : public DAORow<CTemplates_CreatePlayer_Profiles> {
  public:
    static constexpr const char* kTableName = "Templates_CreatePlayer_Profiles";
    DbString id;
    DbString Loco_Key_title;
    DbString Loco_Key_description;
    DbString trigger_anim_gamer;
    // The five attributes and Win_Points are plain integers with no range enforced here, so limits
    // have to be kept by the code that uses them.
    int Sight = 0;
    int Conceal = 0;
    int Attack = 0;
    int Defense = 0;
    int Reflex = 0;
    int Win_Points = 0;
    // Ten numbered columns and not a list, so a profile holds at most ten card ids. Code that
    // wants them all must name each field or go through columns(), and an eleventh card would need
    // a new member and a new entry.
    DbString Card_id_01;
    DbString Card_id_02;
    DbString Card_id_03;
    DbString Card_id_04;
    DbString Card_id_05;
    DbString Card_id_06;
    DbString Card_id_07;
    DbString Card_id_08;
    DbString Card_id_09;
    DbString Card_id_10;

    // Covers all twenty fields: ten for the profile itself and ten for the cards. The card entries
    // differ by their number alone, so check that the text and the member carry the same one: a
    // mismatch compiles and would tie a column to the wrong card.
    static const ColumnList<CTemplates_CreatePlayer_Profiles>& columns() {
        static const ColumnList<CTemplates_CreatePlayer_Profiles> list{
            {"id", &CTemplates_CreatePlayer_Profiles::id},
            {"Loco_Key_title", &CTemplates_CreatePlayer_Profiles::Loco_Key_title},
            {"Loco_Key_description", &CTemplates_CreatePlayer_Profiles::Loco_Key_description},
            {"trigger_anim_gamer", &CTemplates_CreatePlayer_Profiles::trigger_anim_gamer},
            {"Sight", &CTemplates_CreatePlayer_Profiles::Sight},
            {"Conceal", &CTemplates_CreatePlayer_Profiles::Conceal},
            {"Attack", &CTemplates_CreatePlayer_Profiles::Attack},
            {"Defense", &CTemplates_CreatePlayer_Profiles::Defense},
            {"Reflex", &CTemplates_CreatePlayer_Profiles::Reflex},
            {"Win_Points", &CTemplates_CreatePlayer_Profiles::Win_Points},
            {"Card_id_01", &CTemplates_CreatePlayer_Profiles::Card_id_01},
            {"Card_id_02", &CTemplates_CreatePlayer_Profiles::Card_id_02},
            {"Card_id_03", &CTemplates_CreatePlayer_Profiles::Card_id_03},
            {"Card_id_04", &CTemplates_CreatePlayer_Profiles::Card_id_04},
            {"Card_id_05", &CTemplates_CreatePlayer_Profiles::Card_id_05},
            {"Card_id_06", &CTemplates_CreatePlayer_Profiles::Card_id_06},
            {"Card_id_07", &CTemplates_CreatePlayer_Profiles::Card_id_07},
            {"Card_id_08", &CTemplates_CreatePlayer_Profiles::Card_id_08},
            {"Card_id_09", &CTemplates_CreatePlayer_Profiles::Card_id_09},
            {"Card_id_10", &CTemplates_CreatePlayer_Profiles::Card_id_10}};
        return list;
    }
};
using CTemplates_CreatePlayer_ProfilesPtr = std::shared_ptr<CTemplates_CreatePlayer_Profiles>;

class CTemplates_CreatePlayer_ProfilesDAO : public TableAccess<CTemplates_CreatePlayer_Profiles> {};

}  // namespace DB
