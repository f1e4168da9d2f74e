/*
 * Opens libjpeg at run time and binds the functions the decoder calls, once for the whole process.
 */
#include "engine/render/jpeg_library.h"

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine {

namespace {
constexpr const char* kJpegFile = "libjpeg.so.62";
}  // namespace

bool JpegLibrary::open(const char* fileName, JpegLibrary& out) {
    // The chain stops at the first missing symbol and reports failure; a function added to the
    // struct needs its line here, or its pointer stays null.
    return openLibrary(fileName, out, [](void* library, JpegLibrary& found) {
        return bindSymbol(library, "jpeg_std_error", found.stdError) &&
               bindSymbol(library, "jpeg_CreateDecompress", found.createDecompress) &&
               bindSymbol(library, "jpeg_destroy_decompress", found.destroyDecompress) &&
               bindSymbol(library, "jpeg_mem_src", found.memSrc) &&
               bindSymbol(library, "jpeg_read_header", found.readHeader) &&
               bindSymbol(library, "jpeg_start_decompress", found.startDecompress) &&
               bindSymbol(library, "jpeg_read_scanlines", found.readScanlines) &&
               bindSymbol(library, "jpeg_finish_decompress", found.finishDecompress);
    });
}

const JpegLibrary* JpegLibrary::get() {
    static JpegLibrary library;
    // Initialised on the first call only, so a failure is remembered as null and not retried.
    static const JpegLibrary* shared =
        openOrLog(kJpegFile, library, LogLevel::Warning, "No JPEG pictures: ");
    return shared;
}

}  // namespace engine
