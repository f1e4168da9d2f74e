/*
 * Maps three shape tables to row classes: bodies, faces and ethnic templates. Each class declares
 * its fields with starting values and lists them again in columns(), which ties a column name to a
 * pointer to the member. The two parts must be kept in step by hand, since nothing in the class
 * compares them. Faces and ethnic templates repeat the same 29 shape fields in the same order, but
 * share no base class, so a change to one does not reach the other.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A body shape template (percentages).
class CList_Morph_Bodies_Templates : public DAORow<CList_Morph_Bodies_Templates> {
  public:
    // Belongs to the body row only; the face and ethnic rows below each name a different table.
    static constexpr const char* kTableName = "List_Morph_Bodies_Templates";
    // The key is text here, not a number, as in the other two classes of this header.
    DbString id;
    int sex = 0;
    // The shape values are floats that start at 0, so a row made in code has defined values before
    // anything is assigned.
    float hombros = 0;
    float brazos = 0;
    float dorsal = 0;
    float pecho = 0;
    float barriga = 0;
    float cintura = 0;
    float muslo = 0;
    float rodilla = 0;
    float pantorrilla = 0;

    // Returns a reference to a list that lives until the program ends, so callers can keep the
    // reference and no copy is made per call.
    static const ColumnList<CList_Morph_Bodies_Templates>& columns() {
        // A static inside the function is initialised once, on the first call, and the language
        // makes that initialisation thread-safe. The entries are pointers to members, not to data,
        // so the one list serves every row object.
        static const ColumnList<CList_Morph_Bodies_Templates> list{
            {"id", &CList_Morph_Bodies_Templates::id},
            {"sex", &CList_Morph_Bodies_Templates::sex},
            {"hombros", &CList_Morph_Bodies_Templates::hombros},
            {"brazos", &CList_Morph_Bodies_Templates::brazos},
            {"dorsal", &CList_Morph_Bodies_Templates::dorsal},
            {"pecho", &CList_Morph_Bodies_Templates::pecho},
            {"barriga", &CList_Morph_Bodies_Templates::barriga},
            {"cintura", &CList_Morph_Bodies_Templates::cintura},
            {"muslo", &CList_Morph_Bodies_Templates::muslo},
            {"rodilla", &CList_Morph_Bodies_Templates::rodilla},
            {"pantorrilla", &CList_Morph_Bodies_Templates::pantorrilla}};
        // The list is const and shared by all rows of this type; it holds nothing about a single
        // row.
        return list;
    }
};
using CList_Morph_Bodies_TemplatesPtr = std::shared_ptr<CList_Morph_Bodies_Templates>;

// Adds no body-specific lookup to what TableAccess provides.
class CList_Morph_Bodies_TemplatesDAO : public TableAccess<CList_Morph_Bodies_Templates> {};

// A face shape template (percentages).
class CList_Morph_Faces_Templates : public DAORow<CList_Morph_Faces_Templates> {
  public:
    // Distinct from List_Morph_Templates further down, although both tables hold the same face
    // shape columns.
    static constexpr const char* kTableName = "List_Morph_Faces_Templates";
    DbString id;
    // Starts false, so a template built in code is not marked for the creator until this is set.
    bool is_in_character_creator = false;
    int sex = 0;
    // These two are yes or no flags here, while CList_Morph_Templates has floats under the same
    // names. Copying from there would lose the amount: 0.4 assigned to a bool becomes true, and
    // only 0 becomes false.
    bool asian = false;
    bool african = false;
    // From here to ojos_pequenos the fields match those of CList_Morph_Templates by name, type and
    // order. A shape field added for both kinds of template needs four edits: a member and a
    // column entry in each class.
    float cejas_anchas = 0;
    float cejas_finas = 0;
    float cejas_gordas = 0;
    float cejas_interior = 0;
    float cejas_centro = 0;
    float cejas_exterior = 0;
    float nariz_pequena = 0;
    float nariz_gorda = 0;
    float nariz_ancha = 0;
    float nariz_aguila = 0;
    float barbilla_ancha = 0;
    float barbilla_pequena = 0;
    float boca_grande = 0;
    float boca_pequena = 0;
    float labios_gordos = 0;
    float mofletes_inflados = 0;
    float cara_estrecha = 0;
    float pomulos_abultados = 0;
    float mandibula_ancha = 0;
    float barbilla_sin = 0;
    float orejas_pequenas = 0;
    float lagrimal = 0;
    float ojo_enfadado = 0;
    float ojo_triste = 0;
    float nariz_cerdo = 0;
    float nariz_baja = 0;
    float nariz_ruda = 0;
    float nariz_tabique = 0;
    float ojos_pequenos = 0;

    // Has the same form as the body template's list, but its entries are of three kinds: text,
    // bool and int fields come first, then the float shapes.
    static const ColumnList<CList_Morph_Faces_Templates>& columns() {
        // Five column names are spelt with ñ while their members use a plain n, for example
        // "nariz_pequeña" and nariz_pequena. The text must keep that letter, and the file its
        // encoding, or the name no longer equals the column's. A float column paired with the
        // wrong float member still compiles, so check each pair by eye when editing.
        static const ColumnList<CList_Morph_Faces_Templates> list{
            {"id", &CList_Morph_Faces_Templates::id},
            {"is_in_character_creator", &CList_Morph_Faces_Templates::is_in_character_creator},
            {"sex", &CList_Morph_Faces_Templates::sex},
            {"asian", &CList_Morph_Faces_Templates::asian},
            {"african", &CList_Morph_Faces_Templates::african},
            {"cejas_anchas", &CList_Morph_Faces_Templates::cejas_anchas},
            {"cejas_finas", &CList_Morph_Faces_Templates::cejas_finas},
            {"cejas_gordas", &CList_Morph_Faces_Templates::cejas_gordas},
            {"cejas_interior", &CList_Morph_Faces_Templates::cejas_interior},
            {"cejas_centro", &CList_Morph_Faces_Templates::cejas_centro},
            {"cejas_exterior", &CList_Morph_Faces_Templates::cejas_exterior},
            {"nariz_pequeña", &CList_Morph_Faces_Templates::nariz_pequena},
            {"nariz_gorda", &CList_Morph_Faces_Templates::nariz_gorda},
            {"nariz_ancha", &CList_Morph_Faces_Templates::nariz_ancha},
            {"nariz_aguila", &CList_Morph_Faces_Templates::nariz_aguila},
            {"barbilla_ancha", &CList_Morph_Faces_Templates::barbilla_ancha},
            {"barbilla_pequeña", &CList_Morph_Faces_Templates::barbilla_pequena},
            {"boca_grande", &CList_Morph_Faces_Templates::boca_grande},
            {"boca_pequeña", &CList_Morph_Faces_Templates::boca_pequena},
            {"labios_gordos", &CList_Morph_Faces_Templates::labios_gordos},
            {"mofletes_inflados", &CList_Morph_Faces_Templates::mofletes_inflados},
            {"cara_estrecha", &CList_Morph_Faces_Templates::cara_estrecha},
            {"pomulos_abultados", &CList_Morph_Faces_Templates::pomulos_abultados},
            {"mandibula_ancha", &CList_Morph_Faces_Templates::mandibula_ancha},
            {"barbilla_sin", &CList_Morph_Faces_Templates::barbilla_sin},
            {"orejas_pequeñas", &CList_Morph_Faces_Templates::orejas_pequenas},
            {"lagrimal", &CList_Morph_Faces_Templates::lagrimal},
            {"ojo_enfadado", &CList_Morph_Faces_Templates::ojo_enfadado},
            {"ojo_triste", &CList_Morph_Faces_Templates::ojo_triste},
            {"nariz_cerdo", &CList_Morph_Faces_Templates::nariz_cerdo},
            {"nariz_baja", &CList_Morph_Faces_Templates::nariz_baja},
            {"nariz_ruda", &CList_Morph_Faces_Templates::nariz_ruda},
            {"nariz_tabique", &CList_Morph_Faces_Templates::nariz_tabique},
            {"ojos_pequeños", &CList_Morph_Faces_Templates::ojos_pequenos}};
        // Handing back the static by reference is sound because it outlives the call.
        return list;
    }
};
using CList_Morph_Faces_TemplatesPtr = std::shared_ptr<CList_Morph_Faces_Templates>;

// Gives the face table its own access type, separate from the body and ethnic ones.
class CList_Morph_Faces_TemplatesDAO : public TableAccess<CList_Morph_Faces_Templates> {};

// An ethnic template: hair, eyes and the ethnic and face shapes.
class CList_Morph_Templates : public DAORow<CList_Morph_Templates> {
  public:
    // The ethnic table has no sex and no creator flag, unlike the face table, so a choice by
    // either cannot be made from this row.
    static constexpr const char* kTableName = "List_Morph_Templates";
    DbString id;
    // Hair, its colour and the eyes are held as text, beside the numeric shapes.
    DbString hair;
    DbString hair_color;
    DbString eyes;
    // Here the two ethnic shapes are amounts, so a row can hold part of each, such as 60 and 40 as
    // percentages.
    float asian = 0;
    float african = 0;
    // The shape block shared with CList_Morph_Faces_Templates starts here; only the fields before
    // it differ between the two classes.
    float cejas_anchas = 0;
    float cejas_finas = 0;
    float cejas_gordas = 0;
    float cejas_interior = 0;
    float cejas_centro = 0;
    float cejas_exterior = 0;
    float nariz_pequena = 0;
    float nariz_gorda = 0;
    float nariz_ancha = 0;
    float nariz_aguila = 0;
    float barbilla_ancha = 0;
    float barbilla_pequena = 0;
    float boca_grande = 0;
    float boca_pequena = 0;
    float labios_gordos = 0;
    float mofletes_inflados = 0;
    float cara_estrecha = 0;
    float pomulos_abultados = 0;
    float mandibula_ancha = 0;
    float barbilla_sin = 0;
    float orejas_pequenas = 0;
    float lagrimal = 0;
    float ojo_enfadado = 0;
    float ojo_triste = 0;
    float nariz_cerdo = 0;
    float nariz_baja = 0;
    float nariz_ruda = 0;
    float nariz_tabique = 0;
    float ojos_pequenos = 0;

    // Each class needs its own list even where the column names agree, because a pointer to a
    // member of one class does not fit the other.
    static const ColumnList<CList_Morph_Templates>& columns() {
        // The ñ spellings occur in the same five columns as in the face list, so a renamed column
        // has to be changed in both.
        static const ColumnList<CList_Morph_Templates> list{
            {"id", &CList_Morph_Templates::id},
            {"hair", &CList_Morph_Templates::hair},
            {"hair_color", &CList_Morph_Templates::hair_color},
            {"eyes", &CList_Morph_Templates::eyes},
            {"asian", &CList_Morph_Templates::asian},
            {"african", &CList_Morph_Templates::african},
            {"cejas_anchas", &CList_Morph_Templates::cejas_anchas},
            {"cejas_finas", &CList_Morph_Templates::cejas_finas},
            {"cejas_gordas", &CList_Morph_Templates::cejas_gordas},
            {"cejas_interior", &CList_Morph_Templates::cejas_interior},
            {"cejas_centro", &CList_Morph_Templates::cejas_centro},
            {"cejas_exterior", &CList_Morph_Templates::cejas_exterior},
            {"nariz_pequeña", &CList_Morph_Templates::nariz_pequena},
            {"nariz_gorda", &CList_Morph_Templates::nariz_gorda},
            {"nariz_ancha", &CList_Morph_Templates::nariz_ancha},
            {"nariz_aguila", &CList_Morph_Templates::nariz_aguila},
            {"barbilla_ancha", &CList_Morph_Templates::barbilla_ancha},
            {"barbilla_pequeña", &CList_Morph_Templates::barbilla_pequena},
            {"boca_grande", &CList_Morph_Templates::boca_grande},
            {"boca_pequeña", &CList_Morph_Templates::boca_pequena},
            {"labios_gordos", &CList_Morph_Templates::labios_gordos},
            {"mofletes_inflados", &CList_Morph_Templates::mofletes_inflados},
            {"cara_estrecha", &CList_Morph_Templates::cara_estrecha},
            {"pomulos_abultados", &CList_Morph_Templates::pomulos_abultados},
            {"mandibula_ancha", &CList_Morph_Templates::mandibula_ancha},
            {"barbilla_sin", &CList_Morph_Templates::barbilla_sin},
            {"orejas_pequeñas", &CList_Morph_Templates::orejas_pequenas},
            {"lagrimal", &CList_Morph_Templates::lagrimal},
            {"ojo_enfadado", &CList_Morph_Templates::ojo_enfadado},
            {"ojo_triste", &CList_Morph_Templates::ojo_triste},
            {"nariz_cerdo", &CList_Morph_Templates::nariz_cerdo},
            {"nariz_baja", &CList_Morph_Templates::nariz_baja},
            {"nariz_ruda", &CList_Morph_Templates::nariz_ruda},
            {"nariz_tabique", &CList_Morph_Templates::nariz_tabique},
            {"ojos_pequeños", &CList_Morph_Templates::ojos_pequenos}};
        // The first call pays for building the list; later calls only return it.
        return list;
    }
};
using CList_Morph_TemplatesPtr = std::shared_ptr<CList_Morph_Templates>;

// Completes the three access types, one per table, none with members of its own.
class CList_Morph_TemplatesDAO : public TableAccess<CList_Morph_Templates> {};

}  // namespace DB
