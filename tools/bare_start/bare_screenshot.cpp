// A process that makes the off-screen drawing context a headless game makes, clears one frame,
// reads it back and saves it as PNG with the image library's own writer, as a bare SDL program
// would: the floor the game's start with a saved frame is measured against.

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/platform/headless_gl.h"
#include "engine/render/gl_api.h"
#include "engine/render/image_library.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const int width = std::stoi(argv[1]), height = std::stoi(argv[2]);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    std::string error;
    auto gl = engine::HeadlessGlContext::create(width, height, error);
    if (!gl || !gl->makeCurrent()) return 1;
    glClearColor(0.1f, 0.15f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const int pitch = width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The frame's rows come bottom first.
    std::vector<std::uint8_t> rows(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(rows.data() + static_cast<std::size_t>(pitch) * y,
                    pixels.data() + static_cast<std::size_t>(pitch) * (height - 1 - y), pitch);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, pitch,
                                                            SDL_PIXELFORMAT_RGBA32);
    const engine::ImageLibrary* codecs = engine::ImageLibrary::get();
    if (!frame || !codecs) return 1;
    std::string png(pixels.size() + 65536, '\0');
    SDL_RWops* sink = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!sink || codecs->savePngRw(frame, sink, 0) != 0) return 1;
    png.resize(static_cast<std::size_t>(SDL_RWtell(sink)));
    SDL_RWclose(sink);
    SDL_FreeSurface(frame);
    if (!engine::writeFileAtomic(argv[3], png).ok) return 1;
    gl.reset();
    SDL_Quit();
    return 0;
}
