#pragma once

namespace engine {
class Runtime;
class SdlBackendBase;
}  // namespace engine

namespace vantaro {

// Registers the game's scenes, prefabs and draw layers with the engine.
void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend);

// The options' graphics part goes to `backend` (a window applies it, headless stores it), and a
// new record's resolution is the display's size. The back end must outlive the connection.
void connectDisplayOptions(engine::SdlBackendBase& backend);
// Undoes connectDisplayOptions before the back end goes.
void disconnectDisplayOptions();

}  // namespace vantaro
