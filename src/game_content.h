#pragma once

namespace engine {
class Runtime;
class SdlBackendBase;
}  // namespace engine

namespace vantaro {

// Registers the game's scenes, prefabs and draw layers with the engine.
void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend);

}  // namespace vantaro
