/*
 * Hangs one tagged player spawn point under the house and two tagged follower points under that
 * one, so moving the player's point moves all three.
 */
#include "club/house/house_player_points.h"

#include <string>

#include "club/house/game_mode_spawner_manager.h"
#include "engine/core/object.h"

namespace house {

namespace {

engine::GameObject* taggedPoint(engine::GameObject* parent, const std::string& name,
                                const char* tag, engine::Vec3 position) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform().setParent(&parent->transform(), false);
    object->transform().localPosition = position;
    object->setTag(tag);
    return object;
}

}  // namespace

void buildPlayerPoints(engine::GameObject* house) {
    engine::GameObject* player = taggedPoint(house, "SpawnPoint_Player",
                                             GameMode_SpawnerManager::kPlayerSpawnTag, {0, 0, -4});
    // These positions are offsets from the player's point at z -4: the first follower, at z -1,
    // ends up at (-1.5, 0, -5) in the house.
    for (const auto& [name, position] :
         {std::pair<const char*, engine::Vec3>{"SpawnPoint_Follower_1", {-1.5f, 0, -1}},
          std::pair<const char*, engine::Vec3>{"SpawnPoint_Follower_2", {1.5f, 0, -1}}})
        taggedPoint(player, name, GameMode_SpawnerManager::kFollowerSpawnTag, position);
}

}  // namespace house
