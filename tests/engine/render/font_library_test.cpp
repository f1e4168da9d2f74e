/*
 * Checks the glyph cache and the text measuring of FontLibrary against the system's real fonts,
 * and what is left of them when the main font, the fallback font or the font library itself is
 * missing. A Glyph gives a box on an atlas page along with its pen offsets and advance, and the
 * tests read the page's pixels through that box to judge the drawing. A page of -1 marks a glyph
 * that draws nothing, be it a space or a letter without a font. Where warnings are checked, the
 * LogCapture is made before the library so that it also hears those of the constructor.
 */
#include "engine/render/font_library.h"

#include <gtest/gtest.h>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/font_face.h"
#include "engine/render/text_metrics.h"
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
    // The same address means the second request was answered from the cache and not drawn again.
    const Glyph& again = fonts.glyph(style, U'A');
    EXPECT_EQ(&a, &again);
    ASSERT_EQ(a.page, 0);
    EXPECT_GT(a.width, 10);
    EXPECT_GT(a.top, 10);
    // Coverage sits in the alpha of a white page.
    const engine::Texture& page = *fonts.pages()[0];
    // Counts the pixels that are more than half covered and still have full red, so coverage
    // written into the colour instead of the alpha would not count.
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
    // One page was within the limit of 1 and stayed; a limit of 0 drops it. The box in a and the
    // page reference belong to the dropped atlas and are not used from here on.
    fonts.trimAtlas(0);
    EXPECT_TRUE(fonts.pages().empty());
    EXPECT_EQ(fonts.glyph(style, U'A').page, 0);

    struct Case {
        float size;
        int drawn;
    };
    // -3 and 0.2 are raised to 1, 16.4 becomes 16 and 1e9 stops at kMaxPixelSize. NaN needs a case
    // of its own, since each ordered comparison with it is false and a plain clamp would let it
    // through; it gives 16.
    const Case sizes[] = {{-3, 1},
                          {0.2f, 1},
                          {16.4f, 16},
                          {1e9f, FontLibrary::kMaxPixelSize},
                          {std::numeric_limits<float>::quiet_NaN(), 16}};
    for (const Case& c : sizes)
        EXPECT_EQ(FontLibrary::pixelSizeOf(FontStyle{c.size}), c.drawn) << c.size;
}

