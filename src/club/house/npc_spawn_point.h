#pragma once

// The places in a scene where the spawner puts a character or sends a wandering visitor, and the
// add-ons on the same object that tell the looks builder how to dress a character built there.

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/animation_events.h"
#include "club/house/npc_controller.h"
#include "data/characters/character_types.h"
#include "engine/core/object.h"

namespace engine {
class AnimatorController;
}

namespace house {

// The preset a character built at the point takes.
class NPCSpawnPoint_NPCPreset : public engine::Component {
  public:
    std::string NpcPressetID;
};

// The cloth, body and face templates applied to a character built at the point.
class NPCSpawnPoint_ClothTemplate : public engine::Component {
  public:
    std::string clothTemplateID;
    std::string bodyTemplateID;
    std::string faceTemplateID;
};

// An animator controller that replaces the character's own.
class NPCSpawnPoint_SpecialAnimator : public engine::Component {
  public:
    std::shared_ptr<const engine::AnimatorController> runtimeAnimator;
};

// Objects to place on the character, each at one of its body hooks.
class NPCSpawnPoint_Props : public engine::Component {
  public:
    std::vector<SpawnPoint_Prop> spawnPointProps;
};

class NPCSpawnPoint : public engine::Component {
  public:
    // The point must always get a character; the spawner fills these first.
    bool AllwaysSetNPC = false;
    // The character to place here; -1 for none.
    int AlwaysSetNPCID = -1;
    bool CanBeStrangerAndFreek = true;
    DB::SexType sexType = DB::SexType::None;
    // Set at creation: the point has a cloth-template or a special-animator add-on.
    bool specialAnchor = false;
    engine::Ref<NPCController> currentNPC;
    engine::Ref<NPCSpawnPoint_NPCPreset> npcPresset;
    engine::Ref<NPCSpawnPoint_ClothTemplate> clothTemplate;
    engine::Ref<NPCSpawnPoint_SpecialAnimator> specialAnimator;
    engine::Ref<NPCSpawnPoint_Props> props;

    // Finds the add-ons on the point's object.
    void awake() override;

    // The add-ons' values; the empty text (or none) without the add-on.
    std::string GetNpcPresset() const;
    std::string GetClothTemplate() const;
    std::string GetBodyTemplate() const;
    std::string GetFaceTemplate() const;
    void ChangeClothTemplate(const std::string& newClothTemplate);
    std::shared_ptr<const engine::AnimatorController> GetSpecialAnimator() const;
    const std::vector<SpawnPoint_Prop>* GetProps() const;

    void SetCurrentNPC(NPCController* npc) { currentNPC = npc; }
    void ClearNPC() { currentNPC.reset(); }
    bool IsFree() const { return !currentNPC; }
    bool HasNPC(const NPCController* npc) const { return npc && currentNPC.get() == npc; }
};

// A character built here becomes a puppet: not clickable, standing for the manager's flow, never
// walked out of a forbidden area, its navigation off.
class NPCSpawnPointPuppet : public NPCSpawnPoint {};

// Marks the place of a special character.
class NPCSpawnPointSpecialCharacter : public NPCSpawnPoint {};

}  // namespace house
