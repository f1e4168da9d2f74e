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

// The whole file, or none when it cannot be read (then `error`, when given, says why).
// Anything but a regular file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::string* error = nullptr);

// Renames a damaged file to "<path>.damaged", or "<path>.damaged.2", ".3", … so that no earlier
// copy is replaced. The copy's path, or none (then `error` says why).
std::optional<std::filesystem::path> keepDamagedCopy(const std::filesystem::path& path,
                                                     std::string* error = nullptr);

}  // namespace engine
