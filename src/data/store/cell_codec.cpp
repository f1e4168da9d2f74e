/*
 * Turns the text of one table cell into an int, float, bool or DbString and back again. The
 * readers for numbers and booleans trim the cell, then accept it as a whole or fall back to 0 or
 * false, without reporting an error. On the way out, writeint and writefloat fill a caller's
 * buffer, the append functions put that on the end of a string, and formatint, formatfloat and
 * formatstring wrap the append functions. Nothing is kept between calls.
 */
#include "data/store/cell_codec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/store/cell_scan.h"

namespace DB {
namespace {

using cell_scan::isDigit;

// Blank, TAB, LF, VT, FF, CR: the white space allowed around numbers.
bool isAsciiWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's text. Only ASCII blanks go, so a number with a no-break
// space beside it keeps that space and reads as 0.
std::string_view trimAsciiWhite(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isAsciiWhite(s[b]))
        ++b;
    while (e > b && isAsciiWhite(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Where char is signed, bytes from 0x80 up would be negative and fail the comparisons with 0xC2 or
// 0xE2.
unsigned char byteAt(std::string_view s, size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Length of the UTF-8 encoded white-space character starting at s[i], or 0.
size_t whiteLengthAt(std::string_view s, size_t i) {
    unsigned char c = byteAt(s, i);
    if (c < 0x80) return isAsciiWhite(static_cast<char>(c)) ? 1 : 0;
    size_t left = s.size() - i;
    if (c == 0xC2 && left >= 2) {
        // U+0085 and U+00A0.
        unsigned char c1 = byteAt(s, i + 1);
        return (c1 == 0x85 || c1 == 0xA0) ? 2 : 0;
    }
    if (left < 3) return 0;
    unsigned char c1 = byteAt(s, i + 1), c2 = byteAt(s, i + 2);
    if (c == 0xE1) return (c1 == 0x9A && c2 == 0x80) ? 3 : 0;  // U+1680
    if (c == 0xE2) {
        // In well-formed UTF-8 these are U+2000 to U+200A, U+2028, U+2029 and U+202F.
        if (c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;
        return (c1 == 0x81 && c2 == 0x9F) ? 3 : 0;  // U+205F
    }
    if (c == 0xE3) return (c1 == 0x80 && c2 == 0x80) ? 3 : 0;  // U+3000
    return 0;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view text) {
    size_t b = 0;
    while (b < text.size()) {
        size_t n = whiteLengthAt(text, b);
        if (n == 0) break;
        b += n;
    }
    size_t e = text.size();
    while (e > b) {
        // Step back over one character: a white-space character is at most 3 bytes long.
        size_t n = 0;
        // The match must be exactly len bytes long, so that the character ends at e. For "a"
        // followed by C2 A0, len 1 sees a bare A0 and fails, and len 2 matches and removes both
        // bytes.
        for (size_t len = 1; len <= 3 && len <= e - b; ++len)
            if (whiteLengthAt(text, e - len) == len) {
                n = len;
                break;
            }
        if (n == 0) break;
        e -= n;
    }
    return text.substr(b, e - b);
}

// "12a", "1,000" and a lone sign all give 0, which the caller cannot tell from a real zero.
int parseint(std::string_view data) {
    std::string_view s = trimAsciiWhite(data);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return 0;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i])) return 0;
        value = value * 10 + (s[i] - '0');
        // The bound is one above the largest int so that "-2147483648" gets through; the positive
        // form is turned down after the sign is applied. Stopping here also keeps a long run of
        // digits from overflowing the 64-bit value.
        if (value > 2147483648LL) return 0;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return 0;
    return static_cast<int>(value);
}

float parsefloat(std::string_view data) {
    std::string_view s = trimAsciiWhite(data);
    if (s.empty()) return 0.0f;
    if (s == "NaN") return std::nanf("");
    if (s == "Infinity") return HUGE_VALF;
    if (s == "-Infinity") return -HUGE_VALF;

    // Read in place (std::from_chars takes no leading "+"); only a number with group
    // separators is copied without them.
    size_t first = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    // std::from_chars would itself accept "inf" and "nan"; this test leaves the three spellings
    // above as the only ones.
    if (first == s.size() || !(isDigit(s[first]) || s[first] == '.')) return 0.0f;
    std::string_view number = s[0] == '+' ? s.substr(1) : s;
    float value = 0.0f;
    auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc() && r.ptr == number.data() + number.size()) return value;
    // r.ptr is where reading stopped, still inside s. "1,234.5" stops at its comma and goes on to
    // the copy below, while "12x" has no comma and reads 0.
    if (s.find(',', static_cast<size_t>(r.ptr - s.data())) == std::string_view::npos) return 0.0f;

    // Copy the number without its group separators into the form std::from_chars reads.
    char small[64];
    std::string large;
    char* buf = small;
    if (s.size() + 1 > sizeof small) {
        large.resize(s.size() + 1);
        buf = large.data();
    }
    size_t n = 0, i = 0;
    if (s[0] == '+' || s[0] == '-') {
        if (s[0] == '-') buf[n++] = '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (isDigit(c)) {
            buf[n++] = c;
            digits = true;
        } else if (c == '.' && !point) {
            buf[n++] = c;
            point = true;
        } else if (c == ',' && digits && !point) {
            // group separator: allowed anywhere in the integer part after its first digit
        } else {
            // A second point, or a comma before the first digit or after the point, ends the scan;
            // what is left must then be an exponent or the cell reads 0.
            break;
        }
    }
    if (!digits) return 0.0f;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        // Without a digit here i stays on the "e" and the cell is rejected below. "1,000e+2" is
        // copied as "1000e2" and reads 100000.
        if (j < s.size() && isDigit(s[j])) {
            buf[n++] = 'e';
            if (expNegative) buf[n++] = '-';
            while (j < s.size() && isDigit(s[j]))
                buf[n++] = s[j++];
            i = j;
        }
    }
    if (i != s.size()) return 0.0f;
    r = std::from_chars(buf, buf + n, value);
    if (r.ec != std::errc() || r.ptr != buf + n) return 0.0f;  // also out of range
    return value;
}

