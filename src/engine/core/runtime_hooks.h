#pragma once

// What the engine's rooms above the core add to the runtime without the core knowing them: a step
// at the start of every frame (input reads the events the back end gathered), and a reset of
// their own state whenever the runtime is reset. Each room adds its own when its code is linked.

#include <functional>
#include <utility>

namespace engine::runtime_hooks {

// Runs at the start of each frame, after the back end's events are read and before scene loads
// and updates, in the order added.
void addFrameStart(std::function<void()> step);
// Runs in Runtime::reset(), once the new runtime stands, in the order added.
void addReset(std::function<void()> reset);

// Runs them; the runtime calls these.
void runFrameStarts();
void runResets();

// Added at load time by a room's source file: `const bool kAdded = runtime_hooks::added(...)`.
inline bool added(std::function<void()> frameStart, std::function<void()> reset) {
    if (frameStart) addFrameStart(std::move(frameStart));
    if (reset) addReset(std::move(reset));
    return true;
}

}  // namespace engine::runtime_hooks
