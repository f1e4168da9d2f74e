/*
 * Once per frame, update turns the device state in Input into one stored state per named axis, and
 * the query methods only look that state up. Keys and buttons drive a smoothed digital part, pad
 * and pointer axes an analog part, and the larger magnitude becomes the value. Update has to run
 * after Input has applied the frame's reports, and queries must see the same frame number for down
 * and up to match.
 */
#include "engine/input/input_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine {
namespace {

struct AxisState {
    // Null for an axis that exists only because code wrote it; otherwise it points into
    // Configuration::bindings.
    const AxisBinding* binding = nullptr;
    bool written = false;  // set by code, not by the devices
    float value = 0;
    float raw = 0;
    float digital = 0;  // smoothed value of the keys and buttons
    bool held = false;
    // Edges are kept as frame numbers, so they lapse by themselves once the frame count moves on
    // and nothing has to clear them.
    int64_t downFrame = -1;
    int64_t upFrame = -1;
};

struct Configuration {
    // The states point at these elements, so the vector must not be resized while any state refers
    // to it.
    std::vector<AxisBinding> bindings;
    std::map<std::string, AxisState, std::less<>> states;
};

Configuration& config() {
    static Configuration c;
    return c;
}

const AxisState* find(std::string_view axis) {
    auto it = config().states.find(axis);
    return it == config().states.end() ? nullptr : &it->second;
}

AxisState& written(std::string_view axis) {
    auto& states = config().states;
    auto it = states.find(axis);
    if (it == states.end()) it = states.emplace(std::string(axis), AxisState{}).first;
    // From here on update skips the axis, until configure or reset clears the states.
    it->second.written = true;
    return it->second;
}

int64_t frame() {
    return Runtime::get().frameCount();
}

bool anyKey(const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Input::getKey(k); });
}

bool anyPad(const std::vector<PadButton>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [](PadButton b) { return Input::getPadButton(b); });
}

float outsideDeadZone(std::optional<PadAxis> axis, float deadZone) {
    if (!axis) return 0;
    float v = Input::getPadAxis(*axis);
    float magnitude = std::fabs(v);
    if (magnitude < deadZone) return 0;
    // Full travel reads exactly 1.
    float stretched = magnitude >= 1 || deadZone >= 1 ? 1 : (magnitude - deadZone) / (1 - deadZone);
    // With a dead zone of 0.2, a reading of -0.6 has magnitude 0.6, stretches to (0.6 - 0.2) / 0.8
    // = 0.5 and gets its sign back as -0.5.
    return std::copysign(std::min(stretched, 1.0f), v);
}

float padValue(const AxisBinding& b) {
    float v =
        outsideDeadZone(b.padAxis, b.deadZone) - outsideDeadZone(b.negativePadAxis, b.deadZone);
    // The difference of two sticks can reach 2, as in 1 - (-1).
    v = std::clamp(v, -1.0f, 1.0f);
    return b.invert ? -v : v;
}

float pointerValue(const AxisBinding& b) {
    float v = 0;
    switch (b.mouseAxis) {
        case MouseAxis::None:
            return 0;
        case MouseAxis::X:
            v = Input::mouseDelta().x;
            break;
        case MouseAxis::Y:
            v = -Input::mouseDelta().y;  // up is positive
            break;
        case MouseAxis::ScrollWheel:
            v = Input::mouseScrollDelta().y;
            break;
    }
    // Neither clamped nor scaled by frame time: 40 pixels at sensitivity 0.1 give 4.
    v *= b.sensitivity;
    return b.invert ? -v : v;
}

float larger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

float towards(float from, float to, float step) {
    // The min and max stop at the target: from 0.9 towards 1 with step 0.3 gives 1, not 1.2.
    if (from < to) return std::min(from + step, to);
    return std::max(from - step, to);
}

