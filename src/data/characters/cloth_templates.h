/*
 * Describes the outfit template table and two ways to reach its rows: by the names listed in the
 * row macro, or by outfit type through the id map. The column macro is the single list of the
 * row's cells, and the row macro the single list of the named ids. applyClothTemplate reads these
 * rows and copies their cells into a character's looks, and the sex into the bio. Outfit types
 * cover just part of the named rows: outfit_f_pirate, the pool and gym sets and outfit_mascot have
 * none.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/characters/character_types.h"
#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An outfit template laid over a character's looks.
class CList_Cloth_Templates : public DAORow<CList_Cloth_Templates> {
  public:
    // In the column list, COLUMN takes a type and a member name; KEYED, not needed here, also
    // takes a key text. Of these cells applyClothTemplate reads all but id and face_template, so a
    // new looks column also needs a line there.
    static constexpr const char* kTableName = "List_Cloth_Templates";
    // clang-format off
#define VANTARO_COLUMNS_CList_Cloth_Templates(COLUMN, KEYED) \
    COLUMN(DbString, id)                                     \
    COLUMN(DbString, face_template)                          \
    COLUMN(DbString, face_hair)                              \
    COLUMN(DbString, face_hair_color)                        \
    COLUMN(DbString, eyebrow_color)                          \
    COLUMN(DbString, hat)                                    \
    COLUMN(DbString, piercing)                               \
    COLUMN(DbString, glasses)                                \
    COLUMN(DbString, eyes)                                   \
    COLUMN(DbString, hair)                                   \
    COLUMN(DbString, hair_color)                             \
    COLUMN(DbString, torso)                                  \
    COLUMN(DbString, legs)                                   \
    COLUMN(DbString, shoes)                                  \
    COLUMN(int, sex)                                         \
    COLUMN(DbString, skin)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Cloth_Templates)
};
using CList_Cloth_TemplatesPtr = std::shared_ptr<CList_Cloth_Templates>;

// The templates bound by id at every load, in binding order.
// clang-format off
#define VANTARO_CLOTH_TEMPLATE_ROWS(X) \
    X(outfit_m_bodyguard) \
    X(outfit_m_speaker) \
    X(outfit_m_elegant) \
    X(outfit_m_echeleon) \
    X(outfit_m_orientModern) \
    X(outfit_m_qorWarrior) \
    X(outfit_m_punk) \
    X(outfit_m_rasta) \
    X(outfit_m_heavy) \
    X(outfit_m_rocker) \
    X(outfit_f_qorwarrior) \
    X(outfit_m_inicial) \
    X(outfit_f_inicial) \
    X(outfit_f_echeleon) \
    X(pool_f_01) \
    X(pool_f_02) \
    X(pool_f_03) \
    X(pool_f_04) \
    X(pool_f_05) \
    X(pool_f_06) \
    X(pool_f_07) \
    X(pool_f_08) \
    X(pool_f_09) \
    X(pool_f_10) \
    X(pool_m_01) \
    X(pool_m_02) \
    X(pool_m_03) \
    X(pool_m_04) \
    X(pool_m_05) \
    X(pool_m_06) \
    X(pool_m_07) \
    X(pool_m_08) \
    X(pool_m_09) \
    X(pool_m_10) \
    X(gym_f_01) \
    X(gym_f_02) \
    X(gym_f_03) \
    X(gym_f_04) \
    X(gym_f_05) \
    X(gym_f_06) \
    X(gym_f_07) \
    X(gym_f_08) \
    X(gym_f_09) \
    X(gym_f_10) \
    X(gym_m_01) \
    X(gym_m_02) \
    X(gym_m_03) \
    X(gym_m_04) \
    X(gym_m_05) \
    X(gym_m_06) \
    X(gym_m_07) \
    X(gym_m_08) \
    X(gym_m_09) \
    X(gym_m_10) \
    X(outfit_m_ninja) \
    X(outfit_m_surfer) \
    X(outfit_m_robot) \
    X(outfit_f_witch) \
    X(outfit_f_ninja) \
    X(outfit_f_pirate) \
    X(outfit_mascot)
// clang-format on

class CList_Cloth_TemplatesDAO : public NamedRowTable<CList_Cloth_Templates> {
  public:
    // Each listed id serves as a C++ token, so it must be a valid identifier. getClothTemplate
    // doesn't go through these names: it asks the table by id. A new outfit type therefore needs
    // an enumerator and an entry in ClothTemplateIds, whether or not its row is listed here.
    VANTARO_CLOTH_TEMPLATE_ROWS(VANTARO_NAMED_ROW)

    // The template id of every outfit type (17 entries), built on the first read.
    static const std::map<ClothTemplateType, std::string>& ClothTemplateIds();
    // The hub's template of the outfit type; none when the table has no row with its id.
    static CList_Cloth_TemplatesPtr getClothTemplate(ClothTemplateType type);
};

}  // namespace DB
