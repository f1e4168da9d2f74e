#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The user's folders. They follow XDG on Linux; one root (set by --data-root or the environment
// variable VANTARO_DATA_ROOT) moves them all under a single folder, which tests and CI use.
class Paths {
  public:
    static std::filesystem::path documents();
    static std::filesystem::path persistentData();
    static std::filesystem::path applicationData();
    static std::filesystem::path temporaryCache();

    // Moves every folder under `root`; an empty path returns to the XDG folders
    // (or VANTARO_DATA_ROOT when that variable is set).
    static void setRoot(const std::filesystem::path& root);
    static std::optional<std::filesystem::path> root();

    // Creates the folder (and its parents) when missing; false when it cannot be made.
    static bool ensureDirectory(const std::filesystem::path& dir);
    // True when a file can be created in the folder.
    static bool isWritable(const std::filesystem::path& dir);
};

// Application information.
class Application {
  public:
    static std::string version();
    // The system language as a language name ("English", "Spanish", ...), from LANG / LC_ALL.
    static std::string systemLanguage();
    // The two-letter code of the system language ("en", "es", ...).
    static std::string systemLanguageCode();
};

}  // namespace engine
