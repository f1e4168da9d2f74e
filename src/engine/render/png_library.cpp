/*
 * Opens libpng at run time and binds the reading functions the decoder needs. The first get() does
 * the work and later calls return the same pointer, which lets the decoder's callbacks fetch the
 * table again in the middle of a picture.
 */
#include "engine/render/png_library.h"

#include "engine/core/log.h"
#include "engine/core/shared_library.h"

namespace engine {

namespace {
constexpr const char* kPngFile = "libpng16.so.16";
}  // namespace

bool PngLibrary::open(const char* fileName, PngLibrary& out) {
    // The && chain makes it all or nothing: the first symbol that cannot be bound ends it with
    // false. A function added to the struct needs a line here too, or its pointer stays null.
    return openLibrary(fileName, out, [](void* library, PngLibrary& found) {
        return bindSymbol(library, "png_create_read_struct", found.createReadStruct) &&
               bindSymbol(library, "png_create_info_struct", found.createInfoStruct) &&
               bindSymbol(library, "png_destroy_read_struct", found.destroyReadStruct) &&
               bindSymbol(library, "png_set_longjmp_fn", found.setLongjmpFn) &&
               bindSymbol(library, "png_set_read_fn", found.setReadFn) &&
               bindSymbol(library, "png_get_io_ptr", found.getIoPtr) &&
               bindSymbol(library, "png_error", found.error) &&
               bindSymbol(library, "png_read_info", found.readInfo) &&
               bindSymbol(library, "png_get_IHDR", found.getIhdr) &&
               bindSymbol(library, "png_get_valid", found.getValid) &&
               bindSymbol(library, "png_set_strip_16", found.setStrip16) &&
               bindSymbol(library, "png_set_packing", found.setPacking) &&
               bindSymbol(library, "png_set_palette_to_rgb", found.setPaletteToRgb) &&
               bindSymbol(library, "png_set_expand_gray_1_2_4_to_8", found.setExpandGray) &&
               bindSymbol(library, "png_set_tRNS_to_alpha", found.setTrnsToAlpha) &&
               bindSymbol(library, "png_set_gray_to_rgb", found.setGrayToRgb) &&
               bindSymbol(library, "png_set_filler", found.setFiller) &&
               bindSymbol(library, "png_set_interlace_handling", found.setInterlaceHandling) &&
               bindSymbol(library, "png_read_update_info", found.readUpdateInfo) &&
               bindSymbol(library, "png_get_rowbytes", found.getRowbytes) &&
               bindSymbol(library, "png_read_image", found.readImage);
    });
}

const PngLibrary* PngLibrary::get() {
    // Static storage, since the pointer returned below is handed out for the rest of the run.
    static PngLibrary library;
    // A failure is kept as null, so the opening and its log line are not repeated with each
    // picture.
    static const PngLibrary* shared =
        openOrLog(kPngFile, library, LogLevel::Warning, "No PNG pictures: ");
    return shared;
}

}  // namespace engine
