/*
 * Hangs a house's visitor spawn points under one root: two that must be filled, then stranger
 * points whose number grows with the house. It reads the rooms' positions, so the rooms have to be
 * built before it runs.
 */
#include "club/house/house_visitor_places.h"

#include <string>

#include "club/house/npc_spawn_point.h"
#include "engine/core/object.h"

namespace house {

namespace {

constexpr int kStrangerPointsBase = 6;
constexpr int kStrangerPointsPerHouse = 2;

NPCSpawnPoint* spawnPoint(engine::GameObject* parent, const std::string& name,
                          engine::Vec3 position) {
    engine::GameObject* object = engine::GameObject::create(name);
    object->transform().setParent(&parent->transform(), false);
    object->transform().localPosition = position;
    return object->addComponent<NPCSpawnPoint>();
}

}  // namespace

void buildVisitorPlaces(engine::GameObject* house, int houseNumber) {
    engine::GameObject* root = engine::GameObject::create("NPC_SpawnPoints");
    root->transform().setParent(&house->transform(), false);

    // Must-fill: beside the door and by the living room's sofa; no stranger there.
    for (const auto& [name, position] :
         {std::pair<const char*, engine::Vec3>{"SpawnPoint_Door", {2, 0, -8}},
          std::pair<const char*, engine::Vec3>{"SpawnPoint_Living", {12, 0, 23}}}) {
        NPCSpawnPoint* point = spawnPoint(root, name, position);
        point->AllwaysSetNPC = true;
        point->CanBeStrangerAndFreek = false;
    }

    // Strangers wander between the living room, the hall and the relax room, wherever they are.
    engine::Vec3 rooms[] = {{10, 0, 20}, {0, 0, 30}, {12.5f, 0, 30}};
    const char* roomNames[] = {"Room_Living", "Room_Hall", "Room_Relax"};
    // A room missing under that name keeps its fallback position from the array above.
    for (int i = 0; i < 3; ++i)
        if (const engine::Transform* room = house->transform().find(roomNames[i]))
            rooms[i] = room->localPosition;
    // House 1 gets 6 stranger points and house 5 gets 6 + 2 * 4 = 14.
    int count = kStrangerPointsBase + kStrangerPointsPerHouse * (houseNumber - 1);
    for (int i = 0; i < count; ++i) {
        engine::Vec3 room = rooms[i % 3];
        // Each round of three rooms shifts x by 1.5: points 0 to 2 get -3, points 3 to 5 get -1.5.
        float offset = static_cast<float>(i / 3) * 1.5f - 3;
        NPCSpawnPoint* point =
            spawnPoint(root, "SpawnPoint_Stranger_" + std::to_string(i + 1),
                       {room.x + offset, 0, room.z + (i % 2 == 0 ? 2.0f : -2.0f)});
        // The same remainder picks the room, so all stranger points of one room share a sexType.
        point->sexType = static_cast<DB::SexType>(i % 3);
    }
}

}  // namespace house
