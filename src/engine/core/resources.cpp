#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/executable_folder.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

// Set by the build: the checkout's resources and the build folder, read only by executables
// that still sit in that build folder, and where an install puts the content, relative to the
// installed executable's folder.
#ifndef VANTARO_RESOURCE_DIR
#define VANTARO_RESOURCE_DIR ""
#endif
#ifndef VANTARO_BUILD_DIR
#define VANTARO_BUILD_DIR ""
#endif
#ifndef VANTARO_INSTALLED_RESOURCES
#define VANTARO_INSTALLED_RESOURCES "../share/vantaro"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// Every content folder has its asset catalog.
constexpr const char* kContentMark = "catalog/resources.tsv";

std::optional<fs::path>& overrideRoot() {
    static std::optional<fs::path> root;
    return root;
}

const char* environmentRoot() {
    const char* value = std::getenv("VANTARO_RESOURCES");
    return value && *value ? value : nullptr;
}

Resources::Places placesOfThisBuild() {
    Resources::Places places;
    if (const char* chosen = environmentRoot()) places.chosen = chosen;
    places.executableFolder = executableFolder();
    places.buildFolder = VANTARO_BUILD_DIR;
    places.checkoutResources = VANTARO_RESOURCE_DIR;
    places.installedRelative = VANTARO_INSTALLED_RESOURCES;
    return places;
}

const Resources::Search& besideExecutable() {
    static const Resources::Search search = [] {
        Resources::Places places = placesOfThisBuild();
        places.chosen.clear();
        return Resources::search(places);
    }();
    return search;
}

}  // namespace

bool Resources::holdsContent(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / kContentMark, ec);
}

Resources::Search Resources::search() {
    if (environmentRoot()) return search(placesOfThisBuild());
    return besideExecutable();
}

// The folder chosen, alone; else an install's share folder, then the checkout that holds the
// executable's build folder, then the checkout this build was made from while the executable is
// still in its build folder.
Resources::Search Resources::search(const Places& places) {
    Search search;
    if (!places.chosen.empty()) {
        search.looked.push_back(places.chosen);
    } else if (!places.executableFolder.empty()) {
        const fs::path& exe = places.executableFolder;
        search.looked.push_back((exe / places.installedRelative).lexically_normal());
        search.looked.push_back((exe / ".." / "resources").lexically_normal());
        std::error_code ec;
        if (!places.buildFolder.empty() && !places.checkoutResources.empty() &&
            fs::equivalent(exe, places.buildFolder, ec))
            search.looked.push_back(places.checkoutResources);
    }
    for (const fs::path& folder : search.looked) {
        if (holdsContent(folder)) {
            search.found = folder;
            break;
        }
    }
    return search;
}

std::string Resources::missingContent() {
    if (overrideRoot()) return {};
    Search found = search();
    if (!found.found.empty()) return {};
    std::string message =
        "The game's content is missing: no folder with " + std::string(kContentMark) + " in";
    if (found.looked.empty()) message += " any known place (the executable's folder is unknown)";
    for (size_t i = 0; i < found.looked.size(); ++i)
        message += (i ? ", " : " ") + found.looked[i].string();
    if (!environmentRoot()) message += "; VANTARO_RESOURCES can name the folder";
    return message;
}

fs::path Resources::root() {
    if (overrideRoot()) return *overrideRoot();
    if (const char* chosen = environmentRoot()) return fs::path(chosen);
    const Search& search = besideExecutable();
    if (!search.found.empty()) return search.found;
    // Nothing holds the content: reads fail with their warnings, never from the working folder.
    return search.looked.empty() ? fs::path("/nonexistent") : search.looked.front();
}

void Resources::setRoot(const fs::path& root) {
    if (root.empty())
        overrideRoot().reset();
    else
        overrideRoot() = root;
}

fs::path Resources::resolve(const std::string& path) {
    fs::path base = root() / path;
    std::error_code ec;
    if (fs::is_regular_file(base, ec)) return base;
    fs::path txt = base;
    txt += ".txt";
    if (fs::is_regular_file(txt, ec)) return txt;
    return {};
}

bool Resources::exists(const std::string& path) {
    std::error_code ec;
    return !resolve(path).empty() || fs::is_directory(root() / path, ec);
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    // A folder of that name is one text made of its .txt files, in name order.
    std::error_code ec;
    fs::path folder = root() / path;
    if (fs::is_directory(folder, ec)) {
        std::vector<fs::path> parts;
        for (auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                parts.push_back(entry.path());
        std::sort(parts.begin(), parts.end());
        std::string text;
        for (auto& part : parts) {
            text += readFile(part).value_or("");
            if (!text.empty() && text.back() != '\n') text += '\n';
        }
        return text;
    }
    fs::path file = resolve(path);
    if (file.empty()) {
        Log::warning("Resource not found: " + path);
        return std::nullopt;
    }
    auto text = readFile(file);
    if (!text) Log::warning("Resource not readable: " + path);
    return text;
}

}  // namespace engine
