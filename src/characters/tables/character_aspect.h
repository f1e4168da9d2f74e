/*
 * Defines two row types, one for the pieces and colours a character wears and one for its
 * blend-shape weights, each with a table access class. Each row type names its table and lists its
 * columns as pairs of a column name and a member pointer, which lets generic code reach the fields
 * without knowing the class. A field and its entry in the list belong together: a new field needs
 * both. Fields other than the ids start at zero or as default-constructed strings.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A character's looks: skin, colours and the piece worn in each slot.
class CCharacter_Aspect : public DAORow<CCharacter_Aspect> {
  public:
    static constexpr const char* kTableName = "Character_Aspect";
    SetOnceId<int> id;
    DbString debug_name;
    DbString skin;
    // The one numeric look besides the id; the other columns are text.
    float skin_tone = 0;
    DbString hair_color;
    DbString eyebrows_color;
    // Spelled "facehair" here but "facialhair" for the piece below; both spellings are also the
    // column names, so neither can be changed alone.
    DbString facehair_color;
    DbString eyes;
    DbString head;
    DbString hair;
    DbString facialhair;
    DbString torso;
    DbString legs;
    // Holds the piece of the Shoes slot; looksColumn in player_cloth.cpp maps each slot to its
    // field, and several names differ, such as Necks to `neck` and Piercing to `piercings`.
    DbString foot;
    DbString hat;
    DbString glasses;
    DbString neck;
    DbString piercings;
    DbString mask;
    // Not a slot of its own: PlayerCloth::SaveState fills it beside `torso` when a torso without
    // the team shirt mark is saved as the default option. Wearing a team shirt then overwrites
    // `torso` alone, and the character's own choice stays here.
    DbString stored_torso;

    static const ColumnList<CCharacter_Aspect>& columns() {
        // Built on the first call and shared by all later ones, so the returned reference stays
        // valid until static objects are destroyed at program exit. Member pointers belong to the
        // class and not to one row, so a single list serves every row.
        static const ColumnList<CCharacter_Aspect> list{
            {"id", &CCharacter_Aspect::id},
            {"debug_name", &CCharacter_Aspect::debug_name},
            {"skin", &CCharacter_Aspect::skin},
            {"skin_tone", &CCharacter_Aspect::skin_tone},
            {"hair_color", &CCharacter_Aspect::hair_color},
            {"eyebrows_color", &CCharacter_Aspect::eyebrows_color},
            {"facehair_color", &CCharacter_Aspect::facehair_color},
            {"eyes", &CCharacter_Aspect::eyes},
            {"head", &CCharacter_Aspect::head},
            {"hair", &CCharacter_Aspect::hair},
            {"facialhair", &CCharacter_Aspect::facialhair},
            {"torso", &CCharacter_Aspect::torso},
            {"legs", &CCharacter_Aspect::legs},
            {"foot", &CCharacter_Aspect::foot},
            {"hat", &CCharacter_Aspect::hat},
            {"glasses", &CCharacter_Aspect::glasses},
            {"neck", &CCharacter_Aspect::neck},
            {"piercings", &CCharacter_Aspect::piercings},
            {"mask", &CCharacter_Aspect::mask},
            {"stored_torso", &CCharacter_Aspect::stored_torso}};
        return list;
    }
};
using CCharacter_AspectPtr = std::shared_ptr<CCharacter_Aspect>;

// Adds nothing to the template; it gives the table's access class a name of its own.
class CCharacter_AspectDAO : public TableAccess<CCharacter_Aspect> {};

// A character's forty blend-shape weights (0..1).
class CCharacter_Aspect_Morph : public DAORow<CCharacter_Aspect_Morph> {
  public:
    static constexpr const char* kTableName = "Character_Aspect_Morph";
    // The weights sit in a separate row with its own id; nothing in this class links it to a
    // CCharacter_Aspect row.
    SetOnceId<int> id;
    // From here to `pecho` each weight starts at 0, so a new row carries no morph. The range is a
    // convention that plain floats don't enforce. PlayerCloth::SetBlendShapeValue multiplies what
    // it gets by 100, so a weight of 0.5 passed to it would become 50.
    float asian = 0;
    float african = 0;
    float cejas_anchas = 0;
    float cejas_gordas = 0;
    float cejas_finas = 0;
    float cejas_interior = 0;
    float cejas_centro = 0;
    float cejas_exterior = 0;
    float nariz_gorda = 0;
    float nariz_aguila = 0;
    float nariz_ancha = 0;
    // Written with a plain n, while its column name has ñ; the same holds for the other "pequen"
    // fields.
    float nariz_pequena = 0;
    float boca_grande = 0;
    float boca_pequena = 0;
    float labios_gordos = 0;
    float mofletes_inflados = 0;
    float cara_estrecha = 0;
    float pomulos_abultados = 0;
    float mandibula_ancha = 0;
    float barbilla_ancha = 0;
    float barbilla_pequena = 0;
    float barbilla_sin = 0;
    float orejas_pequenas = 0;
    float lagrimal = 0;
    float ojo_enfadado = 0;
    float ojo_triste = 0;
    float ojos_pequenos = 0;
    float nariz_cerdo = 0;
    float nariz_baja = 0;
    float nariz_ruda = 0;
    float nariz_tabique = 0;
    float cintura = 0;
    float muslo = 0;
    float rodilla = 0;
    float pantorrilla = 0;
    float hombros = 0;
    float brazos = 0;
    float dorsal = 0;
    float barriga = 0;
    float pecho = 0;

    static const ColumnList<CCharacter_Aspect_Morph>& columns() {
        // The strings are the column names and don't always equal the member names: five of them
        // contain ñ, as in "nariz_pequeña" for `nariz_pequena`. Copying a member name into its
        // string would therefore name a different column, and saving this file in another encoding
        // could change the bytes of those five.
        static const ColumnList<CCharacter_Aspect_Morph> list{
            {"id", &CCharacter_Aspect_Morph::id},
            {"asian", &CCharacter_Aspect_Morph::asian},
            {"african", &CCharacter_Aspect_Morph::african},
            {"cejas_anchas", &CCharacter_Aspect_Morph::cejas_anchas},
            {"cejas_gordas", &CCharacter_Aspect_Morph::cejas_gordas},
            {"cejas_finas", &CCharacter_Aspect_Morph::cejas_finas},
            {"cejas_interior", &CCharacter_Aspect_Morph::cejas_interior},
            {"cejas_centro", &CCharacter_Aspect_Morph::cejas_centro},
            {"cejas_exterior", &CCharacter_Aspect_Morph::cejas_exterior},
            {"nariz_gorda", &CCharacter_Aspect_Morph::nariz_gorda},
            {"nariz_aguila", &CCharacter_Aspect_Morph::nariz_aguila},
            {"nariz_ancha", &CCharacter_Aspect_Morph::nariz_ancha},
            {"nariz_pequeña", &CCharacter_Aspect_Morph::nariz_pequena},
            {"boca_grande", &CCharacter_Aspect_Morph::boca_grande},
            {"boca_pequeña", &CCharacter_Aspect_Morph::boca_pequena},
            {"labios_gordos", &CCharacter_Aspect_Morph::labios_gordos},
            {"mofletes_inflados", &CCharacter_Aspect_Morph::mofletes_inflados},
            {"cara_estrecha", &CCharacter_Aspect_Morph::cara_estrecha},
            {"pomulos_abultados", &CCharacter_Aspect_Morph::pomulos_abultados},
            {"mandibula_ancha", &CCharacter_Aspect_Morph::mandibula_ancha},
            {"barbilla_ancha", &CCharacter_Aspect_Morph::barbilla_ancha},
            {"barbilla_pequeña", &CCharacter_Aspect_Morph::barbilla_pequena},
            {"barbilla_sin", &CCharacter_Aspect_Morph::barbilla_sin},
            {"orejas_pequeñas", &CCharacter_Aspect_Morph::orejas_pequenas},
            {"lagrimal", &CCharacter_Aspect_Morph::lagrimal},
            {"ojo_enfadado", &CCharacter_Aspect_Morph::ojo_enfadado},
            {"ojo_triste", &CCharacter_Aspect_Morph::ojo_triste},
            {"ojos_pequeños", &CCharacter_Aspect_Morph::ojos_pequenos},
            {"nariz_cerdo", &CCharacter_Aspect_Morph::nariz_cerdo},
            {"nariz_baja", &CCharacter_Aspect_Morph::nariz_baja},
            {"nariz_ruda", &CCharacter_Aspect_Morph::nariz_ruda},
            {"nariz_tabique", &CCharacter_Aspect_Morph::nariz_tabique},
            {"cintura", &CCharacter_Aspect_Morph::cintura},
            {"muslo", &CCharacter_Aspect_Morph::muslo},
            {"rodilla", &CCharacter_Aspect_Morph::rodilla},
            {"pantorrilla", &CCharacter_Aspect_Morph::pantorrilla},
            {"hombros", &CCharacter_Aspect_Morph::hombros},
            {"brazos", &CCharacter_Aspect_Morph::brazos},
            {"dorsal", &CCharacter_Aspect_Morph::dorsal},
            {"barriga", &CCharacter_Aspect_Morph::barriga},
            {"pecho", &CCharacter_Aspect_Morph::pecho}};
        return list;
    }
};
using CCharacter_Aspect_MorphPtr = std::shared_ptr<CCharacter_Aspect_Morph>;

// As with the looks, an empty class over the template, here bound to the weights row.
class CCharacter_Aspect_MorphDAO : public TableAccess<CCharacter_Aspect_Morph> {};

}  // namespace DB
