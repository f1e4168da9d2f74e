/*
 * Changes letter case one code point at a time, by fixed ranges and offsets instead of a locale.
 * The public functions decode the text, map each point with upper or lower and encode the result
 * again; title case and first-letter case also carry a flag from one point to the next. One point
 * gives one point, so ß stays as it is in upper case.
 */
#include "engine/ui/utf8_case.h"

#include "engine/render/utf8.h"

namespace engine::ui {

namespace {

using render::appendUtf8;
using render::decodeUtf8;

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters; é (0xE9) becomes 0xC9.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        // Elsewhere in this range the capital has the even number (0x100, 0x101); in these two
        // runs it has the odd one (0x139, 0x13A).
        bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x138 || c == 0x149) return c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma shares the capital of 0x3C3; subtracting 32 would give 0x3A2, which is no
    // letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3AC && c <= 0x3AF) {
        static constexpr char32_t accented[] = {0x386, 0x388, 0x389, 0x38A};
        return accented[c - 0x3AC];
    }
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Must come before the range below, whose pair rule would turn this even number into 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130) return 'i';
        bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddPairs) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

template <class Map>
std::string mapPoints(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size())
        appendUtf8(out, map(decodeUtf8(text, at)));
    return out;
}

bool isWordSeparator(char32_t c) {
    // An apostrophe is no separator, so "don't" gives "Don't".
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-' || c == '/' || c == '(' ||
           c == '"' || c == 0xA0;
}

}  // namespace

std::string toUpperInvariant(std::string_view utf8) {
    return mapPoints(utf8, upper);
}

std::string toLowerInvariant(std::string_view utf8) {
    return mapPoints(utf8, lower);
}

std::string toTitleCase(std::string_view utf8) {
    bool wordStart = true;
    return mapPoints(utf8, [&wordStart](char32_t c) {
        // lower runs first for points such as 0x130, which upper alone leaves unchanged: it goes
        // to 'i' and then to 'I'.
        char32_t out = wordStart ? upper(lower(c)) : lower(c);
        wordStart = isWordSeparator(c);
        return out;
    });
}

std::string toUpperFirst(std::string_view utf8) {
    bool first = true;
    return mapPoints(utf8, [&first](char32_t c) {
        char32_t out = first ? upper(lower(c)) : lower(c);
        // Cleared by whatever comes first, so after a leading space the next letter is lower case.
        first = false;
        return out;
    });
}

}  // namespace engine::ui
