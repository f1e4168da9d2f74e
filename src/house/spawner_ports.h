#pragma once

// What the spawner needs of the characters' bodies, which are not built yet. The NotBuilt
// implementation logs "NOT BUILT: <Class.Operation>" and gives the neutral value.

#include <memory>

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

class NotBuiltSpawnerCharactersPort : public SpawnerCharactersPort {};

// The installed port, or the NotBuilt one; never none.
SpawnerCharactersPort& spawnerCharacters();
// None puts the NotBuilt implementation back.
void installSpawnerCharactersPort(std::shared_ptr<SpawnerCharactersPort> port);

// Points the visitors', members' and staff's spawner ports at the current scene's spawner.
void installSpawnerManagerPorts();

}  // namespace house
