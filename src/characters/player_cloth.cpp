/*
 * Ties a worn piece to its mesh, its blend shapes and the looks row it is saved in. SetMesh builds
 * the name-to-index map that SetBlendShapeValue searches, and ChangeData drops mesh and names, so
 * after a change blend values do nothing until SetMesh is called again. SaveState picks its target
 * column through looksColumn.
 */
#include "characters/player_cloth.h"

#include "data/characters/character_aspect.h"
#include "data/characters/cloth.h"
#include "engine/core/log.h"
#include "engine/world/skinned_mesh_renderer.h"

using namespace characters;

// The pointer leads into `looks` itself, so writing through it changes the row, and it must not
// outlive that row.
DB::DbString* characters::looksColumn(DB::CCharacter_Aspect& looks, DB::ClothType slot) {
    using DB::ClothType;
    switch (slot) {
        case ClothType::Hair:
            return &looks.hair;
        case ClothType::Head:
            return &looks.head;
        case ClothType::Torso:
            return &looks.torso;
        case ClothType::Legs:
            return &looks.legs;
        case ClothType::Shoes:
            return &looks.foot;
        case ClothType::Hat:
            return &looks.hat;
        case ClothType::Piercing:
            return &looks.piercings;
        case ClothType::Necks:
            return &looks.neck;
        case ClothType::Glasses:
            return &looks.glasses;
        case ClothType::FacialHair:
            return &looks.facialhair;
        case ClothType::Mask:
            return &looks.mask;
        case ClothType::All:
            break;
    }
    return nullptr;
}

void PlayerCloth::SetMesh(engine::SkinnedMeshRenderer* mesh) {
    m_mesh = mesh;
    FetchBlendShapes();
}

void PlayerCloth::FetchBlendShapes() {
    // Replaced before the early returns, so names of a former mesh can't survive when the new one
    // is missing.
    blendShapeIndexes = std::make_unique<std::map<std::string, int>>();
    engine::SkinnedMeshRenderer* renderer = m_mesh.get();
    if (!renderer) return;
    const auto& shared = renderer->sharedMesh();
    if (!shared) {
        engine::Log::error("The mesh from " + (data ? data->prefab.str() : std::string()) +
                           " has no sharedMesh. Something is wrong and won't blen shape morph");
        return;
    }
    for (int i = 0; i < shared->blendShapeCount(); ++i)
        blendShapeIndexes->emplace(shared->getBlendShapeName(i), i);
}

void PlayerCloth::SetBlendShapeValue(const std::string& key, float val) {
    engine::SkinnedMeshRenderer* renderer = m_mesh.get();
    if (!renderer || !blendShapeIndexes) return;
    auto found = blendShapeIndexes->find(key);
    if (found == blendShapeIndexes->end()) return;
    // The map gives the index; a val of 0.35 sets a weight of 35. Nothing clamps val here.
    renderer->setBlendShapeWeight(found->second, val * 100.0f);
}

void PlayerCloth::ChangeData(DB::CList_ClothPtr row) {
    data = std::move(row);
    blendShapeIndexes = std::make_unique<std::map<std::string, int>>();
    if (engine::GameObject* object = piece.get()) engine::destroy(object);
    piece.reset();
    m_mesh.reset();
}

// Without a row the column keeps its former id. A torso whose id contains kTeamShirtMark still
// goes into `torso`, but `stored_torso` keeps the earlier choice.
void PlayerCloth::SaveState(DB::CCharacter_Aspect* looks, bool setAsDefaultOption) const {
    if (!looks || !data) return;
    DB::DbString* column = looksColumn(*looks, type);
    if (!column) return;
    *column = data->id;
    if (type == DB::ClothType::Torso && setAsDefaultOption &&
        data->id.str().find(DB::kTeamShirtMark) == std::string::npos)
        looks->stored_torso = data->id;
}
