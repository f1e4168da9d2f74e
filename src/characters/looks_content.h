#pragma once

// The character content of the looks builder: the skeleton every piece is authored on, the
// character rig (skeleton and looks builder under a character's object), the cloth pieces built
// from primitives with blend shapes named as the morphs, and the characters' animator
// controllers.

#include <string>
#include <vector>

#include "data/characters/character_types.h"
#include "engine/world/skeleton.h"

namespace engine {
class Runtime;
}

namespace characters {

class Customizer;

// The sub-meshes and materials of a head piece: the skin (nose and ears too), the eyes' colour
// (irises and pupils), the brows and the face's own (the whites of the eyes and the mouth).
enum HeadMaterial { kHeadSkin = 0, kHeadEyes = 1, kHeadBrows = 2, kHeadFace = 3 };
constexpr int kHeadMaterialCount = 4;

// The bones of every character, the root ("Bip001") first.
const std::vector<engine::BoneSpec>& characterBones();

// Puts the skeleton and an object "Customizer" with the looks builder under the character's
// object; the builder's skeleton root is set. The builder is not initialised.
Customizer* buildCharacterRig(engine::GameObject& character);

// A piece object as the slot folders hold it: its own copy of the skeleton ("Bip001"), a skinned
// mesh of `parts` on those bones, one blend shape per morph whose bone the mesh covers, and one
// plain material per sub-mesh.
void buildClothPiece(engine::GameObject& piece, const std::vector<engine::BoneSpec>& bones,
                     const std::vector<engine::BodyPartSpec>& parts, int materialCount);

// The prefab names of the shipped pieces of each slot.
const std::vector<std::pair<DB::ClothType, std::string>>& shippedClothPieces();

// Registers the shipped pieces as prefabs and the characters' animator controllers
// ("Character/AC_Character_player", "NPCs/AC_NPC_Social_Crow" and their "_f_Override"s).
void registerLooksContent(engine::Runtime& runtime);

}  // namespace characters
