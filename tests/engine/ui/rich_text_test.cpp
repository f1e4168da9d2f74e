/*
 * Checks the way from markup to laid-out text: parsing into styled spans, escaping, change of
 * case, and breaking into lines. Most tests parse with one base style, size 20 in white, so a span
 * that differs from it shows what a tag did. The layout test feeds parsed spans on to the line
 * breaker, using estimated letter widths so that its numbers do not depend on a font.
 */
#include <gtest/gtest.h>

#include "engine/render/text_metrics.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8_case.h"

using namespace engine::ui;

namespace {

// The three lists run in parallel, one entry for each expected span.
struct SpanCase {
    const char* markup;
    std::vector<std::string> texts;
    std::vector<bool> bold;
    std::vector<float> sizes;
};

// Relative sizes are reckoned from this base: 50% gives 10 and +4 gives 24.
std::vector<TextSpan> parse(const std::string& markup) {
    engine::render::FontStyle base;
    base.pixelSize = 20;
    return parseRichText(markup, base, engine::Color::white());
}

}  // namespace

TEST(RichText, TagsSplitTheTextIntoStyledSpans) {
    const SpanCase cases[] = {
        {"plain", {"plain"}, {false}, {20}},
        {"a<b>b</b>c", {"a", "b", "c"}, {false, true, false}, {20, 20, 20}},
        {"<size=40>big</size> <size=50%>half</size>",
         {"big", " ", "half"},
         {false, false, false},
         {40, 20, 10}},
        {"<size=+4>up</size>", {"up"}, {false}, {24}},
        {"<wave>x</wave>", {"<wave>x</wave>"}, {false}, {20}},  // unknown tags are text
        {"a < b > c", {"a < b > c"}, {false}, {20}},
        {"<b>open", {"open"}, {true}, {20}},  // an unclosed tag runs to the end
        {"</b></color>x", {"x"}, {false}, {20}},
        {"<size=1e30>x", {"x"}, {false}, {512}},  // content cannot ask for absurd sizes
        {"<size=nan>x", {"<size=nan>x"}, {false}, {20}},
    };
    for (const SpanCase& c : cases) {
        auto spans = parse(c.markup);
        // Stops the test on a wrong count, as the loop indexes the expected lists by span.
        ASSERT_EQ(spans.size(), c.texts.size()) << c.markup;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.texts[i]) << c.markup;
            EXPECT_EQ(spans[i].style.bold, c.bold[i]) << c.markup;
            EXPECT_FLOAT_EQ(spans[i].style.pixelSize, c.sizes[i]) << c.markup;
        }
    }
}

