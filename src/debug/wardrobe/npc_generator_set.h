#pragma once

// The NPC generator scene's set: the wardrobe spot where the edited character stands, with the
// creator's camera anchors, a mirror beside it and a floor.

namespace engine {
class GameObject;
}  // namespace engine

namespace debug {

// Builds the set at the scene's origin and returns its root.
engine::GameObject* buildNpcGeneratorSet();

}  // namespace debug
