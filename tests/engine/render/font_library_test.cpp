#include "engine/render/font_library.h"

#include <gtest/gtest.h>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/text_metrics.h"
#include "engine/render/ttf_library.h"
#include "engine/render/utf8.h"

namespace {

using namespace engine::render;

TEST(FontLibrary, MissingFontsWarnAndMeasureNothing) {
    engine::LogCapture log;
    FontLibrary fonts({"/nonexistent/fonts"});
    EXPECT_FALSE(fonts.available());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Font DejaVuSans.ttf not found: text is not drawn"));
    EXPECT_EQ(fonts.advance(FontStyle{}, "text"), 0);
    EXPECT_EQ(fonts.glyph(FontStyle{}, U'A').page, -1);
}

TEST(FontLibrary, GlyphsShareAnAtlasAndOddSizesAreClamped) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    FontStyle style{24};
    const Glyph& a = fonts.glyph(style, U'A');
    const Glyph& again = fonts.glyph(style, U'A');
    EXPECT_EQ(&a, &again);
    ASSERT_EQ(a.page, 0);
    EXPECT_GT(a.width, 10);
    EXPECT_GT(a.top, 10);
    // Coverage sits in the alpha of a white page.
    const engine::Texture& page = *fonts.pages()[0];
    int covered = 0;
    for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x)
            covered += page.pixel(x, y).a > 128 && page.pixel(x, y).r == 255;
    EXPECT_GT(covered, 20);
    EXPECT_EQ(fonts.glyph(style, U' ').page, -1) << "a space draws nothing";
    EXPECT_GT(fonts.glyph(style, U' ').advance, 0);
    EXPECT_EQ(fonts.advance(style, "\n\t"), 0) << "controls take no room";

    // A full atlas starts again; glyphs are made anew when asked for.
    fonts.trimAtlas(1);
    EXPECT_EQ(fonts.pages().size(), 1u);
    fonts.trimAtlas(0);
    EXPECT_TRUE(fonts.pages().empty());
    EXPECT_EQ(fonts.glyph(style, U'A').page, 0);

    struct Case {
        float size;
        int drawn;
    };
    const Case sizes[] = {{-3, 1},
                          {0.2f, 1},
                          {16.4f, 16},
                          {1e9f, FontLibrary::kMaxPixelSize},
                          {std::numeric_limits<float>::quiet_NaN(), 16}};
    for (const Case& c : sizes)
        EXPECT_EQ(FontLibrary::pixelSizeOf(FontStyle{c.size}), c.drawn) << c.size;
}

TEST(FontLibrary, ChineseAndJapaneseComeFromTheFallbackFace) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    if (!fonts.hasFallback()) GTEST_SKIP() << "fonts-droid-fallback is not installed";
    FontStyle style{24};
    for (char32_t point : decodeUtf8("中文日本語かな")) {
        EXPECT_TRUE(fonts.drawnFromFallback(style, point)) << static_cast<int>(point);
        const Glyph& glyph = fonts.glyph(style, point);
        EXPECT_GE(glyph.page, 0);
        EXPECT_GT(glyph.width, 5);
        EXPECT_GT(glyph.top, 5) << "stands on the main font's baseline";
        EXPECT_GT(glyph.advance, 10);
    }
    EXPECT_FALSE(fonts.drawnFromFallback(style, U'A'));
    // Mixed text measures both faces, the same as glyph by glyph.
    float mixed = fonts.advance(style, "A中");
    EXPECT_EQ(mixed, static_cast<float>(fonts.glyph(style, U'A').advance +
                                        fonts.glyph(style, U'中').advance));
}

TEST(FontLibrary, AMissingFallbackWarnsOnceAndDrawsTheMainFontsBox) {
    engine::LogCapture log;
    FontLibrary fonts(FontLibrary::defaultFontFolders(), {"/nonexistent/fonts"});
    ASSERT_TRUE(fonts.available());
    EXPECT_FALSE(fonts.hasFallback());
    FontStyle style{24};
    EXPECT_FALSE(fonts.drawnFromFallback(style, U'中'));
    EXPECT_GT(fonts.advance(style, "中文"), 0);
    fonts.glyph(style, U'中');
    fonts.glyph(FontStyle{30}, U'文');
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Fallback font DroidSansFallbackFull.ttf not found: letters the main "
                             "font lacks show as boxes"));
}

TEST(FontLibrary, WithoutItsLibraryTextIsNotDrawnAndLayoutKeepsTheEstimate) {
    engine::LogCapture log;
    FontLibrary fonts(FontLibrary::defaultFontFolders(), FontLibrary::defaultFallbackFolders(),
                      [] { return static_cast<const TtfLibrary*>(nullptr); });
    ASSERT_TRUE(fonts.available()) << "the library is only opened for the first face";
    setTextMetrics(&fonts);
    FontStyle style{20};
    // The first measure already answers as the estimate does, and so does every one after it.
    EXPECT_EQ(textMetrics().advance(style, "abcd"), 40);
    EXPECT_FALSE(fonts.available());
    EXPECT_EQ(textMetrics().advance(style, "abcd"), 40);
    EXPECT_FLOAT_EQ(fonts.lineHeight(style), 24);
    EXPECT_EQ(fonts.glyph(style, U'A').page, -1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "The font library cannot start: it cannot be opened; text is not "
                             "drawn"));
    setTextMetrics(nullptr);
}

TEST(TtfLibrary, AMissingLibraryLeavesNothingBoundAndTheSystemOneBindsAll) {
    TtfLibrary missing;
    EXPECT_FALSE(TtfLibrary::open("libvantaro-no-such-ttf.so.0", missing));
    EXPECT_EQ(missing.init, nullptr);
    EXPECT_EQ(missing.renderGlyph, nullptr);
    const TtfLibrary* ttf = TtfLibrary::get();
    ASSERT_NE(ttf, nullptr);
    EXPECT_NE(ttf->openFont, nullptr);
    EXPECT_NE(ttf->renderGlyph, nullptr);
}

}  // namespace
