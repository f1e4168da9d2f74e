/*
 * Answers questions about a visitor's looks by searching the NPC's game object for a Customizer
 * and passing on the data it holds. The search runs again on every call and nothing is cached, so
 * a Customizer that appears or goes away later is noticed at the next question.
 */
#include "club/house/visitor_looks.h"

#include "characters/customizer.h"
#include "club/house/npc_controller.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"

namespace house {

using characters::Customizer;

namespace {

Customizer* looksBuilderOf(NPCController& npc) {
    return npc.gameObject().getComponentInChildren<Customizer>(true);
}

}  // namespace

bool CustomizerVisitorLooks::hasCustomizer(NPCController& npc) {
    return looksBuilderOf(npc) != nullptr;
}

// A null result can simply mean that there is no Customizer; hasCustomizer tells that case apart.
DB::CCharacter_BioPtr CustomizerVisitorLooks::BioData(NPCController& npc) {
    Customizer* customizer = looksBuilderOf(npc);
    return customizer ? customizer->BioData() : nullptr;
}

DB::CCharacter_AspectPtr CustomizerVisitorLooks::AspectData(NPCController& npc) {
    Customizer* customizer = looksBuilderOf(npc);
    return customizer ? customizer->AspectData() : nullptr;
}

DB::CCharacter_Aspect_MorphPtr CustomizerVisitorLooks::AspectMorph(NPCController& npc) {
    Customizer* customizer = looksBuilderOf(npc);
    return customizer ? customizer->AspectMorph() : nullptr;
}

}  // namespace house
