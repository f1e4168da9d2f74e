/*
 * Checks the reading and writing of images and the texture that holds their pixels. Some tests
 * encode a texture and decode it again; others decode files that libpng or libjpeg writes here, in
 * forms the engine's PNG writer does not make. Bad input must return an error and leave the target
 * as it was. Textures can also keep encoded bytes and decode them at the first read, with a
 * warning in the log if that fails.
 */
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/render/jpeg_library.h"
#include "engine/render/png_library.h"

namespace engine {
namespace {

// Each channel depends on x and y in its own way, so swapped channels or axes show up. Pixel (4,
// 2) is {160, 120, 6, 247}.
Texture gradient(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y,
                       {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                        static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x * y)});
    return t;
}

TEST(ImageCodec, PngRoundTripIsExactAndTakesTheImagesSize) {
    Texture source = gradient(5, 3);
    std::string png;
    ImageResult enc = encodePng(source, png);
    ASSERT_TRUE(enc.ok) << enc.error;
    EXPECT_EQ(detectImageFormat(png), ImageFormat::Png);

    // Starts larger than the image, so a decoder that kept the target's size would be caught.
    Texture decoded(64, 64);
    ImageResult dec = decodeImage(png, decoded);
    ASSERT_TRUE(dec.ok) << dec.error;
    EXPECT_EQ(decoded.width(), 5);
    EXPECT_EQ(decoded.height(), 3);
    EXPECT_EQ(decoded.pixels(), source.pixels());
}

// Many rows, noise beside flat runs: each row is written as its difference from the one above,
// which wraps around below zero, and the image library reads every pixel back as it was.
TEST(ImageCodec, ALargeNoisyPngReadsBackExactly) {
    Texture source(257, 130);
    // A fixed seed gives the same noise on every run. The product wraps at 32 bits, and the top
    // byte is used because the low bits of such a sequence repeat sooner.
    std::uint32_t seed = 12345;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto noise = static_cast<std::uint8_t>(seed >> 24);
            source.setPixel(x, y,
                            x < 100 ? Rgba8{noise, static_cast<std::uint8_t>(255 - noise),
                                            static_cast<std::uint8_t>(x), noise}
                                    : Rgba8{20, 30, 40, 255});
        }
    std::string png;
    ASSERT_TRUE(encodePng(source, png).ok);
    Texture decoded;
    ASSERT_TRUE(decodeImage(png, decoded).ok);
    ASSERT_EQ(decoded.width(), 257);
    ASSERT_EQ(decoded.height(), 130);
    EXPECT_EQ(decoded.pixels(), source.pixels());
}

// A PNG file as libpng writes it, for the kinds the game's own writer never makes.
struct PngKind {
    // The depth is in bits per channel, or per index for a palette, so rows of less than 8 bits
    // pack several pixels into a byte.
    int width, height, colourType, depth;
    bool interlaced;
    std::vector<png_color> palette;
    // May be shorter than the palette; entries past its end are opaque.
    std::vector<png_byte> paletteAlpha;
    // For grey and RGB without alpha: pixels that equal this colour become fully transparent.
    std::optional<png_color_16> transparent;
};

