#pragma once

// What the spawner needs of the characters' bodies, and the visitors' and members' questions
// answered by the current scene's spawner.

#include <memory>

#include "base/ports/port_slot.h"
#include "club/house/member_body_ports.h"
#include "data/ports/social_npc_ports.h"

namespace engine {
class GameObject;
}

namespace house {

class SocialNPCController;

class SpawnerCharactersPort {
  public:
    virtual ~SpawnerCharactersPort() = default;
    // Mounts a body copy (the character's special body, else the standard one) on the
    // character before its creation code runs; the copy is the port's to keep or destroy.
    virtual void MountBody(SocialNPCController& npc, engine::GameObject& body);
};

inline SpawnerCharactersPort& spawnerCharacters() {
    return base::port<SpawnerCharactersPort>();
}

// The visitors' and members' questions, answered by the current scene's spawner (none without
// one).
class CurrentSpawnerPorts : public SocialNPCSpawnerPort, public MemberSpawnerPort {
  public:
    SocialNPCController* GetRandomSocialNPC(int exclude) override;
    void ReleaseNPCSpawnPoint(NPCController& npc) override;
    engine::Transform* GetExitAnchor() override;
    bool IsInForbidenArea(engine::Vec3 point) override;
    void RemoveNPC(SocialNPCController& npc) override;
    engine::Transform* GetFreeNPCSpawnPoint(engine::Component& character,
                                            bool getRandomElement) override;
};

}  // namespace house
