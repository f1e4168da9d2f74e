#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Read-only content shipped with the game (resources/). Paths are given without extension,
// as "locales/locales" or "db/datos_est"; a ".txt" file of that name is found too.
class Resources {
  public:
    // The text of a resource, or none (with a warning) when it is missing. A folder of that
    // name stands for the text of all its .txt files joined in name order.
    static std::optional<std::string> loadText(const std::string& path);
    static bool exists(const std::string& path);
    static std::filesystem::path resolve(const std::string& path);

    // The folder resources are read from: the one set here, else VANTARO_RESOURCES, else the
    // first folder of `search()` that holds the content.
    static std::filesystem::path root();
    static void setRoot(const std::filesystem::path& root);

    // The folders the content is looked for in, in order, and the first one that holds it
    // (empty when none does). VANTARO_RESOURCES, when set, is the only one.
    struct Search {
        std::filesystem::path found;
        std::vector<std::filesystem::path> looked;
    };
    static Search search();
    // The same search from given places: the folder VANTARO_RESOURCES names (empty when unset),
    // the executable's folder, and the build folder with its checkout's resources.
    struct Places {
        std::filesystem::path chosen;
        std::filesystem::path executableFolder;
        std::filesystem::path buildFolder;
        std::filesystem::path checkoutResources;
        std::filesystem::path installedRelative;  // from the executable's folder
    };
    static Search search(const Places& places);
    // Empty when the game's content is where `root()` reads; else what is wrong, naming the
    // folders looked in.
    static std::string missingContent();
    // True when the folder holds the game's content, not just any folder.
    static bool holdsContent(const std::filesystem::path& folder);
};

}  // namespace engine
