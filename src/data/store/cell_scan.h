#pragma once

// Reading one cell of a data line in the same pass that finds where it ends. Each reader takes
// the cell's first byte, the line's end and a limit, writes the value and returns the cell's end
// (its TAB or the line's end). The common shapes (plain integers and decimals, "True"/"False",
// text without escapes) are read while scanning; anything else is handed, as a whole cell, to
// the readers of cell_codec.h, so every cell reads exactly as they read it.
//
// The limit, at or after the line's end, is how far bytes may be read: the readers load eight
// or sixteen bytes at a time, past the line's end when the text goes on. The bytes from the
// line's end to the limit are no part of the cell; the first of them must be a CR or LF (the
// line end the line was cut at), which no shape read here takes in.

#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "data/store/cell_codec.h"
#include "data/store/db_string.h"

namespace DB::cell_scan {

// The first `wanted` byte from `from`, or `end`; cells and lines are short, so the search is
// inline, without a call or an alignment set-up.
template <char wanted>
inline const char* findByte(const char* from, const char* end) {
#if defined(__SSE2__)
    const __m128i pattern = _mm_set1_epi8(wanted);
    for (; end - from >= 16; from += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern));
        if (mask) return from + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; from < end; ++from)
        if (*from == wanted) return from;
    return end;
}

inline const char* findTab(const char* from, const char* end) {
    return findByte<'\t'>(from, end);
}

// Lines are searched sixty-four bytes at a time: the loop then runs the same number of times
// for lines of about the same length, and its end is foreseen.
inline const char* findLineFeed(const char* from, const char* end) {
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; end - from >= 64; from += 64) {
        std::uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * i));
            auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
            mask |= std::uint64_t{bits} << (16 * i);
        }
        if (mask) return from + __builtin_ctzll(mask);
    }
#endif
    return findByte<'\n'>(from, end);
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

