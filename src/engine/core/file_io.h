#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WriteResult {
    bool ok = false;
    bool diskFull = false;
    std::string message;
};

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`,
// so that a crash mid-write leaves the old file whole.
WriteResult writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

}  // namespace engine
