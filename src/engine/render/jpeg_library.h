#pragma once

#include <cstdio>

#include <jpeglib.h>

namespace engine {

// libjpeg's decoding functions, opened with the first JPEG picture decoded: a start that shows
// none does not load it.
struct JpegLibrary {
    decltype(&::jpeg_std_error) stdError = nullptr;
    decltype(&::jpeg_CreateDecompress) createDecompress = nullptr;
    decltype(&::jpeg_destroy_decompress) destroyDecompress = nullptr;
    decltype(&::jpeg_mem_src) memSrc = nullptr;
    decltype(&::jpeg_read_header) readHeader = nullptr;
    decltype(&::jpeg_start_decompress) startDecompress = nullptr;
    decltype(&::jpeg_read_scanlines) readScanlines = nullptr;
    decltype(&::jpeg_finish_decompress) finishDecompress = nullptr;

    // The system's libjpeg, opened once; null when it or one of its functions is missing (said
    // once in the log, with its package).
    static const JpegLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, JpegLibrary& out);
};

}  // namespace engine
