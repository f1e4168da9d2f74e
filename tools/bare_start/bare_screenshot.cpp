// A process that makes the off-screen drawing context a headless game makes, clears one frame,
// reads it back and saves it as PNG: the floor the game's start with a saved frame is measured
// against.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/platform/headless_gl.h"
#include "engine/render/gl_api.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const int width = std::stoi(argv[1]), height = std::stoi(argv[2]);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    std::string error;
    auto gl = engine::HeadlessGlContext::create(width, height, error);
    if (!gl || !gl->makeCurrent()) return 1;
    glClearColor(0.1f, 0.15f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    engine::Texture frame;
    if (!frame.assign(width, height, std::move(pixels))) return 1;
    std::string png;
    if (!engine::encodePng(frame, png).ok) return 1;
    if (!engine::writeFileAtomic(argv[3], png).ok) return 1;
    gl.reset();
    SDL_Quit();
    return 0;
}
