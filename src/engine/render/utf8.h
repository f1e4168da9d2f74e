#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The one UTF-8 reader of the game: text on screen, text fields, case changes, the localisation
// and the save text all decide alike what a bad byte is. A bad sequence (an invalid lead byte, a
// stray continuation byte, an overlong form, a surrogate, a value beyond U+10FFFF, a sequence cut
// short) reads as one U+FFFD for each of its maximal subparts: the longest start of a
// well-formed sequence there, or else the one byte.
namespace engine::render {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point at `at` into `point` and moves past it; false for a bad sequence, which
// reads as U+FFFD and is passed over by its maximal subpart. `at` must lie inside `text`.
inline bool readUtf8(std::string_view text, std::size_t& at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        point = lead;
        ++at;
        return true;
    }
    int length = 0;
    // The range the second byte must fall in; every later byte is 80..BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // shorter forms are overlong
        if (lead == 0xED) high = 0x9F;  // beyond are the surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // shorter forms are overlong
        if (lead == 0xF4) high = 0x8F;  // beyond is past U+10FFFF
    }
    point = kReplacementCharacter;
    std::size_t next = at + 1;
    if (length == 0) {
        at = next;
        return false;
    }
    char32_t value = lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k, ++next) {
        if (next >= text.size()) break;
        const auto byte = static_cast<unsigned char>(text[next]);
        if (byte < low || byte > high) break;
        value = (value << 6) | (byte & 0x3F);
        low = 0x80;
        high = 0xBF;
        if (k == length - 1) {
            at = next + 1;
            point = value;
            return true;
        }
    }
    at = next;
    return false;
}

// The code point at `at`, moving past it (U+FFFD for a bad sequence).
inline char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    char32_t point;
    readUtf8(text, at, point);
    return point;
}

// The code points of a UTF-8 text, bad sequences as U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view utf8);
// How many code points the text reads as.
std::size_t countUtf8Points(std::string_view utf8);
// True when the text holds no bad sequence.
bool isValidUtf8(std::string_view utf8);
// The text with every bad sequence replaced by U+FFFD.
std::string mendUtf8(std::string_view utf8);
void appendUtf8(std::string& out, char32_t point);

}  // namespace engine::render
