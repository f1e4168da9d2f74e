// The one UTF-8 reader, and the engine's text code that reads through it: the renderer's code
// points, the text field's mending and the case changes.

#include "engine/render/utf8.h"

#include <gtest/gtest.h>

#include "../../support/utf8_cases.h"
#include "engine/ui/utf8_case.h"

namespace {

using namespace engine::render;

TEST(Utf8, EachBadSequenceReadsAsOneReplacementPerMaximalSubpart) {
    for (const utf8_cases::Case& c : utf8_cases::all()) {
        const std::vector<char32_t> points = decodeUtf8(c.text);
        EXPECT_EQ(std::u32string(points.begin(), points.end()), c.points) << c.name;
        EXPECT_EQ(countUtf8Points(c.text), c.points.size()) << c.name;
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.name;
        const std::string mended = utf8_cases::utf8Of(c.points);
        EXPECT_EQ(mendUtf8(c.text), mended) << c.name;
        // Case changes go point by point over the same reading (the texts hold no letter
        // but a, b, c, d, z).
        EXPECT_EQ(engine::ui::toLowerInvariant(c.text), mended) << c.name;
        // Stepping one code point at a time ends exactly at the text's end.
        std::size_t at = 0;
        std::u32string stepped;
        while (at < c.text.size())
            stepped += decodeUtf8(c.text, at);
        EXPECT_EQ(at, c.text.size()) << c.name;
        EXPECT_EQ(stepped, c.points) << c.name;
    }
}

}  // namespace
