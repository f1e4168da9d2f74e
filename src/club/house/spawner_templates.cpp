// Characters that are always new, and anonymous characters dressed from outfit, body and face
// templates.

#include <string>

#include "characters/customizer.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "data/characters/cloth_templates.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/world/animator_controller.h"

namespace house {
namespace {

characters::Customizer* customizerOf(SocialNPCController& npc) {
    return npc.gameObject().getComponentInChildren<characters::Customizer>(true);
}

// Strips blanks at both ends and keeps those inside. For " face_a " the first kept index is 1 and
// the last is 6, so substr(1, 6) gives "face_a". Text made of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

// Finds the controller that counts on a spawned node. Null is accepted, so the result of a spawn
// can be passed in directly.
SocialNPCController* GameMode_SpawnerManager::SocialNPCOn(engine::Transform* node) {
    if (!node) return nullptr;
    // A controller on its way out (a visitor just turned into a gamer) is passed over.
    for (SocialNPCController* npc :
         node->gameObject().getComponentsInChildren<SocialNPCController>(true))
        if (!npc->destroyRequested()) return npc;
    return nullptr;
}

// Builds a new character even if one with this id is already in the house, as it does not search
// the list first. Two entries can therefore share an id. The dress argument is the one step in
// which its callers differ.
engine::Transform* GameMode_SpawnerManager::spawnAlwaysNew(int id, engine::Transform* anchor,
                                                           void (SocialNPCController::*dress)()) {
    dropDestroyed();
    SocialNPCController* npc = GetNPCInstance(id);
    if (!npc) return nullptr;
    if (!NPCSCanInteract) npc->canInteract = false;
    npc->transform().setParent(nullptr, true);
    // The id is set before the dress call, so the dressing runs on a character that already knows
    // who he is.
    npc->idNPC = id;
    spawnedNPCs.emplace_back(npc);
    (npc->*dress)();
    // Without an anchor the character stays where the instance was created.
    if (anchor) npc->WarpTo(anchor);
    return &npc->transform();
}

engine::Transform* GameMode_SpawnerManager::SpawnGenericCustomizer(int id,
                                                                   engine::Transform* anchor) {
    return spawnAlwaysNew(id, anchor, &SocialNPCController::Customize);
}

engine::Transform* GameMode_SpawnerManager::SpawnGamerWithTShirt(int id,
                                                                 engine::Transform* anchor) {
    return spawnAlwaysNew(id, anchor, &SocialNPCController::CustomizeGamerWithTShirt);
}

// Spawns an anonymous character and puts on the outfit of the given type. If no such outfit
// exists, he is still returned, in the clothes he was spawned in.
engine::Transform* GameMode_SpawnerManager::SpawnNPCFromTemplate(DB::ClothTemplateType type,
                                                                 engine::Transform* anchor) {
    engine::Transform* node = SpawnNPC(-1, anchor);
    SocialNPCController* npc = SocialNPCOn(node);
    if (!npc) return node;
    DB::CList_Cloth_TemplatesPtr outfit = DB::CList_Cloth_TemplatesDAO::getClothTemplate(type);
    if (!outfit) {
        engine::Log::warning("No outfit template for " + enumName(type));
        return node;
    }
    if (characters::Customizer* customizer = customizerOf(*npc)) {
        customizer->ResolveClothTemplate(outfit->id.str());
        // The sex comes from the outfit's row, and it is changed before SetClothData so that the
        // clothes are applied to the matching body.
        customizer->ChangeSex(static_cast<DB::SexType>(outfit->sex));
        customizer->SetClothData(false);
    }
    return node;
}

// Dresses an anonymous character from named templates. The outfit, body and face are resolved
// first and applied afterwards by SetClothData and Init, so a template resolved later than that
// would come too late for them.
engine::Transform* GameMode_SpawnerManager::SpawnNPCFromTemplate(DB::SexType,
                                                                 const std::string& outfitId,
                                                                 const std::string& bodyId,
                                                                 const std::string& animatorPath,
                                                                 engine::Transform* anchor) {
    engine::Transform* node = SpawnNPC(0, anchor);
    SocialNPCController* npc = SocialNPCOn(node);
    if (!npc) return node;
    const std::string controllerPath = kSpecialAnimatorFolder + animatorPath;
    std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorController::load(controllerPath);
    if (characters::Customizer* customizer = customizerOf(*npc)) {
        customizer->ResolveClothTemplate(outfitId);
        customizer->ResolveBodyTemplate(bodyId);
        // The face is not a parameter of its own: it is named in the outfit's row, so without an
        // outfit id or its row no face is resolved. The name is trimmed because blanks around it
        // would spoil the lookup by id.
        if (!outfitId.empty()) {
            if (DB::CList_Cloth_TemplatesPtr outfit =
                    DB::DAO::List_Cloth_Templates->getByid(DB::DbString(outfitId)))
                customizer->ResolveFaceTemplate(trimmed(outfit->face_template.str()));
        }
        customizer->CleanStoredTorsoData();
        customizer->SetClothData(true);
        customizer->Init(0, nullptr, nullptr, npc);
    }
    // The load above serves as a test that the controller exists; a missing one leaves the
    // character with the animator he has.
    if (controller) npc->SetAnimatorController(controllerPath);
    npc->HideBubble();
    return node;
}

}  // namespace house
