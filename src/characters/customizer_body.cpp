// The body of a look: sex, skin, tone, eyes, hair and beard colours, the forty morphs and the
// outfit, body, face and ethnic templates.

#include <algorithm>
#include <cctype>

#include "base/util/extensions.h"
#include "characters/customizer.h"
#include "characters/looks_content.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/morph_templates.h"
#include "data/characters/skins.h"
#include "data/characters/template_apply.h"
#include "data/hub/dao.h"
#include "engine/world/skinned_mesh_renderer.h"

using namespace characters;

namespace {

using DB::ClothType;

// Called for each column of the morph row, whatever its type. Only float columns enter the list;
// the constexpr test drops the call for the others, whose member pointers would not convert to a
// float member pointer.
template <class T>
void addMorph(std::vector<std::pair<std::string, float DB::CCharacter_Aspect_Morph::*>>& list,
              const char* name, T DB::CCharacter_Aspect_Morph::*member) {
    if constexpr (std::is_same_v<T, float>) list.emplace_back(name, member);
}

// The one table behind morphNames, morphColumn and UpdateMorphValue. It is built at the first call
// and holds pointers to members, not to values, so it serves any morph row. Its order is that of
// the column macro.
const std::vector<std::pair<std::string, float DB::CCharacter_Aspect_Morph::*>>& morphColumns() {
    static const auto columns = [] {
        std::vector<std::pair<std::string, float DB::CCharacter_Aspect_Morph::*>> list;
        using DB::DbString;
        using DB::SetOnceId;
// A plain column is listed under its member's name, a keyed one under the key given in the column
// list.
#define VANTARO_MORPH_COLUMN_(type, member, ...) \
    addMorph<type>(list, #member, &DB::CCharacter_Aspect_Morph::member);
#define VANTARO_MORPH_KEYED_(type, member, key, ...) \
    addMorph<type>(list, key, &DB::CCharacter_Aspect_Morph::member);
        VANTARO_COLUMNS_CCharacter_Aspect_Morph(VANTARO_MORPH_COLUMN_, VANTARO_MORPH_KEYED_)
#undef VANTARO_MORPH_KEYED_
#undef VANTARO_MORPH_COLUMN_
            return list;
    }();
    return columns;
}

// The 29 face weights of a face or ethnic template, by morph name.
template <class Template>
std::vector<std::pair<std::string, float>> faceWeights(const Template& row) {
    std::vector<std::pair<std::string, float>> out;
#define VANTARO_FACE_COLUMN_(type, member, ...) out.emplace_back(#member, row.member);
#define VANTARO_FACE_KEYED_(type, member, key, ...) out.emplace_back(key, row.member);
    VANTARO_FACE_MORPH_COLUMNS(VANTARO_FACE_COLUMN_, VANTARO_FACE_KEYED_)
#undef VANTARO_FACE_KEYED_
#undef VANTARO_FACE_COLUMN_
    return out;
}

// The skin id compared across sexes: lower case, without "_f_" and "_m_".
std::string sexlessSkin(std::string id) {
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Each mark is searched again from the start until none is left: "Skin_F_02" becomes
    // "skin_f_02", then "skin02", the same text that "Skin_M_02" ends as.
    for (const char* mark : {"_f_", "_m_"})
        for (size_t at = id.find(mark); at != std::string::npos; at = id.find(mark))
            id.erase(at, 3);
    return id;
}

// Blends each channel, alpha included, without clamping t: from 0.2 to 0.6, t = 0.25 gives 0.3,
// and t = 2 runs past the end to 1.0.
engine::Color lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Null without a mesh or materials, and also when the first slot itself is empty, so callers test
// the result.
std::shared_ptr<engine::Material> firstMaterial(const PlayerCloth& piece) {
    engine::SkinnedMeshRenderer* mesh = piece.mesh();
    if (!mesh || mesh->materials.empty()) return nullptr;
    return mesh->materials[0];
}

// The head's brow colour: kept as "_Color2" of its skin, and worn by its brows.
void setBrowColor(const PlayerCloth& head, const engine::Color& color) {
    if (auto first = firstMaterial(head)) first->setColor("_Color2", color);
    engine::SkinnedMeshRenderer* mesh = head.mesh();
    if (mesh && mesh->materials.size() > kHeadBrows && mesh->materials[kHeadBrows])
        mesh->materials[kHeadBrows]->setColor(color);
}

}  // namespace

// Gives 0 when there is no bio.
int Customizer::GetSex() const {
    return bioData ? bioData->sex : 0;
}

engine::Color characters::parseLooksColor(std::string_view text, const engine::Color& fallback) {
    std::string html(text);
    // "FFCC00" is parsed as "#FFCC00"; a text that already has the sign is left as it is.
    if (html.find('#') == std::string::npos) html.insert(html.begin(), '#');
    engine::Color out = fallback;
    engine::tryParseHtmlColor(html, out);
    return out;
}

std::vector<std::pair<std::string, float>> characters::faceWeightsOf(
    const DB::CList_Morph_Faces_Templates& row) {
    return faceWeights(row);
}

std::vector<std::pair<std::string, float>> characters::faceWeightsOf(
    const DB::CList_Morph_Templates& row) {
    return faceWeights(row);
}

const std::vector<std::string>& characters::morphNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, member] : morphColumns())
            list.push_back(name);
        return list;
    }();
    return names;
}

