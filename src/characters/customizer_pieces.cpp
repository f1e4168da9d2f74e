// Wearing and taking off pieces: defaults, exclusions, loading a piece's object, what it hides
// and which materials it takes, and binding it to the character's skeleton.

#include <algorithm>

#include "base/util/enum_util.h"
#include "characters/customizer.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/characters/cloth_templates.h"
#include "data/hub/dao.h"
#include "engine/core/assets.h"
#include "engine/world/animator.h"
#include "engine/world/skinned_mesh_renderer.h"

using namespace characters;

namespace {

using DB::ClothType;

// The id of the catalogue's no-piece row of a slot; empty for slots without one.
std::string_view emptyRowOf(ClothType slot) {
    switch (slot) {
        case ClothType::Hat:
            return DB::kEmptyHat;
        case ClothType::Mask:
            return DB::kEmptyMask;
        case ClothType::Glasses:
            return DB::kEmptyGlasses;
        case ClothType::Piercing:
            return DB::kEmptyPiercing;
        default:
            return {};
    }
}

// Tells a worn "nothing" row from a real piece. The test for an empty constant keeps slots that
// have no such row from ever matching.
bool isEmptyRow(const PlayerCloth& piece) {
    std::string_view empty = emptyRowOf(piece.type);
    return piece.data && !empty.empty() && piece.data->id == empty;
}

void setShown(const PlayerCloth* piece, bool shown) {
    if (!piece) return;
    if (engine::GameObject* object = piece->piece.get()) object->setActive(shown);
}

// Points into the mesh's own list, so changes through it show on the model. It must be fetched
// again after the object is replaced.
std::vector<std::shared_ptr<engine::Material>>* materialsOf(PlayerCloth& piece) {
    engine::SkinnedMeshRenderer* mesh = piece.mesh();
    return mesh ? &mesh->materials : nullptr;
}

}  // namespace

// Matches on the slot alone; the piece found may lack an object or a row, unlike with wornPiece.
PlayerCloth* Customizer::FindPiece(ClothType slot) const {
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == slot) return piece.get();
    return nullptr;
}

PlayerCloth* Customizer::wornPiece(ClothType slot) const {
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == slot && piece->piece && piece->data) return piece.get();
    return nullptr;
}

// Decides what hides what: an "empty hat" row is a piece in the list, yet must not hide the hair.
bool Customizer::nonEmptyWorn(ClothType slot) const {
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == slot && piece->piece && piece->data && !isEmptyRow(*piece)) return true;
    return false;
}

void Customizer::removePieces(ClothType slot) {
    // Objects go first, because the list entries hold the only way used here to reach them.
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == slot)
            if (engine::GameObject* object = piece->piece.get()) engine::destroy(object);
    std::erase_if(equiped, [slot](const PlayerClothPtr& piece) { return piece->type == slot; });
}

// An id without a catalogue row leaves the slot as it was.
void Customizer::SetCloth(const std::string& clothId, bool setAsDefaultOption) {
    DB::CList_ClothPtr row = DB::DAO::List_Cloth->getByid(DB::DbString(clothId));
    if (row) SetCloth(row, setAsDefaultOption);
}

