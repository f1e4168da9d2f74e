#pragma once

// Small helpers shared by the hero, tactic and gamer rules.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/util/enum_util.h"

namespace DB {

// The id as icon names end in it: a leading "0" below 10 (7 gives "07", 12 gives "12").
inline std::string iconNumber(int id) {
    std::string text = std::to_string(id);
    return id <= 9 ? "0" + text : text;
}

// A float truncated toward zero to an int; out-of-range values stop at the int limits and NaN
// reads 0.
inline int truncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The enumerator with exactly that name (no trimming, no numbers), or none.
template <NamedEnum E>
std::optional<E> enumByExactName(std::string_view name) {
    for (const auto& entry : enumEntries<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace DB
