/*
 * Turns PNG and JPEG bytes into tightly packed RGBA through library functions opened at run time.
 * Each decode function sets up the library's reader, then passes it to a helper that calls setjmp
 * and does the reading. The error callbacks longjmp back into that helper, which fills in the
 * error text and returns false, so the decode function frees the reader on success and failure
 * alike. The buffers live in the decode function's frame, since a jump skips destructors, and
 * `out` is assigned only after success.
 */
#include "engine/render/image_decoders.h"

#include <csetjmp>
#include <cstring>

#include "engine/render/jpeg_library.h"
#include "engine/render/png_library.h"

namespace engine {

namespace {

// Where libpng reads the file bytes from, and why it stopped.
struct PngSource {
    const PngLibrary* png = nullptr;
    std::string_view bytes;
    std::size_t at = 0;
    char why[200] = "";
};

void readPngBytes(png_structp reader, png_bytep to, png_size_t length) {
    auto* source = static_cast<PngSource*>(PngLibrary::get()->getIoPtr(reader));
    // `at` never passes the end, so the subtraction cannot wrap: with 10 bytes and `at` 8, a
    // request for 4 exceeds the 2 left. error() ends in pngFailed's jump, so the copy below is not
    // reached.
    if (length > source->bytes.size() - source->at)
        source->png->error(reader, "the data ends early");
    std::memcpy(to, source->bytes.data() + source->at, length);
    source->at += length;
}

void pngFailed(png_structp reader, png_const_charp message) {
    const PngLibrary* png = PngLibrary::get();
    auto* source = static_cast<PngSource*>(png->getIoPtr(reader));
    // The message is copied into the source, which outlives the jump; readPng adds it to the error
    // text.
    std::snprintf(source->why, sizeof source->why, "%s", message ? message : "");
    // libpng does not allow an error handler to return. Asked again with the same size,
    // setLongjmpFn gives back the buffer that readPng filled.
    std::longjmp(*png->setLongjmpFn(reader, longjmp, sizeof(std::jmp_buf)), 1);
}

void pngWarned(png_structp, png_const_charp) {}

// The error, set out of line: a string built inside a frame that set a jump may be clobbered by
// the jump back.
[[gnu::noinline]] void failWith(std::string& error, const char* what, const char* why = "") {
    error = what;
    error += why;
}

// Reads the whole picture; on a libpng error it jumps back here and answers false. Nothing with
// a destructor lives in this frame.
bool readPng(const PngLibrary& png, png_structp reader, png_infop info, PngSource& source,
             std::vector<png_bytep>& rows, DecodedPixels& out, std::string& error) {
    if (setjmp(*png.setLongjmpFn(reader, longjmp, sizeof(std::jmp_buf)))) {
        failWith(error, "the image cannot be decoded: ", source.why);
        return false;
    }
    // This also hands over the source that pngFailed fetches with getIoPtr, so it comes before the
    // calls that read data.
    png.setReadFn(reader, &source, readPngBytes);
    png.readInfo(reader, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png.getIhdr(reader, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        failWith(error, "the image is empty or too large");
        return false;
    }
    // The set calls only register conversions, which take effect as the rows are read; together
    // they bring each colour type to four 8-bit channels.
    png.setStrip16(reader);
    png.setPacking(reader);
    if (colour == PNG_COLOR_TYPE_PALETTE) png.setPaletteToRgb(reader);
    // setPacking only spreads small samples over whole bytes; this also scales them, so a 1-bit
    // white becomes 255 and not 1.
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png.setExpandGray(reader);
    if (png.getValid(reader, info, PNG_INFO_tRNS)) png.setTrnsToAlpha(reader);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png.setGrayToRgb(reader);
    // Adds an opaque alpha byte where the picture has no alpha of its own.
    png.setFiller(reader, 0xFF, PNG_FILLER_AFTER);
    png.setInterlaceHandling(reader);
    // From here on getRowbytes reports the converted layout, so the check below proves that a row
    // fits its share of the buffer: 100 pixels must give 400 bytes.
    png.readUpdateInfo(reader, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (png.getRowbytes(reader, info) != rowBytes) {
        failWith(error, "the image cannot be converted");
        return false;
    }
    out.rgba.resize(rowBytes * height);
    // The row pointers lead into out.rgba, which must not be resized again before readImage has
    // filled it.
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = out.rgba.data() + rowBytes * y;
    png.readImage(reader, rows.data());
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

// `manager` must stay the first member: libjpeg knows only a pointer to it, and jpegFailed casts
// that pointer back to the whole struct to find the jump buffer.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jpegFailed(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegFailure*>(decoder->err)->back, 1);
}

// Replaces libjpeg's default, which prints to stderr. Data that libjpeg only warns about goes on
// being decoded.
void jpegMessage(j_common_ptr) {}

// As readPng: a libjpeg error jumps back here, and nothing with a destructor lives in this frame.
bool readJpeg(const JpegLibrary& jpeg, jpeg_decompress_struct& decoder, JpegFailure& failure,
              std::string_view bytes, std::vector<std::uint8_t>& row, DecodedPixels& out,
              std::string& error) {
    if (setjmp(failure.back)) {
        char why[JMSG_LENGTH_MAX] = "";
        // The manager still holds the code and parameters of the error that caused the jump.
        failure.manager.format_message(reinterpret_cast<j_common_ptr>(&decoder), why);
        failWith(error, "the image cannot be decoded: ", why);
        return false;
    }
    jpeg.memSrc(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<unsigned long>(bytes.size()));
    jpeg.readHeader(&decoder, TRUE);
    const bool cmyk = decoder.num_components == 4;
    // readHeader sets defaults for the output and startDecompress fixes it, so the choice belongs
    // between the two. Grey pictures are widened to RGB here as well.
    decoder.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    decoder.quantize_colors = FALSE;
    if (decoder.image_width == 0 || decoder.image_height == 0 ||
        decoder.image_width > kMaxPictureSide || decoder.image_height > kMaxPictureSide) {
        failWith(error, "the image is empty or too large");
        return false;
    }
    jpeg.startDecompress(&decoder);
    const int width = static_cast<int>(decoder.output_width);
    const int height = static_cast<int>(decoder.output_height);
    const int channels = decoder.output_components;
    row.resize(static_cast<std::size_t>(width) * channels);
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    while (decoder.output_scanline < decoder.output_height) {
        // Worked out before readScanlines, which moves output_scanline on by itself.
        std::uint8_t* to = out.rgba.data() + static_cast<std::size_t>(decoder.output_scanline) *
                                                 static_cast<std::size_t>(width) * 4;
        JSAMPROW line = row.data();
        if (jpeg.readScanlines(&decoder, &line, 1) != 1) break;
        for (int x = 0; x < width; ++x, to += 4) {
            const std::uint8_t* from = row.data() + static_cast<std::size_t>(x) * channels;
            // An ink of 200 with a black of 128 gives 200 * 128 / 255 = 100.
            if (cmyk) {
                // Stored inverted, as Adobe writes it: each ink times the black.
                for (int c = 0; c < 3; ++c)
                    to[c] = static_cast<std::uint8_t>(from[c] * from[3] / 255);
            } else {
                std::memcpy(to, from, 3);
            }
            to[3] = 0xFF;
        }
    }
    jpeg.finishDecompress(&decoder);
    out.width = width;
    out.height = height;
    return true;
}

}  // namespace

bool decodePngPixels(std::string_view bytes, DecodedPixels& out, std::string& error) {
    const PngLibrary* png = PngLibrary::get();
    if (!png) {
        error = "libpng cannot be opened";
        return false;
    }
    png_structp reader =
        png->createReadStruct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    png_infop info = reader ? png->createInfoStruct(reader) : nullptr;
    // A null info stands for either struct failing; only a reader that was made has to be freed.
    if (!info) {
        if (reader) png->destroyReadStruct(&reader, nullptr, nullptr);
        error = "the image cannot be decoded: out of memory";
        return false;
    }
    PngSource source;
    source.png = png;
    source.bytes = bytes;
    DecodedPixels decoded;
    std::vector<png_bytep> rows;
    bool ok = readPng(*png, reader, info, source, rows, decoded, error);
    // Reached after an error too, because the jump lands in readPng, which then returns normally.
    png->destroyReadStruct(&reader, &info, nullptr);
    if (ok) out = std::move(decoded);
    return ok;
}

bool decodeJpegPixels(std::string_view bytes, DecodedPixels& out, std::string& error) {
    const JpegLibrary* jpeg = JpegLibrary::get();
    if (!jpeg) {
        error = "libjpeg cannot be opened";
        return false;
    }
    jpeg_decompress_struct decoder{};
    JpegFailure failure{};
    // stdError fills the manager with default handlers, so the two replacements come after it, and
    // createDecompress needs `err` already set.
    decoder.err = jpeg->stdError(&failure.manager);
    failure.manager.error_exit = jpegFailed;
    failure.manager.output_message = jpegMessage;
    jpeg->createDecompress(&decoder, JPEG_LIB_VERSION, sizeof decoder);
    DecodedPixels decoded;
    std::vector<std::uint8_t> row;
    bool ok = readJpeg(*jpeg, decoder, failure, bytes, row, decoded, error);
    jpeg->destroyDecompress(&decoder);
    if (ok) out = std::move(decoded);
    return ok;
}

}  // namespace engine
