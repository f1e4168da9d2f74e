#pragma once

// The creator scene's dressing spot: where the character stands while being dressed, facing the
// camera anchors of the creator's panels.

namespace engine {
class GameObject;
}

namespace characters {

// A new dressing spot for the character creation screen at the scene's origin.
engine::GameObject* buildDressingSpot();

}  // namespace characters
