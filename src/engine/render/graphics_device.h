#pragma once

#include <string>

namespace engine::render {

// What the drawing context says of the graphics device it runs on.
struct GraphicsDevice {
    std::string renderer;  // empty: no drawing context has been made
    std::string vendor;
    std::string version;
    int memoryMegabytes = 0;  // 0: the driver does not tell
};

// The device of the last drawing context made.
const GraphicsDevice& graphicsDevice();
void setGraphicsDevice(GraphicsDevice device);
// Asks the current drawing context (with no GL error pending); leaves no GL error behind.
GraphicsDevice readGraphicsDevice();

}  // namespace engine::render
