/*
 * Opens SDL_image at run time, on the first call of get(), and keeps the outcome for later calls.
 */
#include "engine/render/image_library.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/platform/sdl_library.h"

namespace engine {

namespace {
constexpr const char* kImageFile = "libSDL2_image-2.0.so.0";
}  // namespace

bool ImageLibrary::open(const char* fileName, ImageLibrary& out) {
    return openLibrary(fileName, out, [](void* library, ImageLibrary& found) {
        return bindSymbol(library, "IMG_Init", found.init) &&
               bindSymbol(library, "IMG_LoadTyped_RW", found.loadTypedRw) &&
               bindSymbol(library, "IMG_SavePNG_RW", found.savePngRw);
    });
}

const ImageLibrary* ImageLibrary::get() {
    static const ImageLibrary* shared = []() -> const ImageLibrary* {
        // Static, so the pointer handed out stays valid after the lambda returns.
        static ImageLibrary library;
        // Built on SDL2: without it the error line names SDL2's package.
        if (!SdlLibrary::get()) return nullptr;
        if (!openOrLog(kImageFile, library, LogLevel::Warning, "No pictures: ")) return nullptr;
        // Can only run once open() has bound the pointers.
        library.init(IMG_INIT_PNG | IMG_INIT_JPG);
        return &library;
    }();
    // A null is kept as well: a failed opening is not tried again.
    return shared;
}

}  // namespace engine
