#pragma once

namespace engine {
class GameObject;
}

namespace house {

// The manager's place inside the front door, with the places of the characters who follow him
// in beside it.
void buildPlayerPoints(engine::GameObject* house);

}  // namespace house