// The pointer leads into the given row, so writing through it changes that row, and it must not
// outlive it.
float* characters::morphColumn(DB::CCharacter_Aspect_Morph& morph, std::string_view name) {
    for (const auto& [column, member] : morphColumns())
        if (column == name) return &(morph.*member);
    return nullptr;
}

// Looks for the same skin in the other sex first, by comparing ids without their sex mark, and
// then for the first "Basic" skin of that sex. The new skin id and sex are written to the rows
// before the model is touched, because the calls at the end work from those rows.
void Customizer::ChangeSex(DB::SexType sex) {
    const int wanted = static_cast<int>(sex);
    DB::CList_SkinsPtr skin;
    auto skins = DB::DAO::List_Skins->fillBypart("skin");
    if (aspectData) {
        const std::string current = sexlessSkin(aspectData->skin.str());
        for (const auto& row : skins)
            if (row->sex == wanted && sexlessSkin(row->id.str()) == current) {
                skin = row;
                break;
            }
    }
    if (!skin)
        for (const auto& row : skins)
            if (row->sex == wanted && row->type == "Basic") {
                skin = row;
                break;
            }
    if (aspectData) aspectData->skin = skin ? skin->id : DB::DbString("");
    if (bioData) bioData->sex = wanted;
    // Compares row pointers, so two nulls count as equal too. The rows have been updated by now;
    // only the rebuilding of the look is skipped.
    if (skin == skinDB) return;
    // Without a skin this passes an empty id, which CheckAndApplySkinTemplate ignores.
    CheckAndApplySkinTemplate(skin ? skin->template_morf.str() : std::string());
    SetClothData(false);
    SetAnimator(nullptr);
}

// Stores the id, loads the skin row and material, and then hands the material to the worn pieces.
// An id without a row is still stored, but leaves skinDB and skinMaterial null. With
// forceDefaultSkinMorph the skin's ethnic template also changes hair, eyes and face.
void Customizer::ChangeSkin(const std::string& id, bool forceDefaultSkinMorph) {
    if (aspectData) aspectData->skin = DB::DbString(id);
    skinDB = DB::DAO::List_Skins->getByid(DB::DbString(id));
    skinMaterial = skinDB ? GetMaterialFromResources("Skin", skinDB->skin_material) : nullptr;
    if (forceDefaultSkinMorph && skinDB) CheckAndApplySkinTemplate(skinDB->template_morf.str());
    for (const PlayerClothPtr& piece : std::vector<PlayerClothPtr>(equiped))
        SetClothSkin(*piece);
    // SetClothSkin above painted with the previous skinTone; the stored position is now turned
    // into a colour from the new skin's own range, so this has to come last.
    if (aspectData) ChangeSkinTone(aspectData->skin_tone);
}