TEST(RichText, ColourTagsNestAndStrikeThroughMarksItsSpan) {
    // Closing the inner colour returns to red and closing the outer one to the base white, so the
    // colours have to be kept as a stack.
    auto spans = parse("<color=#FF0000>r<color=green>g</color>r</color><s>x</s>");
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(spans[1].color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(spans[2].color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(spans[3].color, engine::Color::white());
    EXPECT_TRUE(spans[3].strikethrough);
    // A colour that does not parse leaves the tag as text.
    EXPECT_EQ(parse("<color=#zz>x").front().text, "<color=#zz>x");
}

TEST(RichText, EscapedPlayerTextCannotInjectMarkup) {
    // The names try a complete tag, a closing tag followed by an opening one, an unclosed tag and
    // a lone bracket.
    const char* names[] = {"<color=red>Boss</color>", "</noparse><b>x", "<size=500>huge", "a<b"};
    for (const char* name : names) {
        std::string shown = "Hello <b>" + escapeRichText(name) + "</b>!";
        auto spans = parse(shown);
        std::string text;
        for (const auto& span : spans) {
            text += span.text;
            // A name may be split into several spans, but each has to keep the bold of the tags
            // around it; only the greeting and the final mark are plain.
            EXPECT_TRUE(span.style.bold || span.text == "Hello " || span.text == "!") << name;
            EXPECT_EQ(span.color, engine::Color::white()) << name;
            EXPECT_FLOAT_EQ(span.style.pixelSize, 20) << name;
        }
        // Joined again, the spans must give the name exactly as typed, with no trace of the
        // escaping.
        EXPECT_EQ(text, std::string("Hello ") + name + "!");
    }
    Text label;
    label.setPlainText("<b>Me</b>");
    EXPECT_EQ(label.shownText(), "<b>Me</b>");
    Text plain;  // no markup is read: nothing is escaped either
    plain.richText = false;
    plain.setPlainText("<b>Me</b>");
    EXPECT_EQ(plain.shownText(), "<b>Me</b>");
}

TEST(Utf8Case, UpperCasingCoversAccentedGreekAndCyrillicAndMendsBadBytes) {
    // ß stays as it is, and both small sigmas become Σ. A stray or cut-off byte turns into EF BF
    // BD, the UTF-8 form of U+FFFD. The literal after \xFF is split because the b would otherwise
    // be read as part of the hex escape.
    const std::pair<std::string, std::string> cases[] = {
        {"straße café", "STRAßE CAFÉ"},
        {"ÿ ñ ø", "Ÿ Ñ Ø"},
        {"ąčęł", "ĄČĘŁ"},
        {"αβγ ς", "ΑΒΓ Σ"},
        {"привет ёж", "ПРИВЕТ ЁЖ"},
        {"日本", "日本"},
        {std::string("a\xFF"
                     "b"),
         "A\xEF\xBF\xBD"
         "B"},
        {std::string("\xC3"), "\xEF\xBF\xBD"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(toUpperInvariant(in), out) << in;
    EXPECT_EQ(toLowerInvariant("ÀÉÎ ĄŁ ΣΩ ЖЁ"), "àéî ął σω жё");
    // Title case raises the first letter of each word, while toUpperFirst raises only the first of
    // the text; both lower the rest.
    EXPECT_EQ(toTitleCase("hELLO wORLD"), "Hello World");
    EXPECT_EQ(toUpperFirst("hELLO wORLD"), "Hello world");
    EXPECT_EQ(toUpperFirst(""), "");
}

TEST(TextLabel, UpperCaseChangesLettersNotTags) {
    Text label;
    label.upperCase = true;
    label.setText("<color=#00ff00>élan</color> go");
    auto spans = label.spans();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "ÉLAN");
    // The tag still reads as green, so it was parsed as a tag and not shown in capitals.
    EXPECT_EQ(spans[0].color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(spans[1].text, " GO");
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndKeepsLineBreaks) {
    // The estimate gives each code point half the font size: 10 units at size 20.
    engine::render::setTextMetrics(nullptr);
    TextLayoutSettings settings;
    // Room for ten characters at 10 units each.
    settings.maxWidth = 100;
    // Joins runs into lines by their baseline: a change starts a new line, and the initial -1
    // makes the first run start one.
    auto lines = [&](const std::string& text) {
        auto laid = layoutText(parse(text), settings);
        std::vector<std::string> out;
        float baseline = -1;
        for (const auto& run : laid.runs) {
            if (run.baseline != baseline) out.emplace_back();
            baseline = run.baseline;
            out.back() += run.text;
        }
        return out;
    };
    // "one two three" would need 130 units, so it breaks after "two"; "three four" takes exactly
    // 100 and still fits.
    EXPECT_EQ(lines("one two three four"), (std::vector<std::string>{"one two", "three four"}));
    EXPECT_EQ(lines("abcdefghijklmn"), (std::vector<std::string>{"abcdefghij", "klmn"}));
    EXPECT_EQ(lines("a\nb"), (std::vector<std::string>{"a", "b"}));
    // A hyphen inside a word allows a break after it, and stays on the upper line.
    EXPECT_EQ(lines("Monday-Friday-Sunday"),
              (std::vector<std::string>{"Monday-", "Friday-", "Sunday"}));
    // Eleven characters are one too many. The break falls at the space, and the minus sign stays
    // with its number.
    EXPECT_EQ(lines("ab -1234567"), (std::vector<std::string>{"ab", "-1234567"}));
    auto laid = layoutText(parse("one two three four"), settings);
    EXPECT_EQ(laid.lineCount, 2);
    EXPECT_LE(laid.width, 100);
    EXPECT_FLOAT_EQ(laid.height, 2 * 24);  // two lines of 1.2 x the size
    // Styles change within a line without breaking it.
    auto styled = layoutText(parse("ab<b>cd</b>"), settings);
    ASSERT_EQ(styled.runs.size(), 2u);
    // The bold run starts after two characters of 10 units.
    EXPECT_FLOAT_EQ(styled.runs[1].x, 20);
    EXPECT_EQ(styled.runs[0].baseline, styled.runs[1].baseline);
}
