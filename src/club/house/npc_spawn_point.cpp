/*
 * Looks up a spawn point's optional add-ons once, when the object awakes, and then answers every
 * query through those stored references. An absent add-on yields empty text or null, so callers
 * can ask without testing for it first.
 */
#include "club/house/npc_spawn_point.h"

#include "club/house/npc_controller.h"

namespace house {

void NPCSpawnPoint::awake() {
    engine::GameObject& self = gameObject();
    npcPresset = self.getComponent<NPCSpawnPoint_NPCPreset>();
    clothTemplate = self.getComponent<NPCSpawnPoint_ClothTemplate>();
    specialAnimator = self.getComponent<NPCSpawnPoint_SpecialAnimator>();
    props = self.getComponent<NPCSpawnPoint_Props>();
    // The preset and the props do not count: a point with only those stays false.
    specialAnchor = clothTemplate || specialAnimator;
}

std::string NPCSpawnPoint::GetNpcPresset() const {
    return npcPresset ? npcPresset->NpcPressetID : std::string();
}

std::string NPCSpawnPoint::GetClothTemplate() const {
    return clothTemplate ? clothTemplate->clothTemplateID : std::string();
}

std::string NPCSpawnPoint::GetBodyTemplate() const {
    return clothTemplate ? clothTemplate->bodyTemplateID : std::string();
}

std::string NPCSpawnPoint::GetFaceTemplate() const {
    return clothTemplate ? clothTemplate->faceTemplateID : std::string();
}

void NPCSpawnPoint::ChangeClothTemplate(const std::string& newClothTemplate) {
    // Without the add-on the new value is dropped silently. Body and face templates are untouched.
    if (clothTemplate) clothTemplate->clothTemplateID = newClothTemplate;
}

std::shared_ptr<const engine::AnimatorController> NPCSpawnPoint::GetSpecialAnimator() const {
    return specialAnimator ? specialAnimator->runtimeAnimator : nullptr;
}

const std::vector<SpawnPoint_Prop>* NPCSpawnPoint::GetProps() const {
    // Points into the add-on's own list, so it must not outlive the add-on. An add-on with no
    // props gives an empty list, not null.
    return props ? &props->spawnPointProps : nullptr;
}

}  // namespace house