// Places the tone between the skin's tone_min (t = 0) and tone_max (t = 1) and stores t, not the
// colour, in the looks row. With white and black as the ends, t = 0.25 gives a grey of 0.75.
// Without a skin row there is no range, so nothing changes.
void Customizer::ChangeSkinTone(float t) {
    if (!skinDB) return;
    const engine::Color tone =
        lerp(parseLooksColor(skinDB->tone_min.str(), engine::Color::white()),
             characters::parseLooksColor(skinDB->tone_max.str(), engine::Color::black()), t);
    skinTone = tone;
    if (aspectData) aspectData->skin_tone = t;
    if (!skinMaterial) return;
    skinMaterial->setColor(tone);
    engine::Color eyebrows = engine::Color::black();
    if (aspectData) {
        // Empty eyebrows_color means that the brows follow the hair; a text that does not parse
        // gives black here.
        const DB::DbString& text = aspectData->eyebrows_color.empty() ? aspectData->hair_color
                                                                      : aspectData->eyebrows_color;
        eyebrows = parseLooksColor(text.str(), engine::Color::black());
    }
    for (const PlayerClothPtr& piece : equiped) {
        // The first material of these pieces takes a hair or beard colour elsewhere, so the skin
        // tone must stay off them.
        if (!piece->data || piece->type == ClothType::Hair || piece->type == ClothType::Hat ||
            piece->type == ClothType::FacialHair)
            continue;
        engine::SkinnedMeshRenderer* mesh = piece->mesh();
        if (!mesh) continue;
        if (piece->type == ClothType::Head) {
            if (auto first = firstMaterial(*piece)) first->setColor(tone);
            setBrowColor(*piece, eyebrows);
        } else if (mesh->materials.size() >= 2 && mesh->materials[1]) {
            // On clothes slot 0 is the fabric and slot 1 the bare skin, as SetClothSkin fills
            // them; a piece with one material shows no skin.
            mesh->materials[1]->setColor(tone);
        }
    }
}

// The asked id is stored even when no row has it; the eyes then come from the first "Basic" eye
// row. With no head worn yet, eyesMaterial waits until ConfigureClothPiece loads one.
void Customizer::ChangeEyes(const std::string& id) {
    if (aspectData) aspectData->eyes = DB::DbString(id);
    eyesDB = DB::DAO::List_Skins->getByid(DB::DbString(id));
    if (!eyesDB)
        eyesDB = DB::DAO::List_Skins->findFirstIf(
            [](const DB::CList_Skins& row) { return row.type == "Basic" && row.part == "eye"; });
    eyesMaterial = eyesDB ? GetMaterialFromResources("Eyes", eyesDB->skin_material) : nullptr;
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == ClothType::Head && piece->mesh() &&
            piece->mesh()->materials.size() > kHeadEyes) {
            piece->mesh()->materials[kHeadEyes] = eyesMaterial;
            break;
        }
}

// Puts the character's skin material and tone on one piece. Needed after each reload of a piece,
// since a fresh object comes with the materials of its template.
void Customizer::SetClothSkin(PlayerCloth& piece) {
    if (!piece.data || piece.type == ClothType::Hair || piece.type == ClothType::Hat ||
        piece.type == ClothType::Mask)
        return;
    engine::SkinnedMeshRenderer* mesh = piece.mesh();
    if (!mesh) return;
    if (piece.type == ClothType::Head) {
        if (mesh->materials.size() > kHeadEyes) mesh->materials[kHeadSkin] = skinMaterial;
        if (auto first = firstMaterial(piece)) {
            first->setColor(skinTone);
            // A first material that has "_Color2" passes the brow colour it holds on to the brows;
            // otherwise the colour comes from the looks row through GetCejasColor.
            setBrowColor(piece,
                         first->hasColor("_Color2") ? first->getColor("_Color2") : GetCejasColor());
        }
        return;
    }
    if (mesh->materials.size() >= 2) {
        // The pieces share this one material object, so a colour set on it shows on the skin of
        // them all.
        mesh->materials[1] = skinMaterial;
        if (skinMaterial) skinMaterial->setColor(skinTone);
    }
}

