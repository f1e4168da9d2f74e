#pragma once

// Reading one cell of a data line in the same pass that finds where it ends. Each reader takes
// the cell's first byte and the line's end, writes the value and returns the cell's end (its
// TAB or the line's end). The common shapes (plain integers and decimals, "True"/"False", text
// without escapes) are read while scanning; anything else is handed, as a whole cell, to the
// readers of cell_codec.h, so every cell reads exactly as they read it.

#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/store/cell_codec.h"
#include "data/store/db_string.h"

namespace DB::cell_scan {

inline const char* findTab(const char* from, const char* end) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    for (; end - from >= 16; from += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tab));
        if (mask) return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; from < end; ++from)
        if (*from == '\t') return from;
    return end;
}

inline bool endsCell(const char* at, const char* end) {
    return at == end || *at == '\t';
}

inline std::string_view cellView(const char* cell, const char* cellEnd) {
    return std::string_view(cell, static_cast<size_t>(cellEnd - cell));
}

inline bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// How many of the eight bytes at `at` (all inside the line) are digits before the first
// non-digit, and their value as an integer; eight when all are digits (value not given).
inline int leadingDigits(const char* at, std::uint32_t& value) {
    std::uint64_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    // A byte gets its high bit set when it is below '0' or above '9'; a borrow or carry can only
    // reach the bytes after the first such byte.
    std::uint64_t outside =
        ((bytes + 0x4646464646464646ull) | (bytes - 0x3030303030303030ull)) & 0x8080808080808080ull;
    if (!outside) return 8;
    int count = __builtin_ctzll(outside) / 8;
    if (count == 0) {
        value = 0;
        return 0;
    }
    // The digits moved to the top bytes (the bottom ones read as leading zeros), then summed
    // in pairs, fours and eights.
    std::uint64_t digits =
        ((bytes - 0x3030303030303030ull) << (64 - 8 * count)) & 0x0F0F0F0F0F0F0F0Full;
    digits = (digits * 2561) >> 8;
    digits = ((digits & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    digits = ((digits & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
    value = static_cast<std::uint32_t>(digits);
    return count;
}

inline const char* readInt(const char* cell, const char* end, int& value) {
    const char* at = cell;
    bool negative = false;
    if (at < end && (*at == '-' || *at == '+')) negative = *at++ == '-';
    if (end - at >= 8) {
        std::uint32_t digits = 0;
        int count = leadingDigits(at, digits);
        if (count > 0 && count < 8 && at[count] == '\t') {
            value = negative ? -static_cast<int>(digits) : static_cast<int>(digits);
            return at + count;
        }
    }
    // Nine digits always fit; longer numbers take the full reader's range rules.
    const char* digits = at;
    std::int32_t v = 0;
    while (at < end && at - digits < 9 && isDigit(*at))
        v = v * 10 + (*at++ - '0');
    if (at != digits && endsCell(at, end)) {
        value = negative ? -v : v;
        return at;
    }
    const char* cellEnd = findTab(at, end);
    value = parseint(cellView(cell, cellEnd));
    return cellEnd;
}

// [sign] digits [. digits] with the digits forming an integer of at most 2^24 and at most ten
// of them after the point: both that integer and the power of ten are exact floats, so one
// division rounds as a full decimal reader does.
inline const char* readFloat(const char* cell, const char* end, float& value) {
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const char* at = cell;
    bool negative = false;
    if (at < end && (*at == '-' || *at == '+')) negative = *at++ == '-';
    // Most cells: up to seven digits, a point and up to seven more, read eight bytes at a time.
    if (end - at >= 16) {
        std::uint32_t whole = 0, fraction = 0;
        int wholeDigits = leadingDigits(at, whole);
        if (wholeDigits < 8 && at[wholeDigits] == '.') {
            const char* after = at + wholeDigits + 1;
            int fractionDigits = leadingDigits(after, fraction);
            static constexpr std::uint32_t kScale[] = {1,     10,     100,     1000,
                                                       10000, 100000, 1000000, 10000000};
            if (wholeDigits + fractionDigits > 0 && fractionDigits < 8 &&
                after[fractionDigits] == '\t') {
                std::uint64_t all =
                    std::uint64_t{whole} * kScale[fractionDigits] + std::uint64_t{fraction};
                if (all <= (1u << 24)) {
                    float v = static_cast<float>(all) / kPowersOfTen[fractionDigits];
                    value = negative ? -v : v;
                    return after + fractionDigits;
                }
            }
        }
    }
    std::uint32_t digits = 0;
    int decimals = 0;
    bool anyDigit = false, point = false, plain = true;
    for (; at < end; ++at) {
        char c = *at;
        if (isDigit(c)) {
            digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
            anyDigit = true;
            if (digits > (1u << 24) || (point && ++decimals > 10)) {
                plain = false;
                break;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (plain && anyDigit && endsCell(at, end)) {
        float v = static_cast<float>(digits) / kPowersOfTen[decimals];
        value = negative ? -v : v;
        return at;
    }
    const char* cellEnd = findTab(at, end);
    value = parsefloat(cellView(cell, cellEnd));
    return cellEnd;
}

inline bool matchesLower(const char* at, const char* word, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if ((at[i] | 0x20) != word[i]) return false;
    return true;
}

inline const char* readBool(const char* cell, const char* end, bool& value) {
    size_t left = static_cast<size_t>(end - cell);
    if (left >= 4 && matchesLower(cell, "true", 4) && endsCell(cell + 4, end)) {
        value = true;
        return cell + 4;
    }
    if (left >= 5 && matchesLower(cell, "false", 5) && endsCell(cell + 5, end)) {
        value = false;
        return cell + 5;
    }
    const char* cellEnd = findTab(cell, end);
    value = parsebool(cellView(cell, cellEnd));
    return cellEnd;
}

// The first TAB, CR or backslash from `from`, or `end`.
inline const char* findTabOrEscape(const char* from, const char* end) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; end - from >= 16; from += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr)),
                         _mm_cmpeq_epi8(bytes, backslash));
        int mask = _mm_movemask_epi8(hits);
        if (mask) return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; from < end; ++from)
        if (*from == '\t' || *from == '\r' || *from == '\\') return from;
    return end;
}

inline const char* readString(const char* cell, const char* end, DbString& value) {
    const char* stop = findTabOrEscape(cell, end);
    if (endsCell(stop, end)) {
        // Nothing to unescape and nothing the TAB/CR guard would touch.
        value.assignChecked(cellView(cell, stop));
        return stop;
    }
    const char* cellEnd = findTab(stop, end);
    value = parsestring(cellView(cell, cellEnd));
    return cellEnd;
}

// The start of the first line from `from` (itself a line start) that begins with "###", or
// `end`.
inline const char* nextSectionLine(const char* from, const char* end) {
    auto isSection = [end](const char* at) {
        return end - at >= 3 && at[0] == '#' && at[1] == '#' && at[2] == '#';
    };
    if (isSection(from)) return from;
    for (const char* at = from + 1; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '#', static_cast<size_t>(end - at)));
        if (!at) break;
        if (at[-1] == '\n' && isSection(at)) return at;
    }
    return end;
}

inline size_t countLineFeeds(const char* from, const char* end) {
    size_t count = 0;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (end - from >= 16) {
        // Byte lanes count up to 255 blocks before they are summed.
        size_t blocks = static_cast<size_t>(end - from) / 16;
        if (blocks > 255) blocks = 255;
        __m128i lanes = zero;
        for (size_t i = 0; i < blocks; ++i, from += 16) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, lineFeed));
        }
        __m128i sums = _mm_sad_epu8(lanes, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    for (; from < end; ++from)
        count += *from == '\n';
    return count;
}

}  // namespace DB::cell_scan
