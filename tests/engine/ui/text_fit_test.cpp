/*
 * Checks how a caption is shrunk, cut, clipped or wrapped when it is too big for its box, by
 * reading the text runs that reach the draw list and the heights reported to layout. The drawing
 * tests build a button on a canvas, set the caption's fit, collect the canvases and measure the
 * runs with the global text metrics. Expected widths rest on a letter being half the font size
 * wide, expected heights on a line being 1.2 times the size. Table cases share one runtime, so
 * each destroys its canvas and runs a frame before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_metrics.h"
#include "engine/render/utf8.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine::ui;
using engine::render::DrawList;
using engine::render::TextRun;

namespace {

const std::string kEllipsis = "\xE2\x80\xA6";
constexpr Rect kButton{100, 200, 300, 40};

// Keeps the draw order, so front() and back() of the result can stand for the start and the end of
// the caption.
std::vector<TextRun> runsOf(const DrawList& list) {
    std::vector<TextRun> out;
    for (const auto& command : list.commands)
        if (const auto* run = std::get_if<TextRun>(&command)) out.push_back(*run);
    return out;
}

std::string joined(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& run : runs)
        out += run.text;
    return out;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size check must come first: with a text shorter than the ending the subtraction would
    // wrap round and compare would throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

float rightOf(const TextRun& run) {
    return run.x + engine::render::textMetrics().advance(run.style, run.text);
}

}  // namespace

class TextFitTest : public UiTest {
  protected:
    // A button at kButton whose caption fills it.
    Text& button(const std::string& caption) {
        // Each call makes another root canvas; root_ follows the newest one so that the test can
        // destroy it.
        auto& root = canvas();
        root_ = &root;
        auto& object = child(root, "Button", kButton);
        object.addComponent<Image>();
        object.addComponent<Button>();
        auto* text =
            child(object, "Caption", {0, 0, kButton.width, kButton.height}).addComponent<Text>();
        text->setText(caption);
        return *text;
    }
    std::vector<TextRun> drawn() {
        DrawList list;
        // No canvas is passed in, so one left over from an earlier case could add its runs to the
        // result.
        collectCanvases(list, 1920, 1080);
        return runsOf(list);
    }
    engine::GameObject* root_ = nullptr;
};

TEST_F(TextFitTest, ALongCaptionShrinksOrEndsInAnEllipsisAndNeverRunsPastItsButton) {
    const std::string longCaption = "Sign the new striker before the window closes";  // 46 letters
    struct Case {
        const char* name;
        TextFit fit;
        bool wrap;
        std::string caption;
        float minFontSize;
        float drawnSize;  // every run's size
        bool ellipsis;
        bool staysInside;  // no run reaches past the button's left or right edge
    };
    // At size 32 a letter is 16 wide and 18 fit in 300. At 14 it is 7 wide and 42 fit, still too
    // few for the long caption, so best fit has to cut there. Over two lines the height decides: 2
    // * 16 * 1.2 = 38.4 fits in 40, while size 17 would need 40.8. The accented caption is split
    // into several literals because a hex escape swallows the hex digits after it, such as the "a"
    // of "and".
    const Case cases[] = {
        // 24 letters at half the size each: 25 is the largest size within 300 wide.
        {"best fit shrinks to fit", TextFit::BestFit, false, "Open the transfer market", 14, 25,
         false, true},
        {"best fit keeps a caption that fits", TextFit::BestFit, false, "Transfers", 14, 32, false,
         true},
        {"best fit cuts at its smallest size", TextFit::BestFit, false, longCaption, 14, 14, true,
         true},
        {"best fit over two lines", TextFit::BestFit, true, longCaption, 10, 16, false, true},
        {"ellipsis keeps the size", TextFit::Ellipsis, true, longCaption, 14, 32, true, true},
        {"ellipsis cuts at a letter, not inside it", TextFit::Ellipsis, false,
         "\xC3\x91"
         "and\xC3\xBA"
         " campe\xC3\xB3"
         "n de la liga espa\xC3\xB1"
         "ola",
         14, 32, true, true},
        {"ellipsis drops the lines after the first", TextFit::Ellipsis, false, "Squad\nTraining",
         14, 32, true, true},
        {"clip draws it whole", TextFit::Clip, false, longCaption, 14, 32, false, false},
        {"wrap runs below the button", TextFit::Wrap, true, longCaption, 14, 32, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text& caption = button(c.caption);
        caption.fit = c.fit;
        caption.wrap = c.wrap;
        caption.minFontSize = c.minFontSize;
        std::vector<TextRun> runs = drawn();
        ASSERT_FALSE(runs.empty());
        std::string shown = joined(runs);
        EXPECT_EQ(endsWith(shown, kEllipsis), c.ellipsis) << shown;
        // A cut between the two bytes of an accented letter would leave a broken sequence, which
        // shows up as the replacement character.
        for (char32_t point : engine::render::decodeUtf8(shown))
            EXPECT_NE(point, U'\uFFFD') << shown;
        for (const TextRun& run : runs) {
            EXPECT_FLOAT_EQ(run.style.pixelSize, c.drawnSize);
            bool inside =
                run.x >= kButton.x - 0.01f && rightOf(run) <= kButton.x + kButton.width + 0.01f;
            // A false flag demands nothing here; the clip case has its own check below that the
            // text really runs past the edge.
            if (c.staysInside) {
                EXPECT_TRUE(inside) << run.text;
            }
        }
        bool pastTheBottom = runs.back().baseline > kButton.y + kButton.height;
        EXPECT_EQ(pastTheBottom, c.fit == TextFit::Wrap) << "only wrapping overflows below";
        if (c.fit == TextFit::BestFit || c.fit == TextFit::Ellipsis) {
            // The baseline less the ascent is the top of the first line, so this catches text
            // pushed out above the button.
            float top =
                runs.front().baseline - engine::render::textMetrics().ascent(runs.front().style);
            EXPECT_GE(top, kButton.y - 0.01f);
        }
        // Clipping leaves the run at full length and relies on the clip rectangle to hide the
        // rest, so that rectangle must be exactly the button. The other fits must not need one.
        if (c.fit == TextFit::Clip) {
            EXPECT_GT(rightOf(runs.back()), kButton.x + kButton.width);
            for (const TextRun& run : runs) {
                EXPECT_TRUE(run.clip.enabled);
                EXPECT_EQ(run.clip.rect, kButton);
            }
        } else {
            for (const TextRun& run : runs)
                EXPECT_FALSE(run.clip.enabled);
        }
        engine::destroy(root_);
        rt().frame();
    }
}

TEST_F(TextFitTest, RichTextIsCutAcrossItsSpansKeepingTheirStyles) {
    // Without the tags the bold span is 7 letters and about 18 fit, so the cut falls in the plain
    // span and the ellipsis must take that span's style.
    Text& caption = button("<b>Striker</b> wanted for the new season");
    caption.fit = TextFit::Ellipsis;
    std::vector<TextRun> runs = drawn();
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs.front().text, "Striker");
    EXPECT_TRUE(runs.front().style.bold);
    EXPECT_FALSE(runs.back().style.bold);
    EXPECT_TRUE(endsWith(runs.back().text, kEllipsis));
    EXPECT_LE(rightOf(runs.back()), kButton.x + kButton.width + 0.01f);
    EXPECT_EQ(caption.text(), "<b>Striker</b> wanted for the new season") << "the text stays whole";
}

TEST_F(TextFitTest, LayoutGroupsSeeTheFittedHeight) {
    const std::string longCaption = "Sign the new striker before the window closes";
    struct Case {
        const char* name;
        TextFit fit;
        bool wrap;
        float height;  // in a 300 wide column
    };
    // With 18 letters to a line the caption wraps as "Sign the new", "striker before the" and
    // "window closes", which gives 3 * 38.4 = 115.2. Best fit is expected to report one line at
    // 14, or 16.8.
    const Case cases[] = {
        {"wrapped over three lines", TextFit::Wrap, true, 3 * 32 * 1.2f},
        {"one line at its size", TextFit::Ellipsis, true, 32 * 1.2f},
        {"one line at the size that fits the width", TextFit::BestFit, false, 14 * 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& root = canvas();
        auto& label = child(root, "Label", {0, 0, 300, 40});
        auto* text = label.addComponent<Text>();
        text->setText(longCaption);
        text->fit = c.fit;
        text->wrap = c.wrap;
        EXPECT_FLOAT_EQ(preferredSizeOf(label, 300).y, c.height);
        engine::destroy(&root);
        rt().frame();
    }
}
