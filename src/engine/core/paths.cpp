#include "engine/core/paths.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/background_files.h"

#ifndef VANTARO_VERSION
#define VANTARO_VERSION "0.0.0"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& explicitRoot() {
    static std::optional<fs::path> root;
    return root;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

fs::path home() {
    std::string h = env("HOME");
    return h.empty() ? fs::temp_directory_path() : fs::path(h);
}

fs::path xdg(const char* variable, const fs::path& fallback) {
    std::string v = env(variable);
    return v.empty() ? fallback : fs::path(v);
}

}  // namespace

std::optional<fs::path> Paths::root() {
    if (explicitRoot()) return explicitRoot();
    std::string v = env("VANTARO_DATA_ROOT");
    if (!v.empty()) return fs::path(v);
    return std::nullopt;
}

void Paths::setRoot(const fs::path& root) {
    // Writes under the old root end there.
    background_files::finishAll();
    if (root.empty())
        explicitRoot().reset();
    else
        explicitRoot() = root;
}

fs::path Paths::documents() {
    if (auto r = root()) return *r / "documents";
    return xdg("XDG_DOCUMENTS_DIR", home() / "Documents");
}

fs::path Paths::persistentData() {
    if (auto r = root()) return *r / "data";
    return xdg("XDG_DATA_HOME", home() / ".local" / "share") / "vantaro";
}

fs::path Paths::applicationData() {
    if (auto r = root()) return *r / "config";
    return xdg("XDG_CONFIG_HOME", home() / ".config") / "vantaro";
}

fs::path Paths::temporaryCache() {
    if (auto r = root()) return *r / "cache";
    return xdg("XDG_CACHE_HOME", home() / ".cache") / "vantaro";
}

bool Paths::ensureDirectory(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

bool Paths::isWritable(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    fs::path probe = dir / ".write_probe";
    {
        std::ofstream out(probe);
        if (!out) return false;
    }
    fs::remove(probe, ec);
    return true;
}

std::string Application::version() {
    return VANTARO_VERSION;
}

std::string Application::systemLanguageCode() {
    std::string lang = env("LC_ALL");
    if (lang.empty()) lang = env("LC_MESSAGES");
    if (lang.empty()) lang = env("LANG");
    if (lang.size() < 2 || lang == "C" || lang == "POSIX") return "en";
    return lang.substr(0, 2);
}

std::string Application::systemLanguage() {
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"de", "German"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"},
        {"zh", "Chinese"}, {"ko", "Korean"},     {"pl", "Polish"},  {"tr", "Turkish"}};
    auto it = names.find(systemLanguageCode());
    return it == names.end() ? "Unknown" : it->second;
}

}  // namespace engine
