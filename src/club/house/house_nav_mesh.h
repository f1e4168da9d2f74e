#pragma once

namespace engine {
class GameObject;
class NavMeshSurface;
}  // namespace engine

namespace house {

// The navigation areas of a house: visitors keep to the social area (area mask 1), the club's
// gamers walk both (area mask -1).
enum class HouseNavArea { Social = 0, Gamer = 1 };

// Builds the house's navigation mesh on a surface of the house object: the floor is social and
// the team's working rooms and bedroom are the gamers' area. None when the house has no floor.
engine::NavMeshSurface* buildHouseNavMesh(engine::GameObject& house);

}  // namespace house
