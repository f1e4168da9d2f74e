#pragma once

// The developer tools' test scene: a test character of swappable pieces with its sliders, a
// breaking prop on a hook, a switch logger and an editor note.

namespace engine {
class GameObject;
}  // namespace engine

namespace debug {

// Builds the set at the scene's origin and returns its root.
engine::GameObject* buildDeveloperToolsTestSet();

}  // namespace debug
