#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::render {

// The code points of a UTF-8 string; a malformed or overlong sequence, a surrogate or a value
// beyond U+10FFFF reads as U+FFFD, one per bad byte, so broken text still shows where it breaks.
std::vector<char32_t> decodeUtf8(std::string_view utf8);

}  // namespace engine::render
