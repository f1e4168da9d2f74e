#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Case changes that do not depend on a culture: Latin (with its accented letters), Greek and
// Cyrillic; other characters stay. Invalid UTF-8 bytes become U+FFFD.
std::string toUpperInvariant(std::string_view utf8);
std::string toLowerInvariant(std::string_view utf8);
// Lower case, then the first letter of every word upper case.
std::string toTitleCase(std::string_view utf8);
// Lower case, then the first character upper case.
std::string toUpperFirst(std::string_view utf8);

// Decodes one code point at `at` and moves past it; invalid input yields U+FFFD and one byte.
char32_t decodeUtf8(std::string_view text, size_t& at);
void appendUtf8(std::string& out, char32_t point);

}  // namespace engine::ui
