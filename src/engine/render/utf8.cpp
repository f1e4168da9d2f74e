/*
 * Whole-text operations built on readUtf8(), which moves the position on by at least one byte even
 * for a bad sequence, so each loop here ends. An empty text gives an empty or zero result and
 * counts as valid.
 */
#include "engine/render/utf8.h"

namespace engine::render {

std::vector<char32_t> decodeUtf8(std::string_view utf8) {
    std::vector<char32_t> out;
    // Each code point takes one byte or more, so the byte count is room enough.
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size())
        out.push_back(decodeUtf8(utf8, at));
    return out;
}

std::size_t countUtf8Points(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t at = 0;
    char32_t point;
    for (; at < utf8.size(); ++count)
        readUtf8(utf8, at, point);
    return count;
}

bool isValidUtf8(std::string_view utf8) {
    std::size_t at = 0;
    char32_t point;
    while (at < utf8.size())
        if (!readUtf8(utf8, at, point)) return false;
    return true;
}

std::string mendUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 16);
    std::size_t at = 0;
    char32_t point;
    while (at < utf8.size()) {
        const std::size_t start = at;
        // Good sequences are copied byte for byte; a bad one may grow, as U+FFFD takes three
        // bytes.
        if (readUtf8(utf8, at, point))
            out.append(utf8.substr(start, at - start));
        else
            appendUtf8(out, kReplacementCharacter);
    }
    return out;
}

// Does not check the point: a surrogate would give bytes that readUtf8() refuses.
void appendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        // U+00E9 gives C3 (C0 | 3), then A9 (80 | 29).
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace engine::render
