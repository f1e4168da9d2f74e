#include "engine/core/runtime_hooks.h"

#include <utility>
#include <vector>

namespace engine::runtime_hooks {

namespace {

// Function statics: rooms add theirs while the program loads, in any order of files.
std::vector<std::function<void()>>& frameStarts() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void addFrameStart(std::function<void()> step) {
    frameStarts().push_back(std::move(step));
}

void addReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void runFrameStarts() {
    for (const auto& step : frameStarts())
        step();
}

void runResets() {
    for (const auto& reset : resets())
        reset();
}

}  // namespace engine::runtime_hooks
