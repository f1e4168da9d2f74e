/*
 * Connects the visitors' and members' ports to the spawner of the current scene, and holds the
 * replaceable port that mounts character bodies. CurrentSpawnerPorts keeps no spawner of its own:
 * it asks for the current one when a call needs it, so a change of scene needs no new install, and
 * its lookups return null while there is none.
 */
#include "house/spawner_ports.h"

#include "house/game_mode_spawner_manager.h"
#include "house/member_body_ports.h"
#include "house/npc_spawn_point.h"
#include "house/social_npc_controller.h"
#include "house/social_npc_ports.h"

namespace house {
namespace {

std::shared_ptr<SpawnerCharactersPort>& installedCharacters() {
    // Created on first use, so code that runs before any install still finds a port.
    static std::shared_ptr<SpawnerCharactersPort> port =
        std::make_shared<NotBuiltSpawnerCharactersPort>();
    return port;
}

// The visitors' and members' questions, answered by the current scene's spawner (none without
// one).
class CurrentSpawnerPorts : public SocialNPCSpawnerPort, public MemberSpawnerPort {
  public:
    SocialNPCController* GetRandomSocialNPC(int exclude) override {
        auto* spawner = GameMode_SpawnerManager::Current();
        return spawner ? spawner->GetRandomSocialNPC(exclude) : nullptr;
    }
    void ReleaseNPCSpawnPoint(NPCController& npc) override {
        if (auto* spawner = GameMode_SpawnerManager::Current()) spawner->ReleaseNPCSpawnPoint(&npc);
    }
    engine::Transform* GetExitAnchor() override {
        auto* spawner = GameMode_SpawnerManager::Current();
        return spawner ? spawner->GetExitAnchor() : nullptr;
    }
    bool IsInForbidenArea(engine::Vec3 point) override {
        return GameMode_SpawnerManager::IsInForbidenArea(point);
    }
    void RemoveNPC(SocialNPCController& npc) override {
        // Without a spawner the character's object is destroyed directly, so it does not stay
        // behind.
        if (auto* spawner = GameMode_SpawnerManager::Current())
            spawner->RemoveNPC(&npc);
        else
            engine::destroy(&npc.gameObject());
    }
    engine::Transform* GetFreeNPCSpawnPoint(engine::Component& character,
                                            bool getRandomElement) override {
        auto* spawner = GameMode_SpawnerManager::Current();
        if (!spawner) return nullptr;
        // A character that is not an NPCController is passed to the spawner as null.
        NPCSpawnPoint* point = spawner->GetFreeNPCSpawnPoint(
            dynamic_cast<NPCController*>(&character), getRandomElement);
        return point ? &point->transform() : nullptr;
    }
};

}  // namespace

SpawnerCharactersPort& spawnerCharacters() {
    return *installedCharacters();
}
void installSpawnerCharactersPort(std::shared_ptr<SpawnerCharactersPort> port) {
    installedCharacters() =
        port ? std::move(port) : std::make_shared<NotBuiltSpawnerCharactersPort>();
}

void installSpawnerManagerPorts() {
    // One object fills both slots, since it implements both interfaces.
    auto ports = std::make_shared<CurrentSpawnerPorts>();
    installSocialNPCSpawnerPort(ports);
    installMemberSpawnerPort(ports);
}

}  // namespace house
