/*
 * Declares two tables of a character's appearance, one for the look and one for the blend shapes.
 * Each pairs a row type, whose columns are listed once in a macro handed to VANTARO_COLUMNS, with
 * a DAO that inherits its table access. The look's DAO adds a query that reads the skins
 * catalogue, while the morph's DAO narrows what it inherits by making Delete private. Neither row
 * type refers to the other, and both ids are SetOnceId rather than plain int.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A forward declaration is enough because this header only names the type inside a shared_ptr in a
// return type. Code that reads the fields of a returned colour must include
// data/characters/skins.h, as character_aspect.cpp does.
class CList_Skins;

// A character's looks: skin, colours and the piece worn in each slot. Copying a row copies all
// of its columns, the id included (the looks builder's copies of a look).
class CCharacter_Aspect : public DAORow<CCharacter_Aspect> {
  public:
    // Every line of the column macro below except the last must end in a backslash, or the list
    // stops early. A column added at the end therefore needs a backslash put on the stored_torso
    // line first. The KEYED parameter stays in the signature although no column here uses it,
    // because VANTARO_COLUMNS receives lists of the same two-parameter shape.
    static constexpr const char* kTableName = "Character_Aspect";
    // clang-format off
#define VANTARO_COLUMNS_CCharacter_Aspect(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                           \
    COLUMN(DbString, debug_name)                         \
    COLUMN(DbString, skin)                               \
    COLUMN(float, skin_tone)                             \
    COLUMN(DbString, hair_color)                         \
    COLUMN(DbString, eyebrows_color)                     \
    COLUMN(DbString, facehair_color)                     \
    COLUMN(DbString, eyes)                               \
    COLUMN(DbString, head)                               \
    COLUMN(DbString, hair)                               \
    COLUMN(DbString, facialhair)                         \
    COLUMN(DbString, torso)                              \
    COLUMN(DbString, legs)                               \
    COLUMN(DbString, foot)                               \
    COLUMN(DbString, hat)                                \
    COLUMN(DbString, glasses)                            \
    COLUMN(DbString, neck)                               \
    COLUMN(DbString, piercings)                          \
    COLUMN(DbString, mask)                               \
    COLUMN(DbString, stored_torso)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCharacter_Aspect)
};
using CCharacter_AspectPtr = std::shared_ptr<CCharacter_Aspect>;

// The hair colour query is static and looks at no Character_Aspect row, so it needs no look and no
// instance of this DAO. Its result spells out the shared_ptr because the shorter CList_SkinsPtr
// alias is not declared in this header.
class CCharacter_AspectDAO : public TableAccess<CCharacter_Aspect> {
  public:
    // The hair colours of the skins catalogue of type "Basic" ("cosplay" when asked), in
    // catalogue order.
    static std::vector<std::shared_ptr<CList_Skins>> GetHairColors(bool cosplay);
};

// A character's forty blend-shape weights (0..1).
class CCharacter_Aspect_Morph : public DAORow<CCharacter_Aspect_Morph> {
  public:
    // Five weights use KEYED because their key contains "ñ" while the C++ member is spelt with a
    // plain n: the member nariz_pequena, for example, goes with the key "nariz_pequeña". These key
    // strings must keep their spelling and encoding, since the member name alone does not give the
    // key.
    static constexpr const char* kTableName = "Character_Aspect_Morph";
    // clang-format off
#define VANTARO_COLUMNS_CCharacter_Aspect_Morph(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                                 \
    COLUMN(float, asian)                                       \
    COLUMN(float, african)                                     \
    COLUMN(float, cejas_anchas)                                \
    COLUMN(float, cejas_gordas)                                \
    COLUMN(float, cejas_finas)                                 \
    COLUMN(float, cejas_interior)                              \
    COLUMN(float, cejas_centro)                                \
    COLUMN(float, cejas_exterior)                              \
    COLUMN(float, nariz_gorda)                                 \
    COLUMN(float, nariz_aguila)                                \
    COLUMN(float, nariz_ancha)                                 \
    KEYED(float, nariz_pequena, "nariz_pequeña")               \
    COLUMN(float, boca_grande)                                 \
    KEYED(float, boca_pequena, "boca_pequeña")                 \
    COLUMN(float, labios_gordos)                               \
    COLUMN(float, mofletes_inflados)                           \
    COLUMN(float, cara_estrecha)                               \
    COLUMN(float, pomulos_abultados)                           \
    COLUMN(float, mandibula_ancha)                             \
    COLUMN(float, barbilla_ancha)                              \
    KEYED(float, barbilla_pequena, "barbilla_pequeña")         \
    COLUMN(float, barbilla_sin)                                \
    KEYED(float, orejas_pequenas, "orejas_pequeñas")           \
    COLUMN(float, lagrimal)                                    \
    COLUMN(float, ojo_enfadado)                                \
    COLUMN(float, ojo_triste)                                  \
    KEYED(float, ojos_pequenos, "ojos_pequeños")               \
    COLUMN(float, nariz_cerdo)                                 \
    COLUMN(float, nariz_baja)                                  \
    COLUMN(float, nariz_ruda)                                  \
    COLUMN(float, nariz_tabique)                               \
    COLUMN(float, cintura)                                     \
    COLUMN(float, muslo)                                       \
    COLUMN(float, rodilla)                                     \
    COLUMN(float, pantorrilla)                                 \
    COLUMN(float, hombros)                                     \
    COLUMN(float, brazos)                                      \
    COLUMN(float, dorsal)                                      \
    COLUMN(float, barriga)                                     \
    COLUMN(float, pecho)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCharacter_Aspect_Morph)
};
using CCharacter_Aspect_MorphPtr = std::shared_ptr<CCharacter_Aspect_Morph>;

// A morph row, once stored, stays for the rest of the game: the table has no Delete.
class CCharacter_Aspect_MorphDAO : public TableAccess<CCharacter_Aspect_Morph> {
  private:
    using TableAccess<CCharacter_Aspect_Morph>::Delete;
};

}  // namespace DB
