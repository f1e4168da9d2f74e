#include "ui/toolkit/layout_prefabs.h"

#include <set>

namespace toolkit {

namespace {

// The same names whatever runtime holds them, so nothing to reset between runs.
std::set<std::string>& names() {
    static std::set<std::string> registered;
    return registered;
}

}  // namespace

void registerLayoutPrefab(engine::Runtime& runtime, const std::string& name,
                          engine::PrefabBuilder builder) {
    names().insert(name);
    runtime.registerPrefab(name, std::move(builder));
}

std::vector<std::string> layoutPrefabs() {
    return {names().begin(), names().end()};
}

}  // namespace toolkit
