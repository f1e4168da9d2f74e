#pragma once

#include <png.h>

namespace engine {

// libpng's reading functions, opened with the first PNG picture decoded: a start that shows
// none does not load it.
struct PngLibrary {
    decltype(&::png_create_read_struct) createReadStruct = nullptr;
    decltype(&::png_create_info_struct) createInfoStruct = nullptr;
    decltype(&::png_destroy_read_struct) destroyReadStruct = nullptr;
    decltype(&::png_set_longjmp_fn) setLongjmpFn = nullptr;
    decltype(&::png_set_read_fn) setReadFn = nullptr;
    decltype(&::png_get_io_ptr) getIoPtr = nullptr;
    decltype(&::png_error) error = nullptr;
    decltype(&::png_read_info) readInfo = nullptr;
    decltype(&::png_get_IHDR) getIhdr = nullptr;
    decltype(&::png_get_valid) getValid = nullptr;
    decltype(&::png_set_strip_16) setStrip16 = nullptr;
    decltype(&::png_set_packing) setPacking = nullptr;
    decltype(&::png_set_palette_to_rgb) setPaletteToRgb = nullptr;
    decltype(&::png_set_expand_gray_1_2_4_to_8) setExpandGray = nullptr;
    decltype(&::png_set_tRNS_to_alpha) setTrnsToAlpha = nullptr;
    decltype(&::png_set_gray_to_rgb) setGrayToRgb = nullptr;
    decltype(&::png_set_filler) setFiller = nullptr;
    decltype(&::png_set_interlace_handling) setInterlaceHandling = nullptr;
    decltype(&::png_read_update_info) readUpdateInfo = nullptr;
    decltype(&::png_get_rowbytes) getRowbytes = nullptr;
    decltype(&::png_read_image) readImage = nullptr;

    // The system's libpng, opened once; null when it or one of its functions is missing (said
    // once in the log, with its package).
    static const PngLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, PngLibrary& out);
};

}  // namespace engine
