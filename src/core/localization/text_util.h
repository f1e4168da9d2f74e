#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/cell_codec.h"
#include "engine/render/utf8.h"

// Small text helpers of the localisation (no C++ locale involved).
namespace locale_text {

inline std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Removes every character of `chars` from both ends.
inline std::string_view trim(std::string_view text, std::string_view chars) {
    size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

// Every piece between separators, empty pieces included ("" gives one empty piece).
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        size_t next = text.find(separator, at);
        if (next == std::string_view::npos) {
            out.push_back(text.substr(at));
            return out;
        }
        out.push_back(text.substr(at, next - at));
        at = next + 1;
    }
}

inline std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (true) {
        size_t next = text.find(from, at);
        if (next == std::string_view::npos) {
            out.append(text.substr(at));
            return out;
        }
        out.append(text.substr(at, next - at));
        out.append(to);
        at = next + from.size();
    }
}

// Number of characters of a UTF-8 text (each bad sequence counts as one).
inline size_t charCount(std::string_view text) {
    return engine::render::countUtf8Points(text);
}

// A decimal 64-bit integer with an optional sign and nothing else.
inline std::optional<int64_t> parseInt64(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The general form of a 32-bit float: up to 7 significant digits, "." as decimal point.
inline std::string generalFloat(float value) {
    return DB::formatfloat(value);
}

}  // namespace locale_text
