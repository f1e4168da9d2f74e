#include "engine/core/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
    return !resolve(path).empty();
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    fs::path file = resolve(path);
    if (file.empty()) {
        Log::warning("Resource not found: " + path);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("Resource not readable: " + path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
