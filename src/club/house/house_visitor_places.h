#pragma once

namespace engine {
class GameObject;
}

namespace house {

// The spawn points of a house's visitors: a few that must always be filled (at the door and in
// the living room) and, more of them the bigger the house, places for strangers.
void buildVisitorPlaces(engine::GameObject* house, int houseNumber);

}  // namespace house
