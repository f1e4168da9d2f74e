/*
 * Declares the row and table types of five story catalogs: household complaints, player upgrades,
 * decorations, on-site tournament templates and creator profiles. A row class lists its columns in
 * a macro that VANTARO_COLUMNS takes, and its table class builds on that row type. Four of the
 * tables also pass a list of row names to VANTARO_NAMED_ROW, which binds those rows at every load;
 * the upgrades table has no such list. The header holds declarations without game rules, so the
 * meaning of a number is settled by the code that reads it. The list macros ignore the namespace
 * and stay defined after the include, hence their long names.
 */
#pragma once

#include <memory>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A household complaint of the story home.
class CList_Mother_Relacionship : public DAORow<CList_Mother_Relacionship> {
  public:
    // In the column list below, the type comes first and the field name second. Every line but the
    // last needs its trailing backslash, and a `//` comment inside the list would swallow the
    // columns after it, since lines are joined before comments are removed. The row names further
    // down are tokens handed to a macro, so changing a spelling such as Exam_Note_Hight is more
    // than a cosmetic edit.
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

// clang-format off
#define VANTARO_LIST_MOTHER_RELACIONSHIP_ROWS(X) \
    X(Relacionship_Low) \
    X(Family_Tasks_Low) \
    X(Play_games_Later) \
    X(Class_Assistanc_Low) \
    X(Dinner_Low) \
    X(Exam_No_Assistance) \
    X(Exam_Note_Low) \
    X(Curse_End_Suspend) \
    X(Curse_End_Approved) \
    X(Relacionship_Hight) \
    X(Exam_Note_Hight) \
    X(Class_Assisten_All_Week) \
    X(Sleep_To_Much) \
    X(Play_games_Later_Cyber) \
    X(First_Advice)
// clang-format on

class CList_Mother_RelacionshipDAO : public NamedRowTable<CList_Mother_Relacionship> {
  public:
    // The complaints by their mother action, bound at every load.
    VANTARO_LIST_MOTHER_RELACIONSHIP_ROWS(VANTARO_NAMED_ROW)
};

// A player upgrade of the story talent trees.
class CList_Player_Upgrades : public DAORow<CList_Player_Upgrades> {
  public:
    // The id is a number here, while the other catalogs of this header use text ids. A row has
    // room for two prerequisites, so a third would need its own column, and nothing in this class
    // checks what the two numbers refer to. id_leadership_card is an int, unlike the text Card_id
    // columns of the creator profiles, so the two cannot be compared without a conversion.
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

// Derives from TableAccess directly: a numeric id such as 12 could not serve as a C++ member name.
// A lookup by another column, say talent_tree, can be added as a small wrapper around findFirst or
// fillWhere, the way CNPC_RelationDAO does it.
class CList_Player_UpgradesDAO : public TableAccess<CList_Player_Upgrades> {};

// A decoration item of the story home.
class CList_deco : public DAORow<CList_deco> {
  public:
    // Type is a column of its own: the prefix of an id such as Lamp_01 does not set it. The
    // numbers in the ids are padded to two digits, so as text Poster_02 sorts before Poster_10. A
    // decoration that code wants to reach by name needs an entry in the row list below as well as
    // its row in the table.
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

// clang-format off
#define VANTARO_LIST_DECO_ROWS(X) \
    X(Poster_01) \
    X(Poster_02) \
    X(Poster_03) \
    X(Poster_04) \
    X(Poster_05) \
    X(Poster_06) \
    X(Poster_07) \
    X(Poster_08) \
    X(Poster_09) \
    X(Poster_10) \
    X(Poster_11) \
    X(Poster_12) \
    X(Lamp_01) \
    X(Lamp_02) \
    X(Lamp_03) \
    X(Lamp_04) \
    X(Statue_01) \
    X(Statue_02) \
    X(Statue_03) \
    X(Statue_04) \
    X(Statue_05) \
    X(Statue_06) \
    X(Statue_07) \
    X(Statue_08) \
    X(Statue_09) \
    X(Statue_10) \
    X(Statue_11) \
    X(Statue_12) \
    X(Replica_01) \
    X(Replica_02) \
    X(Replica_03) \
    X(Replica_04) \
    X(Vinly_01) \
    X(Vinly_02) \
    X(Vinly_03) \
    X(Vinly_04) \
    X(Vinly_05) \
    X(Vinly_06)
// clang-format on

class CList_decoDAO : public NamedRowTable<CList_deco> {
  public:
    // The decorations by id, bound at every load.
    VANTARO_LIST_DECO_ROWS(VANTARO_NAMED_ROW)
};

// A template of an on-site tournament.
class CTemplate_Presential_Tournaments : public DAORow<CTemplate_Presential_Tournaments> {
  public:
    // round_time and round_time_real are separate columns, and nothing here derives one from the
    // other or keeps them in step, so an edit to one must consider both. The capital row names
    // below look like macros; a real macro of the same name defined earlier would clash with them.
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

// clang-format off
#define VANTARO_TEMPLATE_PRESENTIAL_TOURNAMENTS_ROWS(X) \
    X(AMATEUR) \
    X(BRASK_CONVENTION)
// clang-format on

class CTemplate_Presential_TournamentsDAO : public NamedRowTable<CTemplate_Presential_Tournaments> {
  public:
    // The tournaments by id, bound at every load.
    VANTARO_TEMPLATE_PRESENTIAL_TOURNAMENTS_ROWS(VANTARO_NAMED_ROW)
};

// A player profile offered by the character creator.
class CTemplates_CreatePlayer_Profiles : public DAORow<CTemplates_CreatePlayer_Profiles> {
  public:
    // The ten cards are ten separate text columns, not a list, so code that goes through them has
    // to name each one, and an eleventh card would need a new column and a change in that code.
    // The title and description columns hold keys, not the shown text.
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

// clang-format off
#define VANTARO_TEMPLATES_CREATEPLAYER_PROFILES_ROWS(X) \
    X(balanced) \
    X(aggressive) \
    X(defensive) \
    X(winner)
// clang-format on

class CTemplates_CreatePlayer_ProfilesDAO : public NamedRowTable<CTemplates_CreatePlayer_Profiles> {
  public:
    // The profiles of the first four profile types, bound at every load.
    VANTARO_TEMPLATES_CREATEPLAYER_PROFILES_ROWS(VANTARO_NAMED_ROW)
};

}  // namespace DB