// Glyphs as the game has always drawn them: boxes, pen steps and total coverage measured on the
// system's DejaVu Sans and Droid Sans Fallback. A letter above the ascent is drawn from the
// ascent down, a bold the file lacks is smeared by a tenth of the size, the italic slants by
// 12 degrees, and a soft hyphen takes room but draws nothing.
TEST(FontLibrary, GlyphsKeepTheirBoxesStepsAndCoverage) {
    struct Case {
        const char* name;
        FontStyle style;
        char32_t point;
        // top counts up from the baseline and the box hangs down from there: the g with top 11 and
        // height 15 reaches 4 pixels below the baseline. A negative left, as for the j, starts the
        // box before the pen.
        int left, top, width, height, advance;
        long coverage;  // 0: nothing drawn
    };
    const Case cases[] = {
        {"A", FontStyle{14, false, false}, U'A', 0, 10, 10, 10, 10, 7448},
        {"A grave above the ascent", FontStyle{14, false, false}, 0xC0, 0, 13, 10, 14, 10, 8041},
        {"g from the bold file", FontStyle{20, true, false}, U'g', 0, 11, 13, 15, 14, 28601},
        {"Chinese smeared bold", FontStyle{16, true, false}, U'中', 1, 13, 15, 15, 17, 23581},
        {"l slanted", FontStyle{12, false, true}, U'l', 1, 10, 4, 10, 3, 2753},
        {"j left of the pen", FontStyle{9, false, false}, U'j', -1, 7, 3, 9, 3, 1809},
        {"soft hyphen", FontStyle{14, false, false}, 0xAD, 0, 0, 0, 0, 5, 0},
    };
    FontLibrary fonts;
    // The Chinese row needs the fallback font, so here a missing one fails the test instead of
    // skipping it.
    ASSERT_TRUE(fonts.available() && fonts.hasFallback());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Glyph& glyph = fonts.glyph(c.style, c.point);
        EXPECT_EQ(glyph.advance, c.advance);
        // The advance is compared before this, so the soft hyphen's step of 5 is still checked
        // although it has no box to look at.
        if (c.coverage == 0) {
            EXPECT_EQ(glyph.page, -1);
            continue;
        }
        ASSERT_GE(glyph.page, 0);
        EXPECT_EQ(glyph.left, c.left);
        EXPECT_EQ(glyph.top, c.top);
        EXPECT_EQ(glyph.width, c.width);
        EXPECT_EQ(glyph.height, c.height);
        const engine::Texture& page = *fonts.pages()[glyph.page];
        // The sum catches a change in the drawing that leaves the box as it was. For the A it is
        // 7448 over 10 by 10 pixels, about 74 of 255 for each. Pixels that merely trade places
        // would not show.
        long coverage = 0;
        for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
            for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
                coverage += page.pixel(x, y).a;
        EXPECT_EQ(coverage, c.coverage);
    }
    FontStyle twenty{20};
    // Negative kerning moves the second letter closer: at size 20 the a is set 3 pixels nearer to
    // the T.
    EXPECT_EQ(fonts.kerning(twenty, U'A', U'V'), -1);
    EXPECT_EQ(fonts.kerning(twenty, U'T', U'a'), -3);
    EXPECT_FLOAT_EQ(fonts.ascent(twenty), 19);
    EXPECT_FLOAT_EQ(fonts.lineHeight(twenty), 24);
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
    // Being exactly the sum of the two advances, the measure holds no kerning between letters of
    // different faces.
    EXPECT_EQ(mixed, static_cast<float>(fonts.glyph(style, U'A').advance +
                                        fonts.glyph(style, U'中').advance));
}

TEST(FontLibrary, AMissingFallbackWarnsOnceAndDrawsTheMainFontsBox) {
    engine::LogCapture log;
    // Just the fallback folders are wrong, so the main font loads and the warning can come from
    // the fallback alone.
    FontLibrary fonts(FontLibrary::defaultFontFolders(), {"/nonexistent/fonts"});
    ASSERT_TRUE(fonts.available());
    EXPECT_FALSE(fonts.hasFallback());
    FontStyle style{24};
    EXPECT_FALSE(fonts.drawnFromFallback(style, U'中'));
    EXPECT_GT(fonts.advance(style, "中文"), 0);
    fonts.glyph(style, U'中');
    // Another letter at another size must not warn again: the warning is given once for the
    // library, not for each letter or size.
    fonts.glyph(FontStyle{30}, U'文');
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Fallback font DroidSansFallbackFull.ttf not found: letters the main "
                             "font lacks show as boxes"));
}

TEST(FontLibrary, WithoutItsLibraryTextIsNotDrawnAndLayoutKeepsTheEstimate) {
    engine::LogCapture log;
    // The third argument opens the font library; returning null plays a library that cannot be
    // opened, while the font files themselves are found.
    FontLibrary fonts(FontLibrary::defaultFontFolders(), FontLibrary::defaultFallbackFolders(),
                      [] { return static_cast<FT_Library>(nullptr); });
    ASSERT_TRUE(fonts.available()) << "the library is only opened for the first face";
    // The metrics now point at a local object and must be set back before it goes out of scope.
    // The checks from here on are EXPECT and not ASSERT, because a failed ASSERT would return
    // before the reset at the end.
    setTextMetrics(&fonts);
    // The estimate gives 40 for four letters at size 20, that is 10 a letter.
    FontStyle style{20};
    // The first measure already answers as the estimate does, and so does every one after it.
    EXPECT_EQ(textMetrics().advance(style, "abcd"), 40);
    // It was true before the first measure, which tried to open the library; the failure is kept,
    // and the single warning below shows that it is reported once.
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

}  // namespace
