#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace house {

// Gives a built house its looks from simple solids: the ground, a floor and walls per room,
// furniture on every prop, seats at the task seats and the dinner table, and a sun. The house's
// number (1 to 5) picks its ground and walls.
void dressHouse(engine::GameObject& house, int number);
// The station of a structure model of `kind` ("computers", "hype", ...) at `level`, and the
// looks of its broken, repair, level-up and task-running holders' children.
void dressStructureModel(engine::GameObject& model, const std::string& kind, int level);

}  // namespace house