// Past a leading sign at `at` (a byte of the text), noting a minus. A branch, not arithmetic:
// where the digits start must not wait for the sign's load.
inline const char* skipSign(const char* at, bool& negative) {
    negative = false;
    if (*at == '-' || *at == '+') [[unlikely]]
        negative = *at++ == '-';
    return at;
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

// Each reader below reads its common shape itself and hands anything else to its rest, kept out
// of line so that the common path saves no registers.

// Everything readInt does not read inline, from the cell's first byte.
[[gnu::noinline]] inline const char* readIntRest(const char* cell, const char* end, int& value) {
    bool negative = false;
    const char* at = cell < end ? skipSign(cell, negative) : cell;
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

inline const char* readInt(const char* cell, const char* end, const char* limit, int& value) {
    // [sign] up to seven digits, then the cell's end, read eight bytes at a time.
    if (limit - cell >= 9) {
        bool negative;
        const char* at = skipSign(cell, negative);
        std::uint32_t digits = 0;
        int count = leadingDigits(at, digits);
        if (count > 0 && count < 8 && (at[count] == '\t' || at + count == end)) {
            value = negative ? -static_cast<int>(digits) : static_cast<int>(digits);
            return at + count;
        }
    }
    return readIntRest(cell, end, value);
}

// `digits` / 10^`decimals` rounded to float, for digits up to 2^53 and decimals up to 22. Both
// are exact doubles, and a double quotient rounded to float rounds as one correctly rounded
// float division (53 bits are more than twice float's 24 plus two). The quotient is first taken
// as a product with the power's double inverse, within a few double steps of the exact value:
// the same float unless it lies that close to a point halfway between two floats.
inline float decimalToFloat(std::uint64_t digits, int decimals) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    static constexpr double kInverses[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                           1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                           1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
    // The double bits below a float's last bit; the halfway point and how near to it a
    // product may fall before the division decides.
    constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;
    constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;
    constexpr std::uint64_t kNear = 8;
    // Signed: one conversion instruction, and `digits` fits.
    auto whole = static_cast<double>(static_cast<std::int64_t>(digits));
    if (decimals == 0) return static_cast<float>(whole);
    double product = whole * kInverses[decimals];
    std::uint64_t bits;
    std::memcpy(&bits, &product, sizeof bits);
    if ((bits & kBelowFloat) - (kHalfway - kNear) > 2 * kNear) return static_cast<float>(product);
    return static_cast<float>(whole / kPowersOfTen[decimals]);
}

// [sign] digits [. digits] with the digits forming an integer of at most 2^53 and at most 22
// of them after the point; other shapes go to the whole-cell reader.
[[gnu::noinline]] inline const char* readFloatRest(const char* cell, const char* end,
                                                   float& value) {
    constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;
    constexpr int kMaxDecimals = 22;
    bool negative = false;
    const char* at = cell < end ? skipSign(cell, negative) : cell;
    std::uint64_t digits = 0;
    int decimals = 0;
    bool anyDigit = false, point = false, plain = true;
    for (; at < end; ++at) {
        char c = *at;
        if (isDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            anyDigit = true;
            if (digits > kExactDigits || (point && ++decimals > kMaxDecimals)) {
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
        float v = decimalToFloat(digits, decimals);
        value = negative ? -v : v;
        return at;
    }
    const char* cellEnd = findTab(at, end);
    value = parsefloat(cellView(cell, cellEnd));
    return cellEnd;
}

inline const char* readFloat(const char* cell, const char* end, const char* limit, float& value) {
    // Most cells: [sign] up to seven digits, a point, up to seven more and the cell's end, read
    // eight bytes at a time.
    if (limit - cell >= 17) {
        bool negative;
        const char* at = skipSign(cell, negative);
        std::uint32_t whole = 0, fraction = 0;
        int wholeDigits = leadingDigits(at, whole);
        if (wholeDigits < 8 && at[wholeDigits] == '.') {
            const char* after = at + wholeDigits + 1;
            int fractionDigits = leadingDigits(after, fraction);
            static constexpr std::uint32_t kScale[] = {1,     10,     100,     1000,
                                                       10000, 100000, 1000000, 10000000};
            const char* cellEnd = after + fractionDigits;
            if (wholeDigits + fractionDigits > 0 && fractionDigits < 8 &&
                (*cellEnd == '\t' || cellEnd == end)) {
                std::uint64_t all =
                    std::uint64_t{whole} * kScale[fractionDigits] + std::uint64_t{fraction};
                float v = decimalToFloat(all, fractionDigits);
                value = negative ? -v : v;
                return cellEnd;
            }
        }
    }
    return readFloatRest(cell, end, value);
}

inline bool matchesLower(const char* at, const char* word, size_t length) {
    for (size_t i = 0; i < length; ++i)
        if ((at[i] | 0x20) != word[i]) return false;
    return true;
}

[[gnu::noinline]] inline const char* readBoolRest(const char* cell, const char* end, bool& value) {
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

inline const char* readBool(const char* cell, const char* end, const char* limit, bool& value) {
    // "true" or "false" in any case, compared as one word; the CR or LF at the line's end is no
    // letter, so a match lies inside the line.
    if (limit - cell >= 8) {
        std::uint64_t word;
        std::memcpy(&word, cell, sizeof word);
        constexpr std::uint64_t kTrue = 0x65757274;     // "true"
        constexpr std::uint64_t kFalse = 0x65736c6166;  // "false"
        // Bitwise, not short-circuit: which of the two a column holds changes row by row, and
        // one test that either matched is foreseen where two would not be.
        bool isTrue = (((word | 0x20202020) & 0xFFFFFFFF) == kTrue) &
                      ((((word >> 32) & 0xFF) == '\t') | (cell + 4 == end));
        bool isFalse = (((word | 0x2020202020) & 0xFFFFFFFFFF) == kFalse) &
                       ((((word >> 40) & 0xFF) == '\t') | (cell + 5 == end));
        unsigned matched = static_cast<unsigned>(isTrue) | static_cast<unsigned>(isFalse);
#if defined(__GNUC__)
        // Keeps the compiler from testing the two apart again.
        __asm__("" : "+r"(matched));
#endif
        if (matched) {
            value = isTrue;
            return cell + 5 - isTrue;
        }
    }
    return readBoolRest(cell, end, value);
}

// The first TAB, CR or backslash from `from` on, or `end`.
inline const char* findTabOrEscape(const char* from, const char* end, const char* limit) {
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; limit - from >= 16; from += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, tab), _mm_cmpeq_epi8(bytes, cr)),
                         _mm_cmpeq_epi8(bytes, backslash));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (end - from < 16) {
            // The line ends in these sixteen bytes: what lies after it does not count.
            mask &= (1u << (end - from)) - 1;
            return mask ? from + __builtin_ctz(mask) : end;
        }
        if (mask) return from + __builtin_ctz(mask);
    }
#else
    (void)limit;
#endif
    for (; from < end; ++from)
        if (*from == '\t' || *from == '\r' || *from == '\\') return from;
    return end;
}

// A cell with an escape or a CR, from its first such byte at `stop`.
[[gnu::noinline]] inline const char* readStringRest(const char* cell, const char* stop,
                                                    const char* end, DbString& value) {
    const char* cellEnd = findTab(stop, end);
    value = parsestring(cellView(cell, cellEnd));
    return cellEnd;
}

// With `carved` set, a long text of a string that held none goes to the row arena (the text
// reader's rows).
template <bool carved = false>
inline const char* readString(const char* cell, const char* end, const char* limit,
                              DbString& value) {
    const char* stop = findTabOrEscape(cell, end, limit);
    if (endsCell(stop, end)) {
        // Nothing to unescape and nothing the TAB/CR guard would touch.
        if constexpr (carved)
            value.assignCheckedCarved(cellView(cell, stop));
        else
            value.assignChecked(cellView(cell, stop));
        return stop;
    }
    return readStringRest(cell, stop, end, value);
}

}  // namespace DB::cell_scan
