#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The user's folders. They follow XDG on Linux (a variable that is unset, empty or not an
// absolute path gives the XDG default); one root (set by --data-root or the environment variable
// VANTARO_DATA_ROOT) moves them all under a single folder, which tests and CI use.
class Paths {
  public:
    // $XDG_DOCUMENTS_DIR or ~/Documents; the saves go under it when it is writable.
    static std::filesystem::path documents();
    // $XDG_DATA_HOME/vantaro: portraits, emblems, photos, analytics.
    static std::filesystem::path persistentData();
    // The game's own data files (the NPC presets): the data folder as well.
    static std::filesystem::path applicationData();
    // $XDG_CONFIG_HOME/vantaro: the preferences.
    static std::filesystem::path configuration();
    // $XDG_STATE_HOME/vantaro: the log.
    static std::filesystem::path state();
    static std::filesystem::path temporaryCache();

    // Where the NPC presets were kept before they moved to the data folder.
    static std::filesystem::path formerApplicationData();

    // Moves every folder under `root`; an empty path returns to the XDG folders
    // (or VANTARO_DATA_ROOT when that variable is set).
    static void setRoot(const std::filesystem::path& root);
    static std::optional<std::filesystem::path> root();

    // Creates the folder (and its parents) when missing; false when it cannot be made.
    static bool ensureDirectory(const std::filesystem::path& dir);
    // True when a file can be created in the folder.
    static bool isWritable(const std::filesystem::path& dir);
    // Moves a file or folder from where an earlier version kept it to `to`, unless `to` already
    // exists (then both are left alone). True when something was moved.
    static bool moveFromFormerPlace(const std::filesystem::path& from,
                                    const std::filesystem::path& to);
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