void compute(AxisState& s, float dt, int64_t now) {
    const AxisBinding& b = *s.binding;
    bool positive = anyKey(b.positiveKeys) || anyPad(b.positivePadButtons) ||
                    std::any_of(b.mouseButtons.begin(), b.mouseButtons.end(),
                                [](int m) { return Input::getMouseButton(m); });
    bool negative = anyKey(b.negativeKeys) || anyPad(b.negativePadButtons);
    // A press and release within one frame still counts as a press for that frame.
    bool tapped = std::any_of(b.positiveKeys.begin(), b.positiveKeys.end(),
                              [](KeyCode k) { return Input::getKeyDown(k); }) ||
                  std::any_of(b.positivePadButtons.begin(), b.positivePadButtons.end(),
                              [](PadButton p) { return Input::getPadButtonDown(p); }) ||
                  std::any_of(b.mouseButtons.begin(), b.mouseButtons.end(),
                              [](int m) { return Input::getMouseButtonDown(m); });
    // Opposite directions pressed together still count as held, although their target is 0 and the
    // value decays.
    bool held = positive || negative;
    if (held && !s.held) s.downFrame = now;
    if (!held && s.held) s.upFrame = now;
    // Held never turns true for such a tap, so both edges are set here; the target stays 0.
    if (!held && !s.held && tapped) s.downFrame = s.upFrame = now;
    s.held = held;

    float target = positive == negative ? 0.0f : (positive ? 1.0f : -1.0f);
    if (target != 0) {
        // From 0.6 with target -1 and a step of 0.3, snapping gives -0.3 in this frame; without it
        // the value would only drop to 0.3.
        if (b.snap && s.digital * target < 0) s.digital = 0;
        s.digital = towards(s.digital, target, b.sensitivity * dt);
    } else {
        s.digital = towards(s.digital, 0, b.gravity * dt);
    }
    float analog = larger(padValue(b), pointerValue(b));
    // Raw takes the unsmoothed target, so a key reads full strength in the frame it is pressed.
    s.raw = larger(target, analog);
    s.value = larger(s.digital, analog);
}

}  // namespace

void InputAxes::configure(std::vector<AxisBinding> bindings) {
    Configuration& c = config();
    c.bindings = std::move(bindings);
    c.states.clear();
    // When two bindings share a name, the later one wins.
    for (const AxisBinding& b : c.bindings)
        c.states[b.name].binding = &b;
}

bool InputAxes::defined(std::string_view axis) {
    const AxisState* s = find(axis);
    return s && s->binding;
}

float InputAxes::value(std::string_view axis) {
    const AxisState* s = find(axis);
    return s ? s->value : 0.0f;
}

float InputAxes::rawValue(std::string_view axis) {
    const AxisState* s = find(axis);
    return s ? s->raw : 0.0f;
}

bool InputAxes::held(std::string_view axis) {
    const AxisState* s = find(axis);
    return s && s->held;
}

bool InputAxes::down(std::string_view axis) {
    const AxisState* s = find(axis);
    return s && s->downFrame == frame();
}

bool InputAxes::up(std::string_view axis) {
    const AxisState* s = find(axis);
    return s && s->upFrame == frame();
}

void InputAxes::setValue(std::string_view axis, float value) {
    AxisState& s = written(axis);
    s.value = s.raw = value;
}

void InputAxes::setHeld(std::string_view axis, bool held) {
    AxisState& s = written(axis);
    if (held && !s.held) s.downFrame = frame();
    if (!held && s.held) s.upFrame = frame();
    s.held = held;
}

void InputAxes::update(float deltaSeconds) {
    int64_t now = frame();
    // A zero, negative or non-finite time stops the smoothing steps, but held, the edges and the
    // analog part are still refreshed.
    float dt = std::isfinite(deltaSeconds) && deltaSeconds > 0 ? deltaSeconds : 0;
    for (auto& [name, s] : config().states)
        if (s.binding && !s.written) compute(s, dt, now);
}

void InputAxes::reset() {
    Configuration& c = config();
    c.bindings.clear();
    c.states.clear();
}

}  // namespace engine
