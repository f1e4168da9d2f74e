#pragma once

#include <SDL_image.h>

namespace engine {

// SDL_image's functions, opened with the first image decoded or encoded: a start that reads
// and writes no picture does not load it and the codecs it depends on.
struct ImageLibrary {
    decltype(&::IMG_Init) init = nullptr;
    decltype(&::IMG_LoadTyped_RW) loadTypedRw = nullptr;
    decltype(&::IMG_SavePNG_RW) savePngRw = nullptr;

    // The system's SDL_image, opened and started once (PNG and JPEG); null when it or one of
    // its functions is missing (said once in the log).
    static const ImageLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, ImageLibrary& out);
};

}  // namespace engine
