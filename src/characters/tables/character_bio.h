/*
 * Maps the Character_Bio table to a row class whose columns are written once, as type and name
 * pairs in a macro that VANTARO_COLUMNS takes. Rows are handled through shared pointers, and the
 * DAO gets its table operations from TableAccess.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A character's biography; its id is the character id.
class CCharacter_Bio : public DAORow<CCharacter_Bio> {
  public:
    // The table name carries no leading C, unlike the class name, so the two are not
    // interchangeable.
    static constexpr const char* kTableName = "Character_Bio";
    // clang-format off
#define VANTARO_COLUMNS_CCharacter_Bio(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                        \
    COLUMN(DbString, Name)                            \
    COLUMN(DbString, Surname)                         \
    COLUMN(DbString, Nick)                            \
    COLUMN(int, sex)                                  \
    COLUMN(int, age)                                  \
    COLUMN(int, birthday)                             \
    COLUMN(int, id_Country)                           \
    COLUMN(DbString, Special_prefab)                  \
    COLUMN(DbString, Special_photo)                   \
    COLUMN(DbString, voiceType)                       \
    COLUMN(float, voicePitch)                         \
    COLUMN(DbString, morphType)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCharacter_Bio)
};
using CCharacter_BioPtr = std::shared_ptr<CCharacter_Bio>;

// Adds nothing of its own; whatever it offers comes from TableAccess for this row type.
class CCharacter_BioDAO : public TableAccess<CCharacter_Bio> {};

}  // namespace DB
