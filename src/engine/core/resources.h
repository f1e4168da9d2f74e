#pragma once

#include <filesystem>
#include <optional>
#include <string>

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

    // The folder resources are read from: VANTARO_RESOURCES, else the source tree's resources/.
    static std::filesystem::path root();
    static void setRoot(const std::filesystem::path& root);
};

}  // namespace engine
