/*
 * Works out where the program's folders are and offers the checks and moves that go with them.
 * Each folder function asks root() first: a root set in the program wins, then VANTARO_DATA_ROOT,
 * and without either xdg() reads the folder's own variable or takes its default under home().
 * Paths are worked out again on each call and are not created by asking for them;
 * ensureDirectory() does that. Application reads the language from the locale variables through
 * the same env() helper.
 */
#include "engine/core/paths.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/background_files.h"
#include "engine/core/log.h"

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

// With HOME unset or empty, the defaults are built under the temporary folder.
fs::path home() {
    std::string h = env("HOME");
    return h.empty() ? fs::temp_directory_path() : fs::path(h);
}

// A relative value is not a folder anyone can rely on (it would move with the working folder):
// it is ignored, with one warning per variable.
fs::path xdg(const char* variable, const fs::path& fallback) {
    std::string v = env(variable);
    if (v.empty()) return fallback;
    fs::path folder(v);
    if (folder.is_absolute()) return folder;
    static std::mutex guard;
    static std::set<std::string> warned;
    bool first = false;
    {
        std::lock_guard lock(guard);
        // insert() reports true only the first time a variable is seen. The lock covers just the
        // shared set, so the warning is logged after it is released.
        first = warned.insert(variable).second;
    }
    if (first)
        Log::warning(std::string(variable) + " is not an absolute path and is ignored; " +
                     fallback.string() + " is used");
    return fallback;
}

// Moves a folder's files one by one where a rename cannot (another file system).
bool copyThenRemove(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::copy(from, to, fs::copy_options::recursive, ec);
    if (ec) {
        // A partial copy left at `to` would make the next moveFromFormerPlace() take the move as
        // already done. The separate code keeps the copy's own error in `ec` for the caller's
        // warning.
        std::error_code ignored;
        fs::remove_all(to, ignored);
        return false;
    }
    fs::remove_all(from, ec);
    return true;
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
    // The "vantaro" subfolder belongs to the XDG form only: a root of /tmp/t gives /tmp/t/data,
    // while XDG_DATA_HOME=/srv/d gives /srv/d/vantaro.
    return xdg("XDG_DATA_HOME", home() / ".local" / "share") / "vantaro";
}

fs::path Paths::applicationData() {
    return persistentData();
}

fs::path Paths::formerApplicationData() {
    return configuration();
}

fs::path Paths::configuration() {
    if (auto r = root()) return *r / "config";
    return xdg("XDG_CONFIG_HOME", home() / ".config") / "vantaro";
}

fs::path Paths::state() {
    if (auto r = root()) return *r / "state";
    return xdg("XDG_STATE_HOME", home() / ".local" / "state") / "vantaro";
}

fs::path Paths::temporaryCache() {
    if (auto r = root()) return *r / "cache";
    return xdg("XDG_CACHE_HOME", home() / ".cache") / "vantaro";
}

bool Paths::ensureDirectory(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    // The answer comes from what is on disk now, not from create_directories(), which also returns
    // false when the folder already exists, for instance because another process has just made it.
    return fs::is_directory(dir, ec);
}

bool Paths::isWritable(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    fs::path probe = dir / ".write_probe";
    {
        // The stream closes at the end of this block, before the probe is removed.
        std::ofstream out(probe);
        if (!out) return false;
    }
    fs::remove(probe, ec);
    return true;
}

bool Paths::moveFromFormerPlace(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // symlink_status() looks at the link itself, so a link whose target is gone still counts as
    // present, here and for `to`.
    if (!fs::exists(fs::symlink_status(from, ec))) return false;
    if (fs::exists(fs::symlink_status(to, ec))) return false;
    if (!ensureDirectory(to.parent_path())) {
        Log::warning("Cannot move " + from.string() + " to " + to.string() +
                     ": the folder cannot be made; it stays where it is");
        return false;
    }
    fs::rename(from, to, ec);
    // Only a move to another file system goes on to the copy below; other errors end here with the
    // source untouched.
    if (ec && ec != std::errc::cross_device_link) {
        Log::warning("Cannot move " + from.string() + " to " + to.string() + " (" + ec.message() +
                     "); it stays where it is");
        return false;
    }
    if (ec && !copyThenRemove(from, to, ec)) {
        Log::warning("Cannot copy " + from.string() + " to " + to.string() + " (" + ec.message() +
                     "); it stays where it is");
        return false;
    }
    Log::info("Moved " + from.string() + " to " + to.string());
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
    // With LC_ALL and LC_MESSAGES empty, LANG=pt_BR.UTF-8 gives "pt", which systemLanguage() turns
    // into "Portuguese".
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
