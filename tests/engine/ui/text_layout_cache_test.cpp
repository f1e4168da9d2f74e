/*
 * Checks that laying out the same text twice does no new measuring, and that a change to the text,
 * its style, the settings or the metrics never brings back an old layout. The fixture installs
 * metrics that count their width queries, so a cache hit shows as a count of zero, while
 * correctness is shown by comparing with a layout made after the cache is cleared. Cache and
 * metrics pointer are global, so both are reset around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/text_metrics.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout_cache.h"

using namespace engine::ui;

namespace {

// Each code point `step` times the font size wide; counts the measurements asked for.
class CountingMetrics : public engine::render::TextMetrics {
  public:
    explicit CountingMetrics(float step) : step_(step) {}
    float advance(const engine::render::FontStyle& style, std::string_view utf8) const override {
        // Only width queries are counted; line height and ascent leave the count alone, so a zero
        // speaks for advance() calls alone.
        ++measured;
        int points = 0;
        // UTF-8 continuation bytes have the top bits 10 and are skipped. For C3 A9 the first byte
        // counts and the second does not, giving one point.
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++points;
        return static_cast<float>(points) * style.pixelSize * step_;
    }
    float lineHeight(const engine::render::FontStyle& style) const override {
        return style.pixelSize;
    }
    float ascent(const engine::render::FontStyle& style) const override {
        return style.pixelSize * 0.75f;
    }
    // Mutable because advance() is const; the tests set it back to 0 just before the call they
    // want to watch.
    mutable int measured = 0;

  private:
    float step_;
};

class TextLayoutCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TextLayoutCache::clear();
        engine::render::setTextMetrics(&metrics);
    }
    void TearDown() override {
        // The pointer must be dropped here, since the metrics object it refers to is a member and
        // dies with the fixture.
        engine::render::setTextMetrics(nullptr);
        TextLayoutCache::clear();
    }
    static std::vector<TextSpan> spans(const std::string& markup, float size = 20) {
        engine::render::FontStyle base;
        base.pixelSize = size;
        return parseRichText(markup, base, engine::Color::white());
    }
    // The layout measured afresh, with nothing cached.
    static TextLayout fresh(const std::vector<TextSpan>& in, const TextLayoutSettings& settings) {
        // This empties the whole cache, so a result to compare against must be taken before the
        // call.
        TextLayoutCache::clear();
        return layoutText(in, settings);
    }
    CountingMetrics metrics{0.5f};
};

// Compares floats exactly, since the same input and arithmetic should give identical values. The
// run counts are asserted first because the loop indexes both lists.
void expectSameLayout(const TextLayout& a, const TextLayout& b, const std::string& what) {
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
    EXPECT_EQ(a.lineCount, b.lineCount) << what;
    ASSERT_EQ(a.runs.size(), b.runs.size()) << what;
    for (size_t i = 0; i < a.runs.size(); ++i) {
        EXPECT_EQ(a.runs[i].text, b.runs[i].text) << what;
        EXPECT_EQ(a.runs[i].x, b.runs[i].x) << what;
        EXPECT_EQ(a.runs[i].baseline, b.runs[i].baseline) << what;
        EXPECT_EQ(a.runs[i].style, b.runs[i].style) << what;
        EXPECT_EQ(a.runs[i].color, b.runs[i].color) << what;
        EXPECT_EQ(a.runs[i].underline, b.runs[i].underline) << what;
    }
}

}  // namespace

TEST_F(TextLayoutCacheTest, UnchangedTextIsMeasuredOnce) {
    TextLayoutSettings settings;
    settings.maxWidth = 120;
    auto in = spans("Followers <b>12,345</b> and a text that wraps");
    TextLayout first = layoutText(in, settings);
    // Proves that the first layout was measured at all; otherwise the zero below would mean
    // nothing.
    ASSERT_GT(metrics.measured, 0);
    metrics.measured = 0;
    TextLayout again = layoutText(in, settings);
    EXPECT_EQ(metrics.measured, 0);
    expectSameLayout(again, first, "again");
}

TEST_F(TextLayoutCacheTest, AnyChangeThatMovesTheTextIsLaidOutAgain) {
    TextLayoutSettings base;
    base.maxWidth = 120;
    base.boxHeight = 60;
    base.vertical = VerticalAlign::Middle;
    const std::string text = "one two three four five";
    struct Case {
        const char* what;
        std::function<void(std::vector<TextSpan>&, TextLayoutSettings&)> change;
    };
    // Each case changes one input. The counting metrics ignore bold and italic, so those, like
    // colour and underline, differ only in what the runs carry. At 80 wide 8 letters fit instead
    // of 12, which moves the line breaks.
    const Case cases[] = {
        {"text", [](auto& s, auto&) { s[0].text = "one two three four fiv"; }},
        {"size", [](auto& s, auto&) { s[0].style.pixelSize = 22; }},
        {"bold", [](auto& s, auto&) { s[0].style.bold = true; }},
        {"italic", [](auto& s, auto&) { s[0].style.italic = true; }},
        {"colour", [](auto& s, auto&) { s[0].color = engine::Color::red(); }},
        {"underline", [](auto& s, auto&) { s[0].underline = true; }},
        {"wrap width", [](auto&, auto& o) { o.maxWidth = 80; }},
        {"no wrap", [](auto&, auto& o) { o.maxWidth = 0; }},
        {"horizontal", [](auto&, auto& o) { o.horizontal = HorizontalAlign::Right; }},
        {"vertical", [](auto&, auto& o) { o.vertical = VerticalAlign::Bottom; }},
        {"box height", [](auto&, auto& o) { o.boxHeight = 90; }},
        {"line spacing", [](auto&, auto& o) { o.lineSpacing = 1.5f; }},
        {"second span", [](auto& s, auto&) { s.push_back(s[0]); }},
    };
    for (const Case& c : cases) {
        auto in = spans(text);
        TextLayoutSettings settings = base;
        layoutText(in, settings);  // the unchanged text is cached
        c.change(in, settings);
        // If the cache overlooked the changed input, this would return the layout stored just
        // above and differ from the fresh one.
        TextLayout cached = layoutText(in, settings);
        expectSameLayout(cached, fresh(in, settings), c.what);
    }
}

TEST_F(TextLayoutCacheTest, OtherMetricsMakeEveryLayoutStale) {
    auto in = spans("abcd");
    // Four letters at size 20 are 4 * 20 * 0.5 = 40 wide, and 80 with a step of 1. The text never
    // changes, so only the new metrics can make the stored width stale.
    EXPECT_FLOAT_EQ(layoutText(in, {}).width, 40);
    CountingMetrics wider(1.f);
    engine::render::setTextMetrics(&wider);
    EXPECT_FLOAT_EQ(layoutText(in, {}).width, 80);
    // Put back before the local metrics object goes out of scope.
    engine::render::setTextMetrics(&metrics);
    EXPECT_FLOAT_EQ(layoutText(in, {}).width, 40);
}

TEST_F(TextLayoutCacheTest, StaysBoundedAndKeepsWhatIsInUse) {
    auto kept = spans("kept label");
    for (size_t i = 0; i < TextLayoutCache::kCapacity * 3; ++i) {
        layoutText(spans("label " + std::to_string(i)), {});
        // The kept label is used again after every 100 new ones, so dropping the least recently
        // used layouts spares it although three times the capacity passes through.
        if (i % 100 == 0) layoutText(kept, {});
        EXPECT_LE(TextLayoutCache::size(), TextLayoutCache::kCapacity);
    }
    metrics.measured = 0;
    layoutText(kept, {});
    EXPECT_EQ(metrics.measured, 0);
}

TEST_F(TextLayoutCacheTest, CanvasLayerResetForgetsLayouts) {
    layoutText(spans("x"), {});
    ASSERT_GT(TextLayoutCache::size(), 0u);
    resetCanvasLayer();
    EXPECT_EQ(TextLayoutCache::size(), 0u);
}

TEST_F(TextLayoutCacheTest, LabelFollowsItsNewTextAndSettings) {
    Text label;
    label.fontSize = 20;
    label.setText("abcd");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 40);
    label.setText("abcdef");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 60);
    label.fontSize = 10;
    EXPECT_FLOAT_EQ(label.preferredWidth(), 30);
    // The fields are set directly, with no setter to announce the change. At size 10 each word is
    // 8 * 5 = 40 wide, so best fit needs two lines where the ellipsis keeps one.
    label.fit = TextFit::BestFit;
    label.minFontSize = 5;
    label.setText("abcdefgh abcdefgh");
    float tall = label.preferredHeight(40);
    label.fit = TextFit::Ellipsis;
    EXPECT_LT(label.preferredHeight(40), tall);
}