void Customizer::UpdateBioDataSkin() {
    if (bioData && skinDB) bioData->morphType = skinDB->template_morf;
}

// Shapes the worn pieces and records the value in the morph row. A name that is no morph column
// still reaches the pieces but is not recorded. Values are taken as given; template percentages go
// through templateWeight first.
void Customizer::UpdateMorphValue(const std::string& name, float value) {
    for (const PlayerClothPtr& piece : equiped)
        piece->SetBlendShapeValue(name, value);
    if (!aspectMorph) {
        aspectMorph = std::make_shared<DB::CCharacter_Aspect_Morph>();
        // A new morph row takes the id of the looks row, but only when that one has been set.
        if (aspectData && aspectData->id.isSet()) aspectMorph->id = aspectData->id.get();
    }
    if (float* column = morphColumn(*aspectMorph, name)) *column = value;
}

// Works on the rows alone; no call here changes the pieces being worn.
void Customizer::ResolveClothTemplate(const std::string& id) {
    DB::applyClothTemplate(id, aspectData.get(), bioData.get());
}

void Customizer::ResolveBodyTemplate(const std::string& id) {
    ChangeBodyTemplate(DB::DAO::List_Morph_Bodies_Templates->getByid(DB::DbString(id)));
}

void Customizer::ResolveFaceTemplate(const std::string& id) {
    // The keep marker leaves the present face as it is, without a lookup.
    if (id == DB::kKeepMarker) return;
    ChangeFaceTemplate(DB::DAO::List_Morph_Faces_Templates->getByid(DB::DbString(id)));
}

// Applies the nine body weights, each through UpdateMorphValue, so the pieces and the morph row
// change together. An unknown template id arrives here as null and changes nothing.
void Customizer::ChangeBodyTemplate(const DB::CList_Morph_Bodies_TemplatesPtr& body) {
    if (!body) return;
    const std::pair<const char*, float> weights[] = {
        {"cintura", body->cintura},         {"muslo", body->muslo},     {"rodilla", body->rodilla},
        {"pantorrilla", body->pantorrilla}, {"hombros", body->hombros}, {"brazos", body->brazos},
        {"dorsal", body->dorsal},           {"barriga", body->barriga}, {"pecho", body->pecho}};
    for (const auto& [name, percent] : weights)
        UpdateMorphValue(name, DB::templateWeight(percent));
}

void Customizer::ChangeFaceTemplate(const DB::CList_Morph_Faces_TemplatesPtr& face) {
    if (!face) return;
    for (const auto& [name, percent] : faceWeights(*face))
        UpdateMorphValue(name, DB::templateWeight(percent));
}

// Applies the look that belongs to a skin: hair piece, hair colour, eyes, then face shape. The
// hair is worn first so that the colour lands on the new piece. Wearing other hair also takes off
// a hat or mask, through SetCloth.
void Customizer::CheckAndApplySkinTemplate(const std::string& id) {
    if (id.empty() || id == DB::kEmptyMarker) return;
    DB::CList_Morph_TemplatesPtr ethnic = DB::DAO::List_Morph_Templates->getByid(DB::DbString(id));
    if (!ethnic) return;
    SetCloth(ethnic->hair.str(), true);
    ChangeHairColor(ethnic->hair_color.str());
    ChangeEyes(ethnic->eyes.str());
    // UpdateMorphValue would create a missing morph row; this return prevents it, so such a
    // character gets the hair and eyes but no shape.
    if (!aspectMorph) return;
    UpdateMorphValue("asian", DB::templateWeight(ethnic->asian));
    UpdateMorphValue("african", DB::templateWeight(ethnic->african));
    for (const auto& [name, percent] : faceWeights(*ethnic))
        UpdateMorphValue(name, DB::templateWeight(percent));
}

// --- colours ---

