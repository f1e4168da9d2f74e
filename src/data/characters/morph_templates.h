/*
 * Describes three template tables that shape a character: bodies, faces and ethnic types. Face and
 * ethnic rows share one macro of 29 face weights, so both have the same members and one copy
 * routine in the template code serves both. That routine also assigns to a member of the same name
 * in CCharacter_Aspect_Morph, so a weight added to the shared macro needs a member there too.
 * KEYED entries pair a plain C++ name with a key that holds "ñ", as nariz_pequena does with
 * "nariz_pequeña".
 */
#pragma once

#include <memory>

#include "data/store/named_rows.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The face shapes that the face and ethnic templates both carry, in column order.
// clang-format off
#define VANTARO_FACE_MORPH_COLUMNS(COLUMN, KEYED) \
    COLUMN(float, cejas_anchas) \
    COLUMN(float, cejas_finas) \
    COLUMN(float, cejas_gordas) \
    COLUMN(float, cejas_interior) \
    COLUMN(float, cejas_centro) \
    COLUMN(float, cejas_exterior) \
    KEYED(float, nariz_pequena, "nariz_pequeña") \
    COLUMN(float, nariz_gorda) \
    COLUMN(float, nariz_ancha) \
    COLUMN(float, nariz_aguila) \
    COLUMN(float, barbilla_ancha) \
    KEYED(float, barbilla_pequena, "barbilla_pequeña") \
    COLUMN(float, boca_grande) \
    KEYED(float, boca_pequena, "boca_pequeña") \
    COLUMN(float, labios_gordos) \
    COLUMN(float, mofletes_inflados) \
    COLUMN(float, cara_estrecha) \
    COLUMN(float, pomulos_abultados) \
    COLUMN(float, mandibula_ancha) \
    COLUMN(float, barbilla_sin) \
    KEYED(float, orejas_pequenas, "orejas_pequeñas") \
    COLUMN(float, lagrimal) \
    COLUMN(float, ojo_enfadado) \
    COLUMN(float, ojo_triste) \
    COLUMN(float, nariz_cerdo) \
    COLUMN(float, nariz_baja) \
    COLUMN(float, nariz_ruda) \
    COLUMN(float, nariz_tabique) \
    KEYED(float, ojos_pequenos, "ojos_pequeños")
// clang-format on

// A body shape template (percentages).
class CList_Morph_Bodies_Templates : public DAORow<CList_Morph_Bodies_Templates> {
  public:
    // The nine weights from hombros to pantorrilla are copied one by one in applyBodyTemplate, so
    // a new weight column needs its own line there; nothing picks it up from this list. The sex
    // cell is not part of that copy.
    static constexpr const char* kTableName = "List_Morph_Bodies_Templates";
    // clang-format off
#define VANTARO_COLUMNS_CList_Morph_Bodies_Templates(COLUMN, KEYED) \
    COLUMN(DbString, id)                                            \
    COLUMN(int, sex)                                                \
    COLUMN(float, hombros)                                          \
    COLUMN(float, brazos)                                           \
    COLUMN(float, dorsal)                                           \
    COLUMN(float, pecho)                                            \
    COLUMN(float, barriga)                                          \
    COLUMN(float, cintura)                                          \
    COLUMN(float, muslo)                                            \
    COLUMN(float, rodilla)                                          \
    COLUMN(float, pantorrilla)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Morph_Bodies_Templates)
};
using CList_Morph_Bodies_TemplatesPtr = std::shared_ptr<CList_Morph_Bodies_Templates>;

// clang-format off
#define VANTARO_BODY_TEMPLATE_ROWS(X) \
    X(body_slim) \
    X(body_fat) \
    X(body_strong) \
    X(body_giant) \
    X(body_medium) \
    X(body_slim_f) \
    X(body_fat_f) \
    X(body_strong_f) \
    X(body_giant_f) \
    X(body_medium_f)
// clang-format on

