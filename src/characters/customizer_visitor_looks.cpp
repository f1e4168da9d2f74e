/*
 * Answers queries about an NPC's looks by finding the Customizer among its game object's children
 * and passing on the record that holds. An NPC without a Customizer gives null records, which
 * hasCustomizer lets a caller tell apart from a Customizer with no data.
 */
#include "characters/customizer_visitor_looks.h"

#include "characters/customizer.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "house/npc_controller.h"

namespace characters {
namespace {

Customizer* looksBuilderOf(house::NPCController& npc) {
    // Searched again for each query, so no pointer is kept that could go stale.
    return npc.gameObject().getComponentInChildren<Customizer>(true);
}

}  // namespace

bool CustomizerVisitorLooks::hasCustomizer(house::NPCController& npc) {
    return looksBuilderOf(npc) != nullptr;
}

DB::CCharacter_BioPtr CustomizerVisitorLooks::BioData(house::NPCController& npc) {
    Customizer* customizer = looksBuilderOf(npc);
    return customizer ? customizer->BioData() : nullptr;
}

DB::CCharacter_AspectPtr CustomizerVisitorLooks::AspectData(house::NPCController& npc) {
    Customizer* customizer = looksBuilderOf(npc);
    return customizer ? customizer->AspectData() : nullptr;
}

DB::CCharacter_Aspect_MorphPtr CustomizerVisitorLooks::AspectMorph(house::NPCController& npc) {
    Customizer* customizer = looksBuilderOf(npc);
    return customizer ? customizer->AspectMorph() : nullptr;
}

}  // namespace characters
