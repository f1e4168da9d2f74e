/*
 * Recolours a prepared body to suit the player. The player's skin material name picks a skin
 * family, whose material is loaded, copied and tinted, then put in place of the base skin on the
 * body's renderers. The same pass copies two face shape weights from the player's looks builder.
 * Material names are compared in a normalised form, since instances carry a suffix.
 */
#include "characters/npc/social_npc_main_transform_copy.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "characters/customizer.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "data/characters/character_aspect.h"
#include "data/characters/skins.h"
#include "engine/core/assets.h"
#include "engine/render/material.h"
#include "engine/world/skinned_mesh_renderer.h"

namespace characters {

namespace {

// Serves twice: as the family used when no other matches, and as the name of the slots to be
// replaced. It must stay lowercase to equal a normalised name.
constexpr const char* kSkinMaterial = "milf_skin";

// The skin family of the player's skin material.
std::string skinFamilyMaterial(const std::string& playerMaterial) {
    // The search is case-sensitive and the first match wins; the spellings here have to match the
    // data.
    if (playerMaterial.find("Black") != std::string::npos) return "milf_skin_black";
    if (playerMaterial.find("Chinesse") != std::string::npos) return "milf_skin_chinesse";
    if (playerMaterial.find("Arabian") != std::string::npos) return "milf_skin_arabian";
    return kSkinMaterial;
}

// A material's name lowercased, without "(instance)" and the blanks around it.
std::string plainMaterialName(std::string name) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Milf_Skin (Instance)" becomes "milf_skin " here and "milf_skin" after trimming. The loop
    // also removes repeated suffixes; 10 is the suffix's length.
    for (size_t at = name.find("(instance)"); at != std::string::npos; at = name.find("(instance)"))
        name.erase(at, 10);
    const char* blanks = " \t\r\n";
    size_t first = name.find_first_not_of(blanks);
    // A name of blanks only has no first character to cut from.
    if (first == std::string::npos) return "";
    return name.substr(first, name.find_last_not_of(blanks) - first + 1);
}

// The morph row of the current player character's looks builder, or none.
DB::CCharacter_Aspect_MorphPtr playerMorph() {
    // Any missing link, from game mode to looks builder, gives no morph, and the body then keeps
    // its shapes.
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    characters::Customizer* looks =
        player ? player->gameObject().getComponentInChildren<characters::Customizer>(true)
               : nullptr;
    return looks ? looks->AspectMorph() : nullptr;
}

}  // namespace

void SocialNPC_MainTransformCopy::SetMotherSkin(const DB::CList_SkinsPtr& playerSkin,
                                                engine::Color skinTone) {
    // Without a player skin the empty name matches no family and the base skin is used.
    const std::string path =
        "Skin/" + skinFamilyMaterial(playerSkin ? playerSkin->skin_material.str() : "");
    if (!engine::AssetStore::exists(engine::AssetKind::Material, path)) return;
    std::shared_ptr<engine::Material> loaded = engine::Material::load(path);
    if (!loaded) return;
    // The tint goes on a copy, so the loaded material keeps its colour; all replaced slots share
    // that one copy.
    std::shared_ptr<engine::Material> tinted = loaded->copy();
    tinted->setColor(skinTone);

    DB::CCharacter_Aspect_MorphPtr morph = playerMorph();
    // Without a separate body, the copy's own object is taken as the body.
    engine::GameObject* body = mainchar ? mainchar.get() : &gameObject();
    for (auto* renderer : body->getComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // A renderer without materials is passed over entirely, shapes included.
        if (renderer->materials.empty()) continue;
        for (std::shared_ptr<engine::Material>& material : renderer->materials)
            if (material && plainMaterialName(material->name) == kSkinMaterial) material = tinted;
        if (!morph) continue;
        // Shapes are addressed by position: 0 is the asian one, 1 the african. Weights run to 100,
        // so a morph value of 0.35 becomes 35.
        if (renderer->blendShapeCount() > 0) renderer->setBlendShapeWeight(0, morph->asian * 100);
        if (renderer->blendShapeCount() > 1) renderer->setBlendShapeWeight(1, morph->african * 100);
    }
}

}  // namespace characters
