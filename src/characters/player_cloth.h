#pragma once

// One worn piece of a character: its catalogue row, its object under the character, its
// skinned mesh and the names of the mesh's blend shapes.

#include <map>
#include <memory>
#include <string>

#include "data/characters/character_types.h"
#include "data/hub/table_fwd.h"
#include "data/store/db_string.h"
#include "engine/core/object.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace characters {

class PlayerCloth {
  public:
    PlayerCloth(DB::ClothType type, DB::CList_ClothPtr data) : data(std::move(data)), type(type) {}

    // None for a slot whose row is missing or of the other sex.
    DB::CList_ClothPtr data;
    engine::Ref<engine::GameObject> piece;
    DB::ClothType type;

    engine::SkinnedMeshRenderer* mesh() const { return m_mesh.get(); }
    // Stores the mesh and reads its blend shapes.
    void SetMesh(engine::SkinnedMeshRenderer* mesh);
    // A new name map from the mesh's blend shapes (the first index of a repeated name stays).
    void FetchBlendShapes();
    bool hasBlendShapes() const { return blendShapeIndexes != nullptr; }
    // Sets the named blend shape to val x 100; nothing for a name the mesh lacks.
    void SetBlendShapeValue(const std::string& key, float val);
    // Takes the new row; the old object is destroyed and the name map emptied.
    void ChangeData(DB::CList_ClothPtr row);
    // Writes the row's id into the slot's looks column; a torso chosen as the character's own
    // (not a team shirt) is also kept in `stored_torso`.
    void SaveState(DB::CCharacter_Aspect* looks, bool setAsDefaultOption) const;

  private:
    engine::Ref<engine::SkinnedMeshRenderer> m_mesh;
    std::unique_ptr<std::map<std::string, int>> blendShapeIndexes;
};

using PlayerClothPtr = std::shared_ptr<PlayerCloth>;

// The looks column of a slot; none for All.
DB::DbString* looksColumn(DB::CCharacter_Aspect& looks, DB::ClothType slot);

}  // namespace characters
