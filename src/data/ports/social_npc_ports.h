#pragma once

// What a visiting character needs of its body (built in src/club/house/social_npc_locomotion.cpp),
// of the navigation mesh (house_navigation_sample.h), of the spawner (spawner_ports.h), of its
// looks builder (club/house/visitor_looks.h) and of the portrait rig (house_portraits.cpp).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
struct Sprite;
}  // namespace engine::ui

namespace house {

class NPCController;
class SocialNPCController;
class GamePropComputer_Base;

// The visitor's locomotion: its animator and its navigation agent, through the
// NPCLocomotionController on its object.
class SocialNPCBodyPort {
  public:
    virtual ~SocialNPCBodyPort() = default;
    virtual void SetTrigger(NPCController& npc, const std::string& trigger);
    // The idle pose.
    virtual void ToIdle(NPCController& npc);
    virtual void ResetIdleTrigger(NPCController& npc);
    virtual void ResetSitDown(NPCController& npc);
    virtual void ResetGab(NPCController& npc);
    virtual void ToCinema(NPCController& npc);
    virtual void Gab(NPCController& npc);
    virtual void GabStyle(NPCController& npc, int style);
    virtual void Dance(NPCController& npc);
    virtual void Flirt(NPCController& npc);
    virtual void Drink(NPCController& npc);
    virtual void SitDown(NPCController& npc);
    virtual void SleepTogether(NPCController& npc, bool together);
    virtual void Talk(NPCController& npc);
    virtual void SetTalkStyle(NPCController& npc, int style);
    virtual void ToLoverKiss(NPCController& npc);
    virtual void SetAnimatorController(NPCController& npc, const std::string& controller);
    virtual std::string GetAnimatorController(NPCController& npc);
    // The walk has ended (or none was started).
    virtual bool IsStopped(NPCController& npc);
    virtual void Stop(NPCController& npc, bool resetPath);
    virtual void AttachPCParts(NPCController& npc, GamePropComputer_Base* computer);
    virtual void DetachPCParts(NPCController& npc);
    virtual void AttachMobile(NPCController& npc);
    virtual void DetachMobile(NPCController& npc);
    virtual void FlirtGood(NPCController& npc);
    virtual void FlirtBad(NPCController& npc);
    virtual void FlirtKissGood(NPCController& npc);
    virtual void FlirtKissBad(NPCController& npc);
    virtual void SetSocialWalkableAreaMask(NPCController& npc);
    virtual void SetGamerWalkableAreaMask(NPCController& npc);
    // Turns the character smoothly to the rotation.
    virtual void LookAtDirection(NPCController& npc, engine::Quat rotation);
};

// The navigation mesh: the point on it nearest to `center` within `maxDistance` on the areas
// of `areaMask`; none when there is none.
class NavigationSamplePort {
  public:
    virtual ~NavigationSamplePort() = default;
    virtual std::optional<engine::Vec3> SamplePosition(engine::Vec3 center, float maxDistance,
                                                       int areaMask) = 0;
};

// The spawner's side of the visitors.
class SocialNPCSpawnerPort {
  public:
    virtual ~SocialNPCSpawnerPort() = default;
    // A random spawned visitor that is enabled, initialised, idle or without state and, when
    // `exclude` is not 0, whose id differs; none when there is none.
    virtual SocialNPCController* GetRandomSocialNPC(int exclude) = 0;
    virtual void ReleaseNPCSpawnPoint(NPCController& npc) = 0;
    // The scene's exit point, or none.
    virtual engine::Transform* GetExitAnchor() = 0;
    virtual bool IsInForbidenArea(engine::Vec3 point) = 0;
    // Takes the visitor out of the spawned list and destroys its object.
    virtual void RemoveNPC(SocialNPCController& npc) = 0;
};

// What the looks builder and the portrait rig give of a visitor.
class SocialNPCLooksPort {
  public:
    virtual ~SocialNPCLooksPort() = default;
    virtual bool hasCustomizer(NPCController& npc) = 0;
    // The builder's bio, aspect and morph records; none without them.
    virtual DB::CCharacter_BioPtr BioData(NPCController& npc) = 0;
    virtual DB::CCharacter_AspectPtr AspectData(NPCController& npc) = 0;
    virtual DB::CCharacter_Aspect_MorphPtr AspectMorph(NPCController& npc) = 0;
    // The portrait of a character id in the idle pose; of the builder's main character.
    using PhotoCallback = std::function<void(std::shared_ptr<const engine::ui::Sprite> picture)>;
    virtual void GetPhoto(int idNPC, PhotoCallback callback);
    virtual void GetMainCharacterPhoto(NPCController& npc, PhotoCallback callback);
};

inline SocialNPCBodyPort& socialNPCBody() {
    return base::port<SocialNPCBodyPort>();
}
inline NavigationSamplePort& navigationSample() {
    return base::port<NavigationSamplePort>();
}
inline SocialNPCSpawnerPort& socialNPCSpawner() {
    return base::port<SocialNPCSpawnerPort>();
}
inline SocialNPCLooksPort& socialNPCLooks() {
    return base::port<SocialNPCLooksPort>();
}

}  // namespace house