// Wears a catalogue row in the slot that its bodypart names, replacing what is there. Pieces that
// cannot be worn along with it are removed, then the row, object, skin and saved looks are updated
// in that order, each step using the one before.
void Customizer::SetCloth(const DB::CList_ClothPtr& row, bool setAsDefaultOption) {
    if (!row) return;
    PlayerClothPtr piece;
    for (const PlayerClothPtr& worn : equiped)
        if (enumNameView(worn->type) == row->bodypart.str()) {
            piece = worn;
            break;
        }
    if (!piece) {
        // A bodypart that names no slot is ignored. A new piece joins the list without a row and
        // gets it from ChangeData further down.
        std::optional<ClothType> slot = parseEnum<ClothType>(row->bodypart.str());
        if (!slot) return;
        piece = std::make_shared<PlayerCloth>(*slot, nullptr);
        equiped.push_back(piece);
    }

    // The row is already worn, so nothing is removed or saved. A hidden piece is loaded again, and
    // ConfigureClothPiece decides anew whether it shows.
    if (piece->data && piece->data->id == row->id) {
        engine::GameObject* object = piece->piece.get();
        if (object && !object->activeSelf()) {
            ConfigureClothPiece(*piece, nullptr);
            SetClothSkin(*piece);
        }
        return;
    }

    const std::string& id = row->id.str();
    // A mask excludes hat, glasses and piercing, and each of these excludes a mask. This has to
    // run before ConfigureClothPiece, which hides pieces by what is still listed: a hat put on
    // over a mask would otherwise be loaded hidden. ClearClothData may reorder the list, but piece
    // is held by its own pointer.
    switch (piece->type) {
        case ClothType::Mask:
            if (id != DB::kEmptyMask) {
                ClearClothData(ClothType::Hat);
                ClearClothData(ClothType::Glasses);
                ClearClothData(ClothType::Piercing);
            }
            break;
        case ClothType::Hair:
            // New hair takes off the hat and mask, so it is not hidden by them when loaded.
            ClearClothData(ClothType::Hat);
            ClearClothData(ClothType::Mask);
            break;
        case ClothType::Hat:
            ClearClothData(ClothType::Mask);
            break;
        case ClothType::Glasses:
            if (id != DB::kEmptyGlasses) ClearClothData(ClothType::Mask);
            break;
        case ClothType::Piercing:
            if (id != DB::kEmptyPiercing) ClearClothData(ClothType::Mask);
            break;
        default:
            break;
    }

    piece->ChangeData(row);
    ConfigureClothPiece(*piece, nullptr);
    SetClothSkin(*piece);
    piece->SaveState(aspectData.get(), setAsDefaultOption);
}

// Takes off the first piece of the slot and empties its column in the looks row. No default is put
// in its place; that is left to CheckClothActive.
void Customizer::ClearClothData(ClothType slot) {
    auto found = std::find_if(equiped.begin(), equiped.end(),
                              [slot](const PlayerClothPtr& piece) { return piece->type == slot; });
    if (found != equiped.end()) {
        if (engine::GameObject* object = (*found)->piece.get()) engine::destroy(object);
        equiped.erase(found);
    }
    // All is no single slot, so it has no column to empty.
    if (slot == ClothType::All) return;
    if (aspectData)
        if (DB::DbString* column = looksColumn(*aspectData, slot)) *column = DB::DbString("");
    // A mask hides other pieces when it is loaded, so taking it off must show them again. Hair
    // stays hidden while a real hat is on, because the hat covers it too.
    if (slot != ClothType::Mask) return;
    for (ClothType shown :
         {ClothType::Head, ClothType::FacialHair, ClothType::Glasses, ClothType::Piercing})
        for (const PlayerClothPtr& piece : equiped)
            if (piece->type == shown) setShown(piece.get(), true);
    if (!nonEmptyWorn(ClothType::Hat))
        for (const PlayerClothPtr& piece : equiped)
            if (piece->type == ClothType::Hair) setShown(piece.get(), true);
}

// Replaces the slot with the starting piece: first from the starting outfit of the sex, then from
// the catalogue. Slots the outfit switch does not name, such as Head, go straight to the
// catalogue.
void Customizer::SetDefaultCloth(ClothType slot) {
    removePieces(slot);
    // Without a bio the sex counts as 1. Only 2 picks the female outfit; 0 and 1 both get the male
    // one.
    const int sex = bioData ? bioData->sex : 1;
    DB::CList_Cloth_TemplatesPtr outfit = DB::DAO::List_Cloth_Templates->getByid(
        DB::DbString(sex == 2 ? "outfit_f_inicial" : "outfit_m_inicial"));
    DB::CList_ClothPtr row;
    if (outfit) {
        const DB::DbString* id = nullptr;
        switch (slot) {
            case ClothType::Hair:
                id = &outfit->hair;
                break;
            case ClothType::Torso:
                id = &outfit->torso;
                break;
            case ClothType::Legs:
                id = &outfit->legs;
                break;
            case ClothType::Shoes:
                id = &outfit->shoes;
                break;
            case ClothType::Hat:
                id = &outfit->hat;
                break;
            case ClothType::Piercing:
                id = &outfit->piercing;
                break;
            case ClothType::Glasses:
                id = &outfit->glasses;
                break;
            default:
                break;
        }
        if (id) row = DB::DAO::List_Cloth->getByid(*id);
    }
    if (!row) {
        const std::string slotName = enumName(slot);
        // The first row marked inicial for this slot wins, if it fits either sex (0) or this one.
        row = DB::DAO::List_Cloth->findFirstIf([&slotName, sex](const DB::CList_Cloth& cloth) {
            return cloth.bodypart == slotName && (cloth.sex == 0 || cloth.sex == sex) &&
                   cloth.inicial == 1;
        });
    }
    // The piece is listed and saved, but ConfigureClothPiece is not called here. If no row was
    // found it is listed without one, and CheckClothActive will find the slot unfilled again.
    auto piece = std::make_shared<PlayerCloth>(slot, row);
    equiped.push_back(piece);
    piece->SaveState(aspectData.get(), true);
}

