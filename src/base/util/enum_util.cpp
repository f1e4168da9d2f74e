/*
 * Reads a whole text as a decimal number, giving none for leftover characters or overflow.
 */
#include "base/util/enum_util.h"

#include <charconv>

namespace enum_detail {

std::optional<long long> parseInteger(std::string_view s) {
    // from_chars accepts a minus sign but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace enum_detail
