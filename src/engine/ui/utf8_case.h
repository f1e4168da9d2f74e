#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Case changes that do not depend on a culture: Latin (with its accented letters), Greek and
// Cyrillic; other characters stay. Bad UTF-8 sequences become U+FFFD (engine/render/utf8.h).
std::string toUpperInvariant(std::string_view utf8);
std::string toLowerInvariant(std::string_view utf8);
// Lower case, then the first letter of every word upper case.
std::string toTitleCase(std::string_view utf8);
// Lower case, then the first character upper case.
std::string toUpperFirst(std::string_view utf8);

}  // namespace engine::ui