void Customizer::CheckClothActive(ClothType slot) {
    // A row is enough for a slot to count as filled; its object need not be loaded.
    for (const PlayerClothPtr& piece : equiped)
        if (piece->type == slot && piece->data) return;
    SetDefaultCloth(slot);
}

// These five slots must be filled; the rest, such as hat or glasses, may stay empty.
void Customizer::CheckAllClothActive() {
    for (ClothType slot :
         {ClothType::Hair, ClothType::Head, ClothType::Torso, ClothType::Legs, ClothType::Shoes})
        CheckClothActive(slot);
}

std::shared_ptr<engine::TemplateAsset> Customizer::GetPrefabFromResources(
    const PlayerCloth* piece) {
    if (!piece || !piece->data || piece->data->prefab.empty()) return nullptr;
    // The slot name is the folder: a Torso row with prefab "shirt" loads "Torso/shirt".
    const std::string path = enumName(piece->type) + "/" + piece->data->prefab.str();
    if (!engine::AssetStore::exists(engine::AssetKind::Template, path)) return nullptr;
    return std::dynamic_pointer_cast<engine::TemplateAsset>(
        engine::AssetStore::load(engine::AssetKind::Template, path));
}

std::shared_ptr<engine::Material> Customizer::GetMaterialFromResources(const std::string& folder,
                                                                       const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string path = folder + "/" + name;
    if (!engine::AssetStore::exists(engine::AssetKind::Material, path)) return nullptr;
    std::shared_ptr<engine::Material> loaded = engine::Material::load(path);
    // Each caller gets its own copy, because colours are set on it and would otherwise show on
    // every character using that material.
    return loaded ? loaded->copy() : nullptr;
}

// Loads the object of a piece from its row and settles visibility, materials, colours and
// skeleton. A given material takes the place of the catalogue's. Skin is not applied here, so
// SetCloth and SetClothMaterial call SetClothSkin right after.
void Customizer::ConfigureClothPiece(PlayerCloth& piece,
                                     std::shared_ptr<engine::Material> material) {
    if (!piece.data) return;
    if (!clothContainer) clothContainer = &transform();
    std::shared_ptr<engine::TemplateAsset> asset = GetPrefabFromResources(&piece);
    std::shared_ptr<engine::Material> own =
        material ? material : GetMaterialFromResources(enumName(piece.type), piece.data->material);
    if (asset) {
        // The old object is destroyed only once a replacement has been found; without one it stays
        // and is merely configured again.
        if (engine::GameObject* old = piece.piece.get()) engine::destroy(old);
        engine::GameObject* object = asset->instantiate(clothContainer);
        object->transform().setParent(clothContainer, false);
        object->transform().localPosition = engine::Vec3{};
        object->transform().localRotation = engine::Quat::identity();
        object->setActive(true);
        piece.piece = object;
        // The search includes inactive objects, so a mesh that the template keeps switched off is
        // found too.
        piece.SetMesh(object->getComponentInChildren<engine::SkinnedMeshRenderer>(true));
    }

    // Object and materials are read after the swap, so the rules below act on the new ones.
    engine::GameObject* object = piece.piece.get();
    auto* materials = materialsOf(piece);
    const std::string hairColor = aspectData ? aspectData->hair_color.str() : std::string();
    switch (piece.type) {
        case ClothType::Hair:
            if (piece.mesh()) {
                if (nonEmptyWorn(ClothType::Hat) || nonEmptyWorn(ClothType::Mask))
                    setShown(&piece, false);
                // Fresh hair has the colour of its template. An empty hair_color turns into yellow
                // here and is written to the looks row as such.
                ChangeHairColor(hairColor);
            }
            break;
        case ClothType::Head:
            if (object) object->setActive(!nonEmptyWorn(ClothType::Mask));
            if (materials && materials->size() >= 2) (*materials)[1] = eyesMaterial;
            break;
        case ClothType::Hat:
            // A real hat hides the hair, the "empty hat" row shows it again. A mask, tested next,
            // overrules both and hides hat and hair.
            for (const PlayerClothPtr& hair : equiped)
                if (hair->type == ClothType::Hair) setShown(hair.get(), isEmptyRow(piece));
            if (nonEmptyWorn(ClothType::Mask)) {
                setShown(&piece, false);
                for (const PlayerClothPtr& hair : equiped)
                    if (hair->type == ClothType::Hair) setShown(hair.get(), false);
            }
            ChangeHairColor(hairColor);
            break;
        case ClothType::Piercing:
        case ClothType::Glasses:
            if (nonEmptyWorn(ClothType::Mask)) setShown(&piece, false);
            if (materials) *materials = {own};
            break;
        case ClothType::FacialHair:
            if (nonEmptyWorn(ClothType::Mask)) setShown(&piece, false);
            if (materials) *materials = {own};
            // Must follow the change of material, as the new copy does not have the beard colour
            // yet.
            ChangeBarbaColor(aspectData ? aspectData->facehair_color.str() : std::string());
            break;
        // Here the new piece decides about the others. With an "empty mask" row, head and beard
        // come back, but hair only if no real hat is worn; a real mask hides all three.
        case ClothType::Mask: {
            const bool empty = isEmptyRow(piece);
            setShown(&piece, !empty);
            for (const PlayerClothPtr& other : equiped) {
                if (other->type == ClothType::Head || other->type == ClothType::FacialHair)
                    setShown(other.get(), empty);
                if (other->type == ClothType::Hair)
                    setShown(other.get(), empty && !nonEmptyWorn(ClothType::Hat));
            }
            // Without a material of its own the mask keeps the one from its template.
            if (materials && own) *materials = {own};
            break;
        }
        case ClothType::Torso:
        case ClothType::Legs:
        case ClothType::Shoes:
        case ClothType::Necks:
            if (object) object->setActive(true);
            if (materials) {
                // Only the fabric in slot 0 is replaced; slot 1 is kept for the skin. A list of
                // three is cut to two.
                if (materials->size() >= 2)
                    *materials = {own, (*materials)[1]};
                else
                    *materials = {own};
            }
            break;
        case ClothType::All:
            break;
    }
    // Comes last, because shapes and bones belong to the mesh that was just loaded.
    SetTotalMorph(piece);
}