class CList_Morph_Bodies_TemplatesDAO : public NamedRowTable<CList_Morph_Bodies_Templates> {
  public:
    // Five shapes, each with a plain row and one ending in _f: body_slim pairs with body_slim_f.
    VANTARO_BODY_TEMPLATE_ROWS(VANTARO_NAMED_ROW)
};

// A face shape template (percentages).
class CList_Morph_Faces_Templates : public DAORow<CList_Morph_Faces_Templates> {
  public:
    // Here asian and african are flags, while in the ethnic templates the columns of the same
    // names are float weights. They stand outside the shared macro, so applying a face template
    // leaves the character's asian and african weights as they were.
    static constexpr const char* kTableName = "List_Morph_Faces_Templates";
    // clang-format off
#define VANTARO_COLUMNS_CList_Morph_Faces_Templates(COLUMN, KEYED) \
    COLUMN(DbString, id)                                           \
    COLUMN(bool, is_in_character_creator)                          \
    COLUMN(int, sex)                                               \
    COLUMN(bool, asian)                                            \
    COLUMN(bool, african)                                          \
    VANTARO_FACE_MORPH_COLUMNS(COLUMN, KEYED)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Morph_Faces_Templates)
};
using CList_Morph_Faces_TemplatesPtr = std::shared_ptr<CList_Morph_Faces_Templates>;

// clang-format off
#define VANTARO_FACE_TEMPLATE_ROWS(X) \
    X(face_neutral) \
    X(face_sharp) \
    X(face_squared) \
    X(face_round) \
    X(face_neutral_f) \
    X(face_sharp_f) \
    X(face_squared_f) \
    X(face_round_f) \
    X(face_elf)
// clang-format on

class CList_Morph_Faces_TemplatesDAO : public NamedRowTable<CList_Morph_Faces_Templates> {
  public:
    // Four shapes have a plain and an _f row; face_elf has no _f partner, so adding the suffix to
    // a name doesn't always give a listed row.
    VANTARO_FACE_TEMPLATE_ROWS(VANTARO_NAMED_ROW)

    // A new list of the templates whose creator flag equals `flag`, in table order.
    List fillByis_in_character_creator(bool flag) const {
        // The flag is compared for equality, so passing false gives the templates kept out of the
        // creator, not the whole table.
        return fillWhere(&CList_Morph_Faces_Templates::is_in_character_creator, flag);
    }
};

// An ethnic template: hair, eyes and the ethnic and face shapes.
class CList_Morph_Templates : public DAORow<CList_Morph_Templates> {
  public:
    // The asian and african weights come before the shared face columns and are copied separately
    // by applyEthnicTemplate, together with hair, hair colour and eyes.
    static constexpr const char* kTableName = "List_Morph_Templates";
    // clang-format off
#define VANTARO_COLUMNS_CList_Morph_Templates(COLUMN, KEYED) \
    COLUMN(DbString, id)                                     \
    COLUMN(DbString, hair)                                   \
    COLUMN(DbString, hair_color)                             \
    COLUMN(DbString, eyes)                                   \
    COLUMN(float, asian)                                     \
    COLUMN(float, african)                                   \
    VANTARO_FACE_MORPH_COLUMNS(COLUMN, KEYED)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Morph_Templates)
};
using CList_Morph_TemplatesPtr = std::shared_ptr<CList_Morph_Templates>;

// clang-format off
#define VANTARO_ETHNIC_TEMPLATE_ROWS(X) \
    X(etnia_latin) \
    X(etnia_german) \
    X(etnia_africane) \
    X(etnia_chinito) \
    X(etnia_arabe) \
    X(etnia_german_f) \
    X(etnia_latin_f) \
    X(etnia_africane_f) \
    X(etnia_chinito_f) \
    X(etnia_arabe_f)
// clang-format on

class CList_Morph_TemplatesDAO : public NamedRowTable<CList_Morph_Templates> {
  public:
    // Plain and _f rows are not in the same order: etnia_latin is first of its five, etnia_latin_f
    // second of its five. Pair them by name and not by a fixed distance in the list.
    VANTARO_ETHNIC_TEMPLATE_ROWS(VANTARO_NAMED_ROW)
};

}  // namespace DB
