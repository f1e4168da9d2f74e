#pragma once

// What a visiting character needs of its body, of the navigation mesh, of the spawner, of its
// looks builder and of the portrait rig. The NotBuilt implementations log
// "NOT BUILT: <operation>" and return the neutral value; the portraits come from the rig.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "characters/tables/character_aspect.h"
#include "characters/tables/character_bio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
struct Sprite;
}  // namespace engine::ui

namespace house {

class NPCController;
class SocialNPCController;
class GamePropComputer_Base;

// The visitor's locomotion: its animator and its navigation agent.
class SocialNPCBodyPort {
  public:
    virtual ~SocialNPCBodyPort() = default;
    virtual void SetTrigger(NPCController& npc, const std::string& trigger) = 0;
    // The idle pose.
    virtual void ToIdle(NPCController& npc) = 0;
    virtual void ResetIdleTrigger(NPCController& npc) = 0;
    virtual void ResetSitDown(NPCController& npc) = 0;
    virtual void ResetGab(NPCController& npc) = 0;
    virtual void ToCinema(NPCController& npc) = 0;
    virtual void Gab(NPCController& npc) = 0;
    virtual void GabStyle(NPCController& npc, int style) = 0;
    virtual void Dance(NPCController& npc) = 0;
    virtual void Flirt(NPCController& npc) = 0;
    virtual void Drink(NPCController& npc) = 0;
    virtual void SitDown(NPCController& npc) = 0;
    virtual void SleepTogether(NPCController& npc, bool together) = 0;
    virtual void Talk(NPCController& npc) = 0;
    virtual void SetTalkStyle(NPCController& npc, int style) = 0;
    virtual void ToLoverKiss(NPCController& npc) = 0;
    virtual void SetAnimatorController(NPCController& npc, const std::string& controller) = 0;
    virtual std::string GetAnimatorController(NPCController& npc) = 0;
    // The walk has ended (or none was started).
    virtual bool IsStopped(NPCController& npc) = 0;
    virtual void Stop(NPCController& npc, bool resetPath) = 0;
    virtual void AttachPCParts(NPCController& npc, GamePropComputer_Base* computer) = 0;
    virtual void DetachPCParts(NPCController& npc) = 0;
    virtual void AttachMobile(NPCController& npc) = 0;
    virtual void DetachMobile(NPCController& npc) = 0;
    virtual void FlirtGood(NPCController& npc) = 0;
    virtual void FlirtBad(NPCController& npc) = 0;
    virtual void FlirtKissGood(NPCController& npc) = 0;
    virtual void FlirtKissBad(NPCController& npc) = 0;
    virtual void SetSocialWalkableAreaMask(NPCController& npc) = 0;
    virtual void SetGamerWalkableAreaMask(NPCController& npc) = 0;
    // Turns the character smoothly to the rotation.
    virtual void LookAtDirection(NPCController& npc, engine::Quat rotation) = 0;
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

class NotBuiltSocialNPCBodyPort : public SocialNPCBodyPort {
  public:
    void SetTrigger(NPCController& npc, const std::string& trigger) override;
    void ToIdle(NPCController& npc) override;
    void ResetIdleTrigger(NPCController& npc) override;
    void ResetSitDown(NPCController& npc) override;
    void ResetGab(NPCController& npc) override;
    void ToCinema(NPCController& npc) override;
    void Gab(NPCController& npc) override;
    void GabStyle(NPCController& npc, int style) override;
    void Dance(NPCController& npc) override;
    void Flirt(NPCController& npc) override;
    void Drink(NPCController& npc) override;
    void SitDown(NPCController& npc) override;
    void SleepTogether(NPCController& npc, bool together) override;
    void Talk(NPCController& npc) override;
    void SetTalkStyle(NPCController& npc, int style) override;
    void ToLoverKiss(NPCController& npc) override;
    void SetAnimatorController(NPCController& npc, const std::string& controller) override;
    std::string GetAnimatorController(NPCController& npc) override;
    bool IsStopped(NPCController& npc) override;
    void Stop(NPCController& npc, bool resetPath) override;
    void AttachPCParts(NPCController& npc, GamePropComputer_Base* computer) override;
    void DetachPCParts(NPCController& npc) override;
    void AttachMobile(NPCController& npc) override;
    void DetachMobile(NPCController& npc) override;
    void FlirtGood(NPCController& npc) override;
    void FlirtBad(NPCController& npc) override;
    void FlirtKissGood(NPCController& npc) override;
    void FlirtKissBad(NPCController& npc) override;
    void SetSocialWalkableAreaMask(NPCController& npc) override;
    void SetGamerWalkableAreaMask(NPCController& npc) override;
    void LookAtDirection(NPCController& npc, engine::Quat rotation) override;
};

class NotBuiltNavigationSamplePort : public NavigationSamplePort {
  public:
    std::optional<engine::Vec3> SamplePosition(engine::Vec3 center, float maxDistance,
                                               int areaMask) override;
};

class NotBuiltSocialNPCSpawnerPort : public SocialNPCSpawnerPort {
  public:
    SocialNPCController* GetRandomSocialNPC(int exclude) override;
    void ReleaseNPCSpawnPoint(NPCController& npc) override;
    engine::Transform* GetExitAnchor() override;
    bool IsInForbidenArea(engine::Vec3 point) override;
    void RemoveNPC(SocialNPCController& npc) override;
};

class NotBuiltSocialNPCLooksPort : public SocialNPCLooksPort {
  public:
    bool hasCustomizer(NPCController& npc) override;
    DB::CCharacter_BioPtr BioData(NPCController& npc) override;
    DB::CCharacter_AspectPtr AspectData(NPCController& npc) override;
    DB::CCharacter_Aspect_MorphPtr AspectMorph(NPCController& npc) override;
};

// The installed ports, or the NotBuilt ones; never none.
SocialNPCBodyPort& socialNPCBody();
NavigationSamplePort& navigationSample();
SocialNPCSpawnerPort& socialNPCSpawner();
SocialNPCLooksPort& socialNPCLooks();
// None puts the NotBuilt implementation back.
void installSocialNPCBodyPort(std::shared_ptr<SocialNPCBodyPort> port);
void installNavigationSamplePort(std::shared_ptr<NavigationSamplePort> port);
void installSocialNPCSpawnerPort(std::shared_ptr<SocialNPCSpawnerPort> port);
void installSocialNPCLooksPort(std::shared_ptr<SocialNPCLooksPort> port);

}  // namespace house
