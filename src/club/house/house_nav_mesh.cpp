#include "club/house/house_nav_mesh.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"

namespace house {

namespace {

// The rooms only the club's gamers walk into, each a square about the room's anchor.
constexpr const char* kGamerRooms[] = {"Room_Training", "Room_Analysis", "Room_Marketing",
                                       "Room_Scouting", "Room_Bedroom"};
constexpr float kRoomSide = 8.0f;

}  // namespace

engine::NavMeshSurface* buildHouseNavMesh(engine::GameObject& house) {
    engine::Transform* floorAnchor = house.transform().find("Floor");
    auto* floor =
        floorAnchor ? floorAnchor->gameObject().getComponent<engine::BoxCollider>() : nullptr;
    if (!floor) {
        engine::Log::warning("House " + house.name() + " has no floor to walk on");
        return nullptr;
    }
    auto* surface = house.addComponent<engine::NavMeshSurface>();
    // Coarser than the default grid: the house is flat and its mesh is built at every visit.
    surface->settings.voxelSize = 0.25f;
    const engine::Transform& at = floor->transform();
    surface->sources.push_back(engine::NavMeshBuildSource::box(
        at.transformPoint(floor->center), engine::Vec3::scale(floor->size, at.lossyScale()),
        static_cast<int>(HouseNavArea::Social), at.rotation()));
    for (const char* name : kGamerRooms)
        if (engine::Transform* room = house.transform().find(name))
            surface->volumes.push_back({room->position(),
                                        {kRoomSide, 4, kRoomSide},
                                        static_cast<int>(HouseNavArea::Gamer)});
    surface->BuildNavMesh();
    return surface;
}

}  // namespace house
