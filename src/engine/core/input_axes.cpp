/*
 * Keeps one record per axis name in a process-wide table behind the static methods. Readers look a
 * name up without creating it, while writers make the record on first use. A press is stored as
 * the number of the frame it began in, so nothing has to clear it when that frame ends.
 */
#include "engine/core/input_axes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct AxisState {
    float value = 0;
    bool held = false;
    int64_t downFrame = -1;
};

std::map<std::string, AxisState, std::less<>>& axes() {
    static std::map<std::string, AxisState, std::less<>> states;
    return states;
}

const AxisState* find(std::string_view axis) {
    auto it = axes().find(axis);
    return it == axes().end() ? nullptr : &it->second;
}

AxisState& stateOf(std::string_view axis) {
    auto it = axes().find(axis);
    if (it == axes().end()) it = axes().emplace(std::string(axis), AxisState{}).first;
    return it->second;
}

}  // namespace

float InputAxes::value(std::string_view axis) {
    const AxisState* state = find(axis);
    return state ? state->value : 0.0f;
}

bool InputAxes::held(std::string_view axis) {
    const AxisState* state = find(axis);
    return state && state->held;
}

bool InputAxes::down(std::string_view axis) {
    const AxisState* state = find(axis);
    return state && state->downFrame == Runtime::get().frameCount();
}

void InputAxes::setValue(std::string_view axis, float value) {
    stateOf(axis).value = value;
}

void InputAxes::setHeld(std::string_view axis, bool held) {
    AxisState& state = stateOf(axis);
    // Only the change from released to held stamps the frame: held written in frames 10 and 11
    // leaves 10, so down() is true in 10 and false in 11.
    if (held && !state.held) state.downFrame = Runtime::get().frameCount();
    state.held = held;
}

void InputAxes::reset() {
    axes().clear();
}

}  // namespace engine
