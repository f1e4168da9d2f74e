/*
 * Supplies a shared table of byte strings with the decoding expected of each, and two encoders
 * that turn code points back into bytes. A test can feed a case's text to a reader and compare the
 * result with its points, or encode the points to get the bytes of the decoded text. For a valid
 * case utf8Of(points) gives the text back; for a bad one it gives the repaired text, with EF BF BD
 * for each replaced part.
 */
#pragma once

// UTF-8 texts and the code points every reader of the game must make of them: each bad
// sequence is one U+FFFD per maximal subpart.

#include <string>
#include <vector>

namespace utf8_cases {

struct Case {
    const char* name;
    // Built from a plain literal, so it ends at the first zero byte; a case with a zero inside
    // would need an explicit length.
    std::string text;
    std::u32string points;
    // Cannot be worked out by looking for U+FFFD in the points: the written replacement character
    // has one and is still valid.
    bool valid;
};

inline const std::vector<Case>& all() {
    // E2 82 at the end is one U+FFFD, because 82 may follow E2; ED A0 80 is three, because A0 may
    // not follow ED and each byte then stands alone. The last text is split into several literals
    // because a hex escape takes every hex digit after it: \xC2 followed directly by b would be
    // read as one number.
    static const std::vector<Case> cases = {
        {"one- to four-byte forms", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAE",
         U"a\u00E9\u20AC\U0001F3AE", true},
        {"the edges around the surrogates and the last code point",
         "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", U"\uD7FF\uE000\U0010FFFF", true},
        {"a written replacement character", "\xEF\xBF\xBD", U"\uFFFD", true},
        {"the empty text", "", U"", true},
        {"a stray continuation byte", "a\x80z", U"a\uFFFDz", false},
        {"two stray continuation bytes", "\x80\xBF", U"\uFFFD\uFFFD", false},
        {"a continuation byte after a whole character", "\xC3\xA9\xA9", U"\u00E9\uFFFD", false},
        {"lead byte C0 (overlong two-byte)", "\xC0\xAF", U"\uFFFD\uFFFD", false},
        {"lead byte C1 (overlong two-byte)", "\xC1\xBF", U"\uFFFD\uFFFD", false},
        {"an overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},
        {"an overlong four-byte form", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"a high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},
        {"a low surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"lead byte F5", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"lead bytes F6 to FF", "\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF",
         std::u32string(10, U'\uFFFD'), false},
        {"a two-byte form cut at the end", "\xC3", U"\uFFFD", false},
        {"a three-byte form cut at the end", "\xE2\x82", U"\uFFFD", false},
        {"a four-byte form cut at the end", "\xF0\x9F\x8E", U"\uFFFD", false},
        {"a cut form before a letter", "\xE2\x82z", U"\uFFFDz", false},
        {"a cut form before a whole character", "\xF0\x9F\x8E\xC3\xA9", U"\uFFFD\u00E9", false},
        {"the standard's example of maximal subparts",
         "a\xF1\x80\x80\xE1\x80\xC2"
         "b\x80"
         "c\x80\xBF"
         "d",
         U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd", false},
    };
    return cases;
}

// The code points written as UTF-8.
inline std::string utf8Of(const std::u32string& points) {
    std::string out;
    for (char32_t c : points) {
        // The bounds pick the shortest form for each code point. Surrogates are not singled out,
        // so the caller passes none.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 gives C3 (C0 with the top bits, 3) and A9 (80 with the low six bits, 29 hex).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The code points written as UTF-16LE.
inline std::string utf16LEOf(const std::u32string& points) {
    std::string out;
    // Writes the low byte first whatever the host's byte order; the value must fit in 16 bits.
    auto unit = [&out](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (char32_t c : points) {
        if (c >= 0x10000) {
            // U+1F3AE less 10000 hex is F3AE: its top ten bits give D83C and its low ten DFAE, so
            // the bytes are 3C D8 AE DF.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

}  // namespace utf8_cases
