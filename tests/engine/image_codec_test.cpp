#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "engine/render/image_library.h"

namespace engine {
namespace {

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

TEST(ImageCodec, DecodesJpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
    auto file = std::filesystem::temp_directory_path() /
                ("vantaro-codec-" + std::to_string(::getpid()) + ".jpg");
    ASSERT_EQ(IMG_SaveJPG(s, file.c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    auto bytes = readFile(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(detectImageFormat(*bytes), ImageFormat::Jpeg);

    Texture t;
    ImageResult r = decodeImage(*bytes, t);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(t.width(), 16);
    ASSERT_EQ(t.height(), 8);
    Rgba8 p = t.pixel(7, 3);
    EXPECT_NEAR(p.r, 200, 8);
    EXPECT_NEAR(p.g, 40, 8);
    EXPECT_NEAR(p.b, 90, 8);
    EXPECT_EQ(p.a, 255);
}

TEST(ImageCodec, BadInputIsAnErrorAndLeavesTheTexture) {
    std::string png;
    ASSERT_TRUE(encodePng(gradient(4, 4), png).ok);
    const std::string inputs[] = {"", "not an image", png.substr(0, 8),
                                  png.substr(0, png.size() / 2), "\xFF\xD8\xFF garbage"};
    for (const auto& bytes : inputs) {
        Texture t(2, 2);
        t.fill({9, 9, 9, 9});
        ImageResult r = decodeImage(bytes, t);
        EXPECT_FALSE(r.ok) << bytes.size();
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.pixel(1, 1), (Rgba8{9, 9, 9, 9}));
    }
    std::string out = "untouched";
    EXPECT_FALSE(encodePng(Texture(), out).ok);
    EXPECT_EQ(out, "untouched");
}

// Bytes kept for later read as the image decoded at once, whichever reader comes first.
TEST(ImageCodec, BytesDecodedOnFirstReadMatchADecodeAtOnce) {
    Texture source = gradient(5, 3);
    std::string png;
    ASSERT_TRUE(encodePng(source, png).ok);
    engine::LogCapture log;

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
    EXPECT_GT(byRevision.revision(), before);
    EXPECT_EQ(byRevision.height(), 3);

    // New pixels drop the kept bytes: nothing is decoded over them later.
    Texture replaced;
    replaced.assignEncoded("not an image", "Icons/broken");
    replaced.reset(2, 2);
    EXPECT_EQ(replaced.width(), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

TEST(ImageCodec, BytesThatDoNotDecodeWarnOnceAndReadAsEmpty) {
    engine::LogCapture log;
    Texture broken(4, 4);
    broken.assignEncoded("\x89PNG\r\n\x1A\n cut short", "GUI/Logo/broken");
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(broken.pixel(0, 0), Rgba8{});
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.containsPart("Image GUI/Logo/broken does not decode"));
}

TEST(ImageLibrary, AMissingLibraryLeavesNothingBoundAndTheSystemOneBindsAll) {
    engine::ImageLibrary missing;
    EXPECT_FALSE(engine::ImageLibrary::open("libvantaro-no-such-image.so.0", missing));
    EXPECT_EQ(missing.loadTypedRw, nullptr);
    EXPECT_EQ(missing.savePngRw, nullptr);
    const engine::ImageLibrary* codecs = engine::ImageLibrary::get();
    ASSERT_NE(codecs, nullptr);
    EXPECT_NE(codecs->loadTypedRw, nullptr);
    EXPECT_NE(codecs->savePngRw, nullptr);
}

TEST(Texture, SizeAndPixelAccess) {
    Texture t(-3, 4);
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.width(), 0);
    t.reset(2, 1);
    t.setPixel(1, 0, {1, 2, 3, 4});
    t.setPixel(5, 5, {7, 7, 7, 7});  // outside: ignored
    EXPECT_EQ(t.pixel(1, 0), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(t.pixel(-1, 0), Rgba8{});
    EXPECT_FALSE(t.assign(2, 2, std::vector<std::uint8_t>(3)));
    EXPECT_TRUE(t.assign(1, 1, {5, 6, 7, 8}));
    EXPECT_EQ(t.pixel(0, 0), (Rgba8{5, 6, 7, 8}));
}

}  // namespace
}  // namespace engine
