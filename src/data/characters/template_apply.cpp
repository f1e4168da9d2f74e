/*
 * Lays template rows over a character's looks, morph weights and sex, changing the caller's
 * objects in place and storing nothing itself. Outfit and ethnic templates are fetched from the
 * hub by id and return false, with nothing changed, when the id is blank or unknown. Body and face
 * templates come as rows already found, so they can't fail. Every weight passes through
 * templateWeight on its way into the morph row.
 */
#include "data/characters/template_apply.h"

#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/characters/cloth_templates.h"
#include "data/characters/morph_templates.h"
#include "data/hub/dao.h"
#include "data/store/cell_codec.h"

namespace DB {
namespace {

// A cell that may keep the current value: "random" keeps it, anything else is trimmed.
void keepOrSet(DbString& target, const DbString& cell) {
    // The marker must fill the cell exactly, as trimming comes after this test.
    if (cell == kKeepMarker) return;
    target = DbString(trimWhiteSpace(cell.str()));
}

// A cell that may empty the slot: "no" empties it, anything else is trimmed.
void emptyOrSet(DbString& target, const DbString& cell) {
    // Each helper knows one marker only: "random" has no special meaning here, nor "no" in
    // keepOrSet.
    if (cell == kEmptyMarker) {
        target = DbString("");
        return;
    }
    target = DbString(trimWhiteSpace(cell.str()));
}

template <class Template>
void copyFaceWeights(const Template& from, CCharacter_Aspect_Morph& morph) {
// Both macros expand alike, since the key text plays no part in a copy: nariz_pequena becomes
// morph.nariz_pequena = templateWeight(from.nariz_pequena).
#define VANTARO_COPY_WEIGHT_(type, member, ...) morph.member = templateWeight(from.member);
#define VANTARO_COPY_KEYED_WEIGHT_(type, member, key, ...) \
    morph.member = templateWeight(from.member);
    VANTARO_FACE_MORPH_COLUMNS(VANTARO_COPY_WEIGHT_, VANTARO_COPY_KEYED_WEIGHT_)
#undef VANTARO_COPY_KEYED_WEIGHT_
#undef VANTARO_COPY_WEIGHT_
}

}  // namespace

bool applyClothTemplate(std::string_view templateId, CCharacter_Aspect* looks,
                        CCharacter_Bio* bio) {
    std::string_view id = trimWhiteSpace(templateId);
    if (id.empty()) return false;
    auto outfit = DAO::List_Cloth_Templates->getByid(DbString(id));
    if (!outfit) return false;
    // Looks and bio are each optional; with neither, the call still tells whether the template
    // exists.
    if (looks) {
        keepOrSet(looks->eyes, outfit->eyes);
        keepOrSet(looks->hair_color, outfit->hair_color);
        keepOrSet(looks->facialhair, outfit->face_hair);
        keepOrSet(looks->eyebrows_color, outfit->eyebrow_color);
        keepOrSet(looks->facehair_color, outfit->face_hair_color);
        emptyOrSet(looks->hat, outfit->hat);
        emptyOrSet(looks->piercings, outfit->piercing);
        emptyOrSet(looks->glasses, outfit->glasses);
        emptyOrSet(looks->hair, outfit->hair);
        emptyOrSet(looks->torso, outfit->torso);
        emptyOrSet(looks->legs, outfit->legs);
        emptyOrSet(looks->foot, outfit->shoes);
        emptyOrSet(looks->skin, outfit->skin);
    }
    if (bio) bio->sex = outfit->sex;
    return true;
}

void applyBodyTemplate(const CList_Morph_Bodies_Templates& body, CCharacter_Aspect_Morph& morph) {
    morph.hombros = templateWeight(body.hombros);
    morph.brazos = templateWeight(body.brazos);
    morph.dorsal = templateWeight(body.dorsal);
    morph.pecho = templateWeight(body.pecho);
    morph.barriga = templateWeight(body.barriga);
    morph.cintura = templateWeight(body.cintura);
    morph.muslo = templateWeight(body.muslo);
    morph.rodilla = templateWeight(body.rodilla);
    morph.pantorrilla = templateWeight(body.pantorrilla);
}

void applyFaceTemplate(const CList_Morph_Faces_Templates& face, CCharacter_Aspect_Morph& morph) {
    copyFaceWeights(face, morph);
}

bool applyEthnicTemplate(std::string_view templateId, CCharacter_Aspect& looks,
                         CCharacter_Aspect_Morph* morph) {
    // Unlike an outfit id, this one is not trimmed, and "no" means that no template is wanted.
    if (templateId.empty() || templateId == kEmptyMarker) return false;
    auto ethnic = DAO::List_Morph_Templates->getByid(DbString(templateId));
    if (!ethnic) return false;
    // Hair changes only if the catalogue has the piece, so an unknown id keeps the current hair;
    // hair colour and eyes are replaced either way.
    if (DAO::List_Cloth->getByid(ethnic->hair)) looks.hair = ethnic->hair;
    looks.hair_color = ethnic->hair_color;
    looks.eyes = ethnic->eyes;
    // Without a morph row the looks are still changed and the result is still true.
    if (morph) {
        morph->asian = templateWeight(ethnic->asian);
        morph->african = templateWeight(ethnic->african);
        copyFaceWeights(*ethnic, *morph);
    }
    return true;
}

}  // namespace DB
