#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A household complaint of the story home.
class CList_Mother_Relacionship : public DAORow<CList_Mother_Relacionship> {
  public:
    static constexpr const char* kTableName = "List_Mother_Relacionship";
    // clang-format off
#define VANTARO_COLUMNS_CList_Mother_Relacionship(COLUMN, KEYED) \
    COLUMN(DbString, id)                                         \
    COLUMN(DbString, Dialogue)                                   \
    COLUMN(int, importance)                                      \
    COLUMN(int, endure)                                          \
    COLUMN(int, chance)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Mother_Relacionship)
};
using CList_Mother_RelacionshipPtr = std::shared_ptr<CList_Mother_Relacionship>;

class CList_Mother_RelacionshipDAO : public TableAccess<CList_Mother_Relacionship> {};

// A player upgrade of the story talent trees.
class CList_Player_Upgrades : public DAORow<CList_Player_Upgrades> {
  public:
    static constexpr const char* kTableName = "List_Player_Upgrades";
    // clang-format off
#define VANTARO_COLUMNS_CList_Player_Upgrades(COLUMN, KEYED) \
    COLUMN(int, id)                                          \
    COLUMN(DbString, name)                                   \
    COLUMN(DbString, upgrade_type)                           \
    COLUMN(DbString, talent_tree)                            \
    COLUMN(int, prerequisite_1)                              \
    COLUMN(int, prerequisite_2)                              \
    COLUMN(int, id_leadership_card)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Player_Upgrades)
};
using CList_Player_UpgradesPtr = std::shared_ptr<CList_Player_Upgrades>;

class CList_Player_UpgradesDAO : public TableAccess<CList_Player_Upgrades> {};

// A decoration item of the story home.
class CList_deco : public DAORow<CList_deco> {
  public:
    static constexpr const char* kTableName = "List_deco";
    // clang-format off
#define VANTARO_COLUMNS_CList_deco(COLUMN, KEYED) \
    COLUMN(DbString, id)                          \
    COLUMN(DbString, Loco_Key)                    \
    COLUMN(DbString, Type)                        \
    COLUMN(int, Price)                            \
    COLUMN(int, Unlock_Level)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_deco)
};
using CList_decoPtr = std::shared_ptr<CList_deco>;

class CList_decoDAO : public TableAccess<CList_deco> {};

// A template of an on-site tournament.
class CTemplate_Presential_Tournaments : public DAORow<CTemplate_Presential_Tournaments> {
  public:
    static constexpr const char* kTableName = "Template_Presential_Tournaments";
    // clang-format off
#define VANTARO_COLUMNS_CTemplate_Presential_Tournaments(COLUMN, KEYED) \
    COLUMN(DbString, id)                                                \
    COLUMN(int, num_teams)                                              \
    COLUMN(int, exp_reward)                                             \
    COLUMN(int, cash_reward)                                            \
    COLUMN(int, round_time)                                             \
    COLUMN(int, round_time_real)                                        \
    COLUMN(int, start_time)                                             \
    COLUMN(bool, in_one_day)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplate_Presential_Tournaments)
};
using CTemplate_Presential_TournamentsPtr = std::shared_ptr<CTemplate_Presential_Tournaments>;

class CTemplate_Presential_TournamentsDAO : public TableAccess<CTemplate_Presential_Tournaments> {};

// A player profile offered by the character creator.
class CTemplates_CreatePlayer_Profiles : public DAORow<CTemplates_CreatePlayer_Profiles> {
  public:
    static constexpr const char* kTableName = "Templates_CreatePlayer_Profiles";
    // clang-format off
#define VANTARO_COLUMNS_CTemplates_CreatePlayer_Profiles(COLUMN, KEYED) \
    COLUMN(DbString, id)                                                \
    COLUMN(DbString, Loco_Key_title)                                    \
    COLUMN(DbString, Loco_Key_description)                              \
    COLUMN(DbString, trigger_anim_gamer)                                \
    COLUMN(int, Sight)                                                  \
    COLUMN(int, Conceal)                                                \
    COLUMN(int, Attack)                                                 \
    COLUMN(int, Defense)                                                \
    COLUMN(int, Reflex)                                                 \
    COLUMN(int, Win_Points)                                             \
    COLUMN(DbString, Card_id_01)                                        \
    COLUMN(DbString, Card_id_02)                                        \
    COLUMN(DbString, Card_id_03)                                        \
    COLUMN(DbString, Card_id_04)                                        \
    COLUMN(DbString, Card_id_05)                                        \
    COLUMN(DbString, Card_id_06)                                        \
    COLUMN(DbString, Card_id_07)                                        \
    COLUMN(DbString, Card_id_08)                                        \
    COLUMN(DbString, Card_id_09)                                        \
    COLUMN(DbString, Card_id_10)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CTemplates_CreatePlayer_Profiles)
};
using CTemplates_CreatePlayer_ProfilesPtr = std::shared_ptr<CTemplates_CreatePlayer_Profiles>;

class CTemplates_CreatePlayer_ProfilesDAO : public TableAccess<CTemplates_CreatePlayer_Profiles> {};

}  // namespace DB