bool parsebool(std::string_view data) {
    std::string_view s = trimWhiteSpace(data);
    if (s.size() != 4) return false;
    static constexpr char kTrue[] = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kTrue[i]) return false;
    }
    return true;
}

DbString parsestring(std::string_view data) {
    // Most cells hold no escape and nothing the TAB/CR guard would touch: one scan, one copy.
    bool plain = true;
    for (char c : data)
        if (c == '\\' || c == '\r' || c == '\t') {
            plain = false;
            break;
        }
    if (plain) return DbString::checked(data);
    // Without the two-character escape no unescaped copy is needed; other backslashes stay as they
    // are.
    if (data.find("\\n") == std::string_view::npos) return DbString(data);
    std::string out;
    out.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        // Both characters are consumed together. The backslash has no escape of its own: two
        // backslashes and an "n" give one backslash and a line feed. A backslash at the very end
        // is kept.
        if (data[i] == '\\' && i + 1 < data.size() && data[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += data[i];
        }
    }
    return DbString(std::move(out));
}

char* writeint(char* out, int value) {
    // No terminating zero is written; the returned pointer is the only mark of the end.
    return std::to_chars(out, out + kLongestNumberCell, value).ptr;
}

char* writefloat(char* out, float value) {
    auto put = [&out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    if (std::isnan(value)) {
        put("NaN");
        return out;
    }
    if (std::isinf(value)) {
        put(value > 0 ? "Infinity" : "-Infinity");
        return out;
    }
    if (value == 0.0f) {
        *out++ = '0';  // also for -0
        return out;
    }
    // Round the exact value to 7 significant digits: "-d.dddddde+XX".
    char buf[32];
    // Six decimals after the leading digit make seven digits; widening to double changes no value.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                           std::chars_format::scientific, 6);
    const char* p = buf;
    bool negative = *p == '-';
    if (negative) ++p;
    char digits[7];
    int count = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    // p stands on the "e". std::from_chars takes a minus but no plus, so a plus is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    // 0.5 arrives as "5.000000e-01" and shrinks from seven digits to one.
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (negative) *out++ = '-';
    // 0.0001 has exponent -4 and stays plain, 0.00001 becomes 1E-05, and 12345678 has exponent 7
    // and becomes 1.234568E+07.
    if (exponent >= 7 || exponent < -4) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            put(std::string_view(digits + 1, static_cast<size_t>(count - 1)));
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        int e = std::abs(exponent);
        // The exponent has at least two digits.
        if (e < 10) *out++ = '0';
        return writeint(out, e);
    }
    if (exponent >= 0) {
        int whole = exponent + 1;
        // Stripped zeros are put back here: 100 keeps the single digit 1 and needs three places.
        // 1234.568 has exponent 3, so four digits go before the point.
        for (int k = 0; k < whole; ++k)
            *out++ = k < count ? digits[k] : '0';
        if (count > whole) {
            *out++ = '.';
            put(std::string_view(digits + whole, static_cast<size_t>(count - whole)));
        }
        return out;
    }
    *out++ = '0';
    *out++ = '.';
    // 0.05 has exponent -2, which gives one zero after the point before the 5.
    for (int k = 0; k < -exponent - 1; ++k)
        *out++ = '0';
    put(std::string_view(digits, static_cast<size_t>(count)));
    return out;
}

void appendint(std::string& out, int value) {
    char buf[kLongestNumberCell];
    out.append(buf, writeint(buf, value));
}

void appendfloat(std::string& out, float value) {
    char buf[kLongestNumberCell];
    out.append(buf, writefloat(buf, value));
}

void appendstring(std::string& out, const DbString& value) {
    const std::string_view s = value.view();
    size_t start = 0;
    // Copies the runs between line feeds whole; start is always just past the last line feed, and
    // the final append takes the tail, which may be empty.
    for (size_t at = s.find('\n'); at != std::string::npos; at = s.find('\n', start)) {
        out.append(s, start, at - start);
        out += "\\n";
        start = at + 1;
    }
    out.append(s, start, std::string::npos);
}

std::string formatint(int value) {
    std::string out;
    appendint(out, value);
    return out;
}

std::string formatfloat(float value) {
    std::string out;
    appendfloat(out, value);
    return out;
}

std::string formatbool(bool value) {
    // The case is fixed on writing, though parsebool accepts any.
    return value ? "True" : "False";
}

std::string formatstring(const DbString& value) {
    std::string out;
    appendstring(out, value);
    return out;
}

}  // namespace DB