void Customizer::SetClothMaterial(std::shared_ptr<engine::Material> material, ClothType slot) {
    PlayerCloth* piece = FindPiece(slot);
    if (!piece) return;
    // This loads the object anew, which brings back the template's skin slot, hence the
    // SetClothSkin call after it.
    ConfigureClothPiece(*piece, std::move(material));
    SetClothSkin(*piece);
}

// Fits a loaded piece to the character: first the stored morph values, then the bones, and finally
// the leftovers of the piece's own skeleton go. Without a mesh nothing is done, the removal
// included.
void Customizer::SetTotalMorph(PlayerCloth& piece) {
    engine::SkinnedMeshRenderer* mesh = piece.mesh();
    if (!mesh) return;
    // morphNames and morphColumn read the same table, so each name here has a column and the
    // dereference holds.
    if (aspectMorph)
        for (const std::string& name : morphNames())
            piece.SetBlendShapeValue(name, *morphColumn(*aspectMorph, name));

    if (engine::Transform* root = mesh->rootBone()) {
        auto bone = originalBones.find(root->gameObject().name());
        // A root bone whose name the skeleton lacks stays as it is.
        if (bone != originalBones.end()) mesh->setRootBone(bone->second);
    }
    // Bones are matched by name. A bone the skeleton lacks keeps its slot, empty, so that every
    // later slot still matches its weights; the empty slot follows the root.
    std::vector<engine::Transform*> bones = mesh->bones();
    // With bones Hips, Cape and Spine and a skeleton without Cape, the list becomes Hips, null,
    // Spine.
    for (engine::Transform*& bone : bones) {
        if (!bone) continue;
        auto found = originalBones.find(bone->gameObject().name());
        bone = found == originalBones.end() ? nullptr : found->second;
    }
    mesh->setBones(bones);

    // The piece's own bones and animator go only after the mesh is bound to the character's
    // skeleton; destroyed earlier, their names could not be looked up above.
    if (engine::GameObject* object = piece.piece.get()) {
        if (engine::Transform* copy = object->transform().find("Bip001"))
            engine::destroy(&copy->gameObject());
        if (auto* own = object->getComponentInChildren<engine::Animator>(true))
            engine::destroy(own);
    }
}
