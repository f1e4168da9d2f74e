#pragma once

namespace engine {
class Runtime;
class SdlBackendBase;
namespace render {
struct DrawList;
}
}  // namespace engine

namespace vantaro {

// Installs the real implementation of every port the layers own. The executable calls it at
// start-up and the tests before each test.
void installPorts();

// Registers the reset of every piece of global state with engine::Resets.
void registerResets();

// Registers the game's scenes, prefabs and canvas passes with the engine.
void registerGameContent(engine::Runtime& runtime, engine::SdlBackendBase& backend);

// The options' graphics part goes to `backend` (a window applies it, headless stores it), and a
// new record's resolution is the display's size. The back end must outlive the connection.
void connectDisplayOptions(engine::SdlBackendBase& backend);
// Undoes connectDisplayOptions before the back end goes.
void disconnectDisplayOptions();

// The canvas pass: every open screen, in drawing order, into the frame's draw list. The back
// end's canvas-pass hook calls it once the renderer draws draw lists.
void drawScreens(engine::render::DrawList& list, int width, int height);

}  // namespace vantaro
