/*
 * Looks up states, parameters and clips by name, and keeps two registries that map a path to a
 * builder function, one for plain controllers and one for overrides. Loading runs the builder
 * anew, so no built controller is cached. An override resolves by taking or loading its base,
 * which may come from an override too, and then swapping clips by name in a copy of it.
 */
#include "engine/world/animator_controller.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {

// A local static is built on the first call, so registrations made during static initialization
// work in whatever order they run.
std::map<std::string, std::function<AnimatorController()>>& builders() {
    static std::map<std::string, std::function<AnimatorController()>> registry;
    return registry;
}

std::map<std::string, std::function<AnimatorOverrideController()>>& overrideBuilders() {
    static std::map<std::string, std::function<AnimatorOverrideController()>> registry;
    return registry;
}

}  // namespace

const AnimatorState* AnimatorLayer::state(const std::string& name) const {
    int index = stateIndex(name);
    return index < 0 ? nullptr : &states[static_cast<size_t>(index)];
}

// The first of several states with one name wins.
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

// Duplicates are found by pointer, so two distinct clips that share a name are both listed.
std::vector<AnimationClipPtr> AnimatorController::animationClips() const {
    std::vector<AnimationClipPtr> out;
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            for (const AnimationClipPtr& clip : state.clips)
                if (clip && std::find(out.begin(), out.end(), clip) == out.end())
                    out.push_back(clip);
    return out;
}

// Each clip is looked up once: with A to B and B to C, a state on A ends up with B. Clips without
// a replacement stay, and this controller is not changed.
AnimatorController AnimatorController::overriddenBy(
    const AnimatorOverrideController& override) const {
    AnimatorController out = *this;
    out.overrides = name;
    if (!override.name.empty()) out.name = override.name;
    for (AnimatorLayer& layer : out.layers)
        for (AnimatorState& state : layer.states)
            for (AnimationClipPtr& clip : state.clips)
                if (clip)
                    if (AnimationClipPtr swapped = override.replacementOf(clip->name))
                        clip = std::move(swapped);
    return out;
}

void AnimatorController::registerOverride(const std::string& path,
                                          std::function<AnimatorOverrideController()> builder) {
    overrideBuilders()[path] = std::move(builder);
}

AnimationClipPtr AnimatorOverrideController::replacementOf(const std::string& clipName) const {
    for (const auto& [original, replacement] : clips)
        if (original == clipName) return replacement;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorOverrideController::resolve() const {
    std::shared_ptr<const AnimatorController> from = base;
    if (!from && !basePath.empty()) from = AnimatorController::load(basePath);
    if (!from) {
        Log::warning("Animator override " + name + " has no base controller");
        return nullptr;
    }
    return std::make_shared<AnimatorController>(from->overriddenBy(*this));
}

// Only a path already registered as a plain controller can be extended. Each addition wraps the
// builder before it, so later ones see the result of earlier ones, and registering the path again
// drops them all.
void AnimatorController::extendController(const std::string& path,
                                          std::function<void(AnimatorController&)> addition) {
    auto it = builders().find(path);
    if (it == builders().end()) return;
    it->second = [base = std::move(it->second), addition = std::move(addition)] {
        AnimatorController controller = base();
        addition(controller);
        return controller;
    };
}

bool AnimatorController::has(const std::string& path) {
    return builders().count(path) > 0 || overrideBuilders().count(path) > 0;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& path) {
    if (auto over = overrideBuilders().find(path); over != overrideBuilders().end()) {
        // Overrides of overrides are fine; a ring of them is not.
        static int depth = 0;
        // The depth counts loads nested through resolve. In a ring the ninth is refused, and the
        // null passes back out through each resolve.
        if (depth >= 8) {
            Log::warning("Animator override " + path + " is part of a ring of overrides");
            return nullptr;
        }
        AnimatorOverrideController override = over->second();
        // Set before resolve, which uses the name in its warning and for the resulting controller.
        if (override.name.empty()) override.name = path;
        ++depth;
        auto resolved = override.resolve();
        --depth;
        return resolved;
    }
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
