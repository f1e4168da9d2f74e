#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

#ifndef VANTARO_RESOURCE_DIR
#define VANTARO_RESOURCE_DIR "resources"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& overrideRoot() {
    static std::optional<fs::path> root;
    return root;
}

}  // namespace

fs::path Resources::root() {
    if (overrideRoot()) return *overrideRoot();
    if (const char* v = std::getenv("VANTARO_RESOURCES"); v && *v) return fs::path(v);
    return fs::path(VANTARO_RESOURCE_DIR);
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