void Customizer::ChangeHairColor(const std::string& text) {
    // Both an empty text and one that does not parse end as yellow, which the other overload then
    // stores as the hair colour.
    ChangeHairColor(text.empty() ? kYellow : parseLooksColor(text, kYellow));
}

void Customizer::ChangeHairColor(const engine::Color& color) {
    if (aspectData) aspectData->hair_color = DB::DbString(core::Extensions::ColorToString(color));
    // An empty colour column means "same as the hair". With eyebrows_color empty and
    // facehair_color set, new hair colour reaches the brows but leaves the beard alone.
    const bool ownEyebrows = aspectData && !aspectData->eyebrows_color.empty();
    const bool ownBeard = aspectData && !aspectData->facehair_color.empty();
    for (const PlayerClothPtr& piece : equiped) {
        engine::SkinnedMeshRenderer* mesh = piece->mesh();
        if (!piece->data || !mesh) continue;
        auto& materials = mesh->materials;
        switch (piece->type) {
            case ClothType::Hair:
                for (const auto& material : materials)
                    if (material) material->setColor(color);
                break;
            case ClothType::Hat:
                // A hat with two or more materials has hair in slot 0; one with a single material
                // has none to colour.
                if (materials.size() >= 2 && materials[0]) materials[0]->setColor(color);
                break;
            case ClothType::Head:
                if (!ownEyebrows) setBrowColor(*piece, color);
                break;
            case ClothType::FacialHair:
                if (!ownBeard && !materials.empty() && materials[0]) materials[0]->setColor(color);
                break;
            default:
                break;
        }
    }
}

void Customizer::ChangeCejasColor(const std::string& text) {
    if (text.empty()) {
        // Brows follow the hair again from here on; ChangeHairColor or ChangeSkinTone puts that
        // colour on the head.
        if (aspectData) aspectData->eyebrows_color = DB::DbString("");
        return;
    }
    ChangeCejasColor(parseLooksColor(text, kYellow));
}

// Storing a colour makes the brows independent: later hair changes skip them until the column is
// emptied.
void Customizer::ChangeCejasColor(const engine::Color& color) {
    if (aspectData)
        aspectData->eyebrows_color = DB::DbString(core::Extensions::ColorToString(color));
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == ClothType::Head) setBrowColor(*piece, color);
}

void Customizer::ChangeBarbaColor(const std::string& text) {
    if (text.empty()) {
        if (aspectData) aspectData->facehair_color = DB::DbString("");
        // The beard goes back to the hair colour at once. ConfigureClothPiece counts on this when
        // it loads a beard for a character with no beard colour.
        const engine::Color hair = GetHairColor();
        for (const PlayerClothPtr& piece : equiped)
            if (piece->type == ClothType::FacialHair)
                if (auto first = firstMaterial(*piece)) first->setColor(hair);
        return;
    }
    ChangeBarbaColor(parseLooksColor(text, kYellow));
}

void Customizer::ChangeBarbaColor(const engine::Color& color) {
    if (aspectData)
        aspectData->facehair_color = DB::DbString(core::Extensions::ColorToString(color));
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == ClothType::FacialHair)
            if (auto first = firstMaterial(*piece)) first->setColor(color);
}

// Last step of the fallback that brows and beard share: own colour, then hair colour, then yellow.
engine::Color Customizer::GetHairColor() const {
    if (!aspectData || aspectData->hair_color.empty()) return kYellow;
    return characters::parseLooksColor(aspectData->hair_color.str(), kYellow);
}

engine::Color Customizer::GetCejasColor() const {
    // Only an empty column falls back to the hair; a filled one that does not parse gives yellow.
    if (aspectData && !aspectData->eyebrows_color.empty())
        return characters::parseLooksColor(aspectData->eyebrows_color.str(), kYellow);
    return GetHairColor();
}

engine::Color Customizer::GetBarbaColor() const {
    if (aspectData && !aspectData->facehair_color.empty())
        return characters::parseLooksColor(aspectData->facehair_color.str(), kYellow);
    return GetHairColor();
}
