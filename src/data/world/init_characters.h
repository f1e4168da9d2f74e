/*
 * Describes two tables of ready-made characters, one for who they are and one for how they look,
 * as typed rows. Each row class lists its columns once in a macro, and VANTARO_COLUMNS is handed
 * that list to build the row from it. Both lists pass their columns through COLUMN and none
 * through KEYED. The DAO classes take their lookups, such as getByid, from TableAccess.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An initial character biography.
class CCeo_List_Init_Character_Bio : public DAORow<CCeo_List_Init_Character_Bio> {
  public:
    // The table name is the class name without its leading C. The column list below is a single
    // macro, so each of its lines but the last must end in a backslash; a column added at the end
    // needs one on the line before it.
    static constexpr const char* kTableName = "Ceo_List_Init_Character_Bio";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Character_Bio(COLUMN, KEYED) \
    COLUMN(int, id)                                                 \
    COLUMN(DbString, Name)                                          \
    COLUMN(DbString, Surname)                                       \
    COLUMN(DbString, Nick)                                          \
    COLUMN(int, sex)                                                \
    COLUMN(int, age)                                                \
    COLUMN(int, birthday)                                           \
    COLUMN(int, id_Country)                                         \
    COLUMN(DbString, Special_prefab)                                \
    COLUMN(DbString, morphType)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Character_Bio)
};
using CCeo_List_Init_Character_BioPtr = std::shared_ptr<CCeo_List_Init_Character_Bio>;

// Needs no query of its own; a lookup special to this table would go in here, as fillByid_team
// does for the initial contracts.
class CCeo_List_Init_Character_BioDAO : public TableAccess<CCeo_List_Init_Character_Bio> {};

// An initial character's looks.
class CCeo_List_Init_Character_Aspect : public DAORow<CCeo_List_Init_Character_Aspect> {
  public:
    // The parts and colours of the look are text, and skin_tone is the one float among them. torso
    // and stored_torso are separate columns, so a change to one leaves the other as it is.
    static constexpr const char* kTableName = "Ceo_List_Init_Character_Aspect";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Init_Character_Aspect(COLUMN, KEYED) \
    COLUMN(int, id)                                                    \
    COLUMN(DbString, debug_name)                                       \
    COLUMN(DbString, skin)                                             \
    COLUMN(float, skin_tone)                                           \
    COLUMN(DbString, hair_color)                                       \
    COLUMN(DbString, eyebrows_color)                                   \
    COLUMN(DbString, facehair_color)                                   \
    COLUMN(DbString, eyes)                                             \
    COLUMN(DbString, head)                                             \
    COLUMN(DbString, hair)                                             \
    COLUMN(DbString, facialhair)                                       \
    COLUMN(DbString, torso)                                            \
    COLUMN(DbString, legs)                                             \
    COLUMN(DbString, foot)                                             \
    COLUMN(DbString, hat)                                              \
    COLUMN(DbString, glasses)                                          \
    COLUMN(DbString, neck)                                             \
    COLUMN(DbString, piercings)                                        \
    COLUMN(DbString, mask)                                             \
    COLUMN(DbString, stored_torso)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Init_Character_Aspect)
};
using CCeo_List_Init_Character_AspectPtr = std::shared_ptr<CCeo_List_Init_Character_Aspect>;

// Gives the looks alone; a caller who also wants the name or age has to ask the biography table.
class CCeo_List_Init_Character_AspectDAO : public TableAccess<CCeo_List_Init_Character_Aspect> {};

}  // namespace DB
