#pragma once

#include <string>
#include <string_view>

namespace DB {

// True when `name` can stand as one file name inside a save folder: not empty, not "." or "..",
// no "/" or "\", no ".." and no control character.
bool isPlainFileName(std::string_view name);

// `text` with control characters written as \xNN, for log lines.
std::string printable(std::string_view text);

}  // namespace DB
