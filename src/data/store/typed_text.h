#pragma once

#include <string_view>

namespace DB {

// What a string cell of the table text cannot hold as it is: a backslash (followed by "n" it
// reads back as a line feed) and a TAB (it splits the cell). The text fields whose text goes
// into the tables refuse them as the player types, so a typed name comes back as typed.
inline constexpr std::u32string_view kRefusedTypedCharacters = U"\\\t";

}  // namespace DB
