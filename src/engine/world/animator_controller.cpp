#include "engine/world/animator_controller.h"

#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {

std::map<std::string, std::function<AnimatorController()>>& builders() {
    static std::map<std::string, std::function<AnimatorController()>> registry;
    return registry;
}

}  // namespace

const AnimatorState* AnimatorLayer::state(const std::string& name) const {
    int index = stateIndex(name);
    return index < 0 ? nullptr : &states[static_cast<size_t>(index)];
}

int AnimatorLayer::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimatorParameter* AnimatorController::parameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void AnimatorController::registerController(const std::string& path,
                                            std::function<AnimatorController()> builder) {
    builders()[path] = std::move(builder);
}

bool AnimatorController::has(const std::string& path) {
    return builders().count(path) > 0;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path) {
    auto it = builders().find(path);
    if (it == builders().end()) {
        Log::warning("Animator controller " + path + " not found");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>(it->second());
    if (controller->name.empty()) controller->name = path;
    return controller;
}

}  // namespace engine