// The rows are raw file rows, already packed for the kind's depth and colour type. There must be
// one for each line of the image.
std::string writeTestPng(const PngKind& kind, const std::vector<std::vector<png_byte>>& rows) {
    std::string out;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // libpng hands over the file piece by piece. The callback is a plain C function pointer and
    // cannot capture, so it finds the output string through the writer's I/O pointer.
    png_set_write_fn(
        writer, &out,
        [](png_structp w, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(w))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    // The header is set first, since palette and transparency are taken in the light of its colour
    // type.
    png_set_IHDR(writer, info, kind.width, kind.height, kind.depth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!kind.palette.empty())
        png_set_PLTE(writer, info, kind.palette.data(), static_cast<int>(kind.palette.size()));
    if (!kind.paletteAlpha.empty())
        png_set_tRNS(writer, info, kind.paletteAlpha.data(),
                     static_cast<int>(kind.paletteAlpha.size()), nullptr);
    if (kind.transparent) png_set_tRNS(writer, info, nullptr, 0, &*kind.transparent);
    // png_set_rows keeps the pointer to this array and does not copy it, so the array must live
    // until png_write_png returns.
    std::vector<png_bytep> pointers;
    for (const auto& row : rows)
        pointers.push_back(const_cast<png_bytep>(row.data()));
    png_set_rows(writer, info, pointers.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return out;
}

// Every kind of PNG reads as 8-bit RGBA: palettes and grey spread to colour, transparent
// entries and colours to alpha, 16 bits cut to their high byte, interlaced rows put in order.
TEST(ImageCodec, EveryKindOfPngReadsAsRgba) {
    struct Case {
        const char* name;
        PngKind kind;
        std::vector<std::vector<png_byte>> rows;
        std::vector<Rgba8> expected;  // row by row
    };
    png_color_16 grey40{};
    grey40.gray = 40;
    png_color_16 rgb123{};
    rgb123.red = 1;
    rgb123.green = 2;
    rgb123.blue = 3;
    // In the 4-bit case 0x12 0x00 holds the indices 1, 2 and 0, then half a byte of padding. In
    // the 1-bit case 0x40 is 01 followed by unused bits: black, then white. In the 16-bit case
    // 0x12FF becomes 0x12, so the low byte is dropped and not rounded up.
    const Case cases[] = {
        {"palette with see-through entries",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {{10, 20, 30}, {40, 50, 60}}, {0}, {}},
         {{0, 1}},
         {{10, 20, 30, 0}, {40, 50, 60, 255}}},
        {"4-bit palette, opaque",
         {3, 1, PNG_COLOR_TYPE_PALETTE, 4, false, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {}, {}},
         {{0x12, 0x00}},
         {{4, 5, 6, 255}, {7, 8, 9, 255}, {1, 2, 3, 255}}},
        {"1-bit grey",
         {2, 1, PNG_COLOR_TYPE_GRAY, 1, false, {}, {}, {}},
         {{0x40}},
         {{0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"grey with a transparent value",
         {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, grey40},
         {{40, 0}},
         {{40, 40, 40, 0}, {0, 0, 0, 255}}},
        {"grey and alpha",
         {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}, {}, {}},
         {{90, 128}},
         {{90, 90, 90, 128}}},
        {"colour with a transparent value",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, rgb123},
         {{1, 2, 3, 1, 2, 4}},
         {{1, 2, 3, 0}, {1, 2, 4, 255}}},
        {"16-bit colour",
         {1, 1, PNG_COLOR_TYPE_RGB, 16, false, {}, {}, {}},
         {{0x12, 0xFF, 0x80, 0x01, 0xFF, 0x00}},
         {{0x12, 0x80, 0xFF, 255}}},
        {"interlaced colour and alpha",
         {3, 3, PNG_COLOR_TYPE_RGB_ALPHA, 8, true, {}, {}, {}},
         {{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
          {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6},
          {7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9}},
         {{1, 1, 1, 1},
          {2, 2, 2, 2},
          {3, 3, 3, 3},
          {4, 4, 4, 4},
          {5, 5, 5, 5},
          {6, 6, 6, 6},
          {7, 7, 7, 7},
          {8, 8, 8, 8},
          {9, 9, 9, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture decoded;
        ImageResult r = decodeImage(writeTestPng(c.kind, c.rows), decoded);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(decoded.width(), c.kind.width);
        ASSERT_EQ(decoded.height(), c.kind.height);
        // The expected pixels are one flat list: with a width of 3, entry 5 is column 2 of row 1.
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i)
            EXPECT_EQ(decoded.pixel(i % c.kind.width, i / c.kind.width), c.expected[i]) << i;
    }
}

// 16x8 pixels of one colour as libjpeg writes them: RGB, grey, or Adobe's inverted CMYK.
std::string writeTestJpeg(J_COLOR_SPACE space, std::vector<JSAMPLE> pixel) {
    // The error handler goes in before the encoder is created, because creating it can already
    // report errors.
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows. The pointer and size are final
    // only after jpeg_finish_compress, and the caller frees the buffer.
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = 16;
    encoder.image_height = 8;
    // One sample for grey, three for RGB, four for CMYK. The count must match the colour space,
    // and both must be set before jpeg_set_defaults, which picks the file's colour space from
    // them.
    encoder.input_components = static_cast<int>(pixel.size());
    encoder.in_color_space = space;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 95, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < 16; ++x)
        row.insert(row.end(), pixel.begin(), pixel.end());
    // jpeg_write_scanlines moves next_scanline forward, which ends the loop after 8 lines. The
    // same row serves for all of them.
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&encoder, &line, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Copied out before the buffer is freed; destroying the encoder does not release it.
    std::string out(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return out;
}

TEST(ImageCodec, DecodesJpegOfEveryColourSpace) {
    struct Case {
        const char* name;
        J_COLOR_SPACE space;
        std::vector<JSAMPLE> pixel;
        Rgba8 expected;
    };
    // The CMYK samples are inverted, so each colour is scaled by the black sample: 200 * 128 / 255
    // is about 100, 40 gives 20 and 90 gives 45.
    const Case cases[] = {
        {"colour", JCS_RGB, {200, 40, 90}, {200, 40, 90, 255}},
        {"grey", JCS_GRAYSCALE, {120}, {120, 120, 120, 255}},
        {"CMYK", JCS_CMYK, {200, 40, 90, 128}, {100, 20, 45, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = writeTestJpeg(c.space, c.pixel);
        EXPECT_EQ(detectImageFormat(bytes), ImageFormat::Jpeg);
        Texture t;
        ImageResult r = decodeImage(bytes, t);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(t.width(), 16);
        ASSERT_EQ(t.height(), 8);
        Rgba8 p = t.pixel(7, 3);
        // JPEG loses a little even at quality 95, so the colours may be off by up to 4. Alpha is
        // not in the file and must be exactly opaque.
        EXPECT_NEAR(p.r, c.expected.r, 4);
        EXPECT_NEAR(p.g, c.expected.g, 4);
        EXPECT_NEAR(p.b, c.expected.b, 4);
        EXPECT_EQ(p.a, 255);
    }
}

TEST(ImageCodec, BadInputIsAnErrorAndLeavesTheTexture) {
    std::string png;
    ASSERT_TRUE(encodePng(gradient(4, 4), png).ok);
    std::string jpeg = writeTestJpeg(JCS_RGB, {1, 2, 3});
    // A header claiming 100000 pixels a side, with its checksum.
    std::string huge = writeTestPng({1, 1, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, {}}, {{0}});
    // Width starts at byte 16 and height at byte 20, most significant byte first. 100000 is
    // 0x000186A0, and the leading byte is already zero.
    for (int side : {16, 20}) {
        huge[side + 1] = 1;
        huge[side + 2] = static_cast<char>(0x86);
        huge[side + 3] = static_cast<char>(0xA0);
    }
    // The checksum covers the 4-byte chunk type at offset 12 and the 13 header bytes after it, 17
    // in all, and is stored at byte 29. With a stale one the file would fail for its checksum and
    // not for its size.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    // The inputs fail at different stages: no bytes, no known format, a signature with nothing
    // behind it, files cut in half, a JPEG start followed by text, and a size too large to accept.
    const std::string inputs[] = {"",
                                  "not an image",
                                  png.substr(0, 8),
                                  png.substr(0, png.size() / 2),
                                  "\xFF\xD8\xFF garbage",
                                  jpeg.substr(0, jpeg.size() / 2),
                                  huge};
    for (const auto& bytes : inputs) {
        // Filled with a known colour, so a decoder that resized or wrote to the target before
        // failing would show.
        Texture t(2, 2);
        t.fill({9, 9, 9, 9});
        ImageResult r = decodeImage(bytes, t);
        EXPECT_FALSE(r.ok) << bytes.size();
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.pixel(1, 1), (Rgba8{9, 9, 9, 9}));
    }
    std::string out = "untouched";
    // An empty texture has nothing to encode, and the output string must stay as it was.
    EXPECT_FALSE(encodePng(Texture(), out).ok);
    EXPECT_EQ(out, "untouched");
}

// Bytes kept for later read as the image decoded at once, whichever reader comes first.
TEST(ImageCodec, BytesDecodedOnFirstReadMatchADecodeAtOnce) {
    Texture source = gradient(5, 3);
    std::string png;
    ASSERT_TRUE(encodePng(source, png).ok);
    engine::LogCapture log;

    // Each texture below is first read through a different method, since any of them may be the
    // one that sets off the decoding.
    Texture bySize;
    bySize.assignEncoded(png, "Icons/gradient");
    EXPECT_EQ(bySize.width(), 5);
    EXPECT_EQ(bySize.pixels(), source.pixels());

    Texture byPixel;
    byPixel.assignEncoded(png, "Icons/gradient");
    EXPECT_EQ(byPixel.pixel(4, 2), source.pixel(4, 2));

    // A renderer that uploaded the texture before sees a new revision once it is decoded.
    Texture byRevision(2, 2);
    std::uint64_t before = byRevision.revision();
    byRevision.assignEncoded(png, "Icons/gradient");
    // Reading the revision must itself decode the bytes; otherwise a renderer comparing revisions
    // would keep the old upload.
    EXPECT_GT(byRevision.revision(), before);
    EXPECT_EQ(byRevision.height(), 3);

    // New pixels drop the kept bytes: nothing is decoded over them later.
    Texture replaced;
    replaced.assignEncoded("not an image", "Icons/broken");
    replaced.reset(2, 2);
    EXPECT_EQ(replaced.width(), 2);
    // Had the bytes survived the reset, reading the width would have tried to decode them and
    // logged a warning.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

TEST(ImageCodec, BytesThatDoNotDecodeWarnOnceAndReadAsEmpty) {
    engine::LogCapture log;
    // Starts with pixels of its own, which must not show through when the new bytes fail.
    Texture broken(4, 4);
    broken.assignEncoded("\x89PNG\r\n\x1A\n cut short", "GUI/Logo/broken");
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(broken.pixel(0, 0), Rgba8{});
    // Two reads came before this, so a count of 1 shows that the failed decode is not tried again.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.containsPart("Image GUI/Logo/broken does not decode"));
}

// A failed open returns false and leaves the checked pointer null. The system libraries must be
// present for this test to pass.
TEST(ImageLibraries, AMissingLibraryLeavesNothingBoundAndTheSystemOnesBindAll) {
    PngLibrary noPng;
    EXPECT_FALSE(PngLibrary::open("libvantaro-no-such-png.so.0", noPng));
    EXPECT_EQ(noPng.readImage, nullptr);
    JpegLibrary noJpeg;
    EXPECT_FALSE(JpegLibrary::open("libvantaro-no-such-jpeg.so.0", noJpeg));
    EXPECT_EQ(noJpeg.readScanlines, nullptr);
    ASSERT_NE(PngLibrary::get(), nullptr);
    EXPECT_NE(PngLibrary::get()->readImage, nullptr);
    ASSERT_NE(JpegLibrary::get(), nullptr);
    EXPECT_NE(JpegLibrary::get()->readScanlines, nullptr);
}

TEST(Texture, SizeAndPixelAccess) {
    // A negative side counts as zero, which makes the whole texture empty.
    Texture t(-3, 4);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.width(), 0);
    t.reset(2, 1);
    t.setPixel(1, 0, {1, 2, 3, 4});
    t.setPixel(5, 5, {7, 7, 7, 7});  // outside: ignored
    EXPECT_EQ(t.pixel(1, 0), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(t.pixel(-1, 0), Rgba8{});
    // The byte count must be width * height * 4: 2x2 needs 16, so 3 are refused, while 1x1 takes
    // exactly 4.
    EXPECT_FALSE(t.assign(2, 2, std::vector<std::uint8_t>(3)));
    EXPECT_TRUE(t.assign(1, 1, {5, 6, 7, 8}));
    EXPECT_EQ(t.pixel(0, 0), (Rgba8{5, 6, 7, 8}));
}

}  // namespace
}  // namespace engine
