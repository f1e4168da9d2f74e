/*
 * Turns posted device events into the state that the Input queries read during a frame. Events
 * wait in a queue until beginFrame(), run as a frame-start hook, applies them in order to the one
 * shared DeviceState, derives touches from the mouse and then updates the axes. Buttons remember
 * the frame number of their last change, so the down and up queries lapse by themselves when the
 * frame count moves. The inject functions post to the same queue, so what they send shows only
 * after the next beginFrame().
 */
#include "engine/input/input.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/runtime.h"
#include "engine/core/runtime_hooks.h"
#include "engine/input/input_axes.h"

namespace engine {
namespace {

// Each frame starts by taking the events read since the last; a reset forgets every device.
[[maybe_unused]] const bool kRuntimeHooks =
    runtime_hooks::added([] { Input::beginFrame(); }, [] { Input::reset(); });

// A button's state: held now, and the frames in which it last went down and up.
struct ButtonState {
    bool held = false;
    // The frame count starts at 0, so -1 matches no frame and an untouched button reports neither
    // a press nor a release.
    int64_t downFrame = -1;
    int64_t upFrame = -1;

    void set(bool down, int64_t frame) {
        // A repeated report of the same state keeps the old frame number, so a second "down" while
        // held is not a new press.
        if (down == held) return;
        held = down;
        (down ? downFrame : upFrame) = frame;
    }
    bool wentDown(int64_t frame) const { return downFrame == frame; }
    bool wentUp(int64_t frame) const { return upFrame == frame; }
};

constexpr int kMouseButtons = 5;
// Finger distance of a pinch at rest, and its change per wheel step, in pixels.
constexpr float kPinchRest = 100;
constexpr float kPinchPerWheelStep = 20;

// Scroll, edits and touches are rebuilt each frame; held buttons, axes, the pointer and the text
// input settings last until something changes them.
struct DeviceState {
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<ButtonState, kMouseButtons> mouse{};
    // One set of buttons and axes serves every pad: the pad number of a button or axis event is
    // not looked at.
    std::array<ButtonState, static_cast<size_t>(PadButton::Count)> padButtons{};
    std::array<float, static_cast<size_t>(PadAxis::Count)> padAxes{};
    // Names by pad number. An unplugged pad keeps its entry with an empty name, so the other names
    // do not shift in getJoystickNames().
    std::map<int, std::string> pads;
    Vec2 pointer;
    Vec2 lastPointer;
    Vec2 scroll;
    bool mousePresent = true;
    bool cursorVisible = true;
    bool textInput = false;
    TextInputRect textRect;
    std::vector<TextEdit> edits;
    // Touches from the mouse.
    std::vector<Touch> touches;
    // Decided at the press and kept for the whole drag, so letting go of Control midway does not
    // drop the second finger.
    bool pinchDrag = false;
    Vec2 pinchCentre;
    std::vector<InputEvent> queue;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

int64_t frame() {
    return Runtime::get().frameCount();
}

bool modifierHeld(const DeviceState& s) {
    return s.keys[static_cast<size_t>(KeyCode::LeftControl)].held ||
           s.keys[static_cast<size_t>(KeyCode::RightControl)].held;
}

bool held(const DeviceState& s, KeyCode a, KeyCode b) {
    return s.keys[static_cast<size_t>(a)].held || s.keys[static_cast<size_t>(b)].held;
}

// Modifiers are read as they stand at this event, so a Shift pressed earlier in the same batch
// counts and one pressed later does not.
void recordKeyPress(DeviceState& s, KeyCode key) {
    TextEdit edit;
    edit.kind = TextEdit::Kind::Key;
    edit.key = key;
    edit.shift = held(s, KeyCode::LeftShift, KeyCode::RightShift);
    // Control and Command both set the one flag, so text code need not tell them apart.
    edit.control = held(s, KeyCode::LeftControl, KeyCode::RightControl) ||
                   held(s, KeyCode::LeftCommand, KeyCode::RightCommand);
    s.edits.push_back(std::move(edit));
}

void apply(DeviceState& s, const InputEvent& e, int64_t now) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            // None is no key, and Count would index one past the end of the array.
            if (e.key != KeyCode::None && e.key != KeyCode::Count) {
                ButtonState& key = s.keys[static_cast<size_t>(e.key)];
                // Must come before set(), which would hide that the key was up. It also means that
                // pressing one Shift alone records an edit with shift false.
                if (e.down && !key.held) recordKeyPress(s, e.key);
                key.set(e.down, now);
            }
            break;
        case InputEvent::Kind::KeyRepeat:
            if (e.key != KeyCode::None && e.key != KeyCode::Count) recordKeyPress(s, e.key);
            break;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Composition: {
            TextEdit edit;
            edit.kind = e.kind == InputEvent::Kind::Text ? TextEdit::Kind::Text
                                                         : TextEdit::Kind::Composition;
            edit.text = e.text;
            edit.cursor = e.cursor;
            s.edits.push_back(std::move(edit));
            break;
        }
        case InputEvent::Kind::MouseButton:
            // An unknown button changes no state, yet the event still shows that a mouse is there.
            if (e.button >= 0 && e.button < kMouseButtons) s.mouse[e.button].set(e.down, now);
            s.mousePresent = true;
            break;
        case InputEvent::Kind::MouseMove:
            s.pointer = e.position;
            s.mousePresent = true;
            break;
        case InputEvent::Kind::Scroll:
            // Adds up within the frame: two steps of 1 are read as 2.
            s.scroll = s.scroll + e.delta;
            break;
        case InputEvent::Kind::MousePresence:
            s.mousePresent = e.down;
            break;
        case InputEvent::Kind::PadButton:
            if (e.button >= 0 && e.button < static_cast<int>(PadButton::Count))
                s.padButtons[e.button].set(e.down, now);
            break;
        case InputEvent::Kind::PadAxis:
            // A value that is not finite becomes 0, since clamp would let NaN through; 1.7 becomes
            // 1.
            if (e.button >= 0 && e.button < static_cast<int>(PadAxis::Count))
                s.padAxes[e.button] = std::isfinite(e.value) ? std::clamp(e.value, -1.0f, 1.0f) : 0;
            break;
        case InputEvent::Kind::PadConnected:
            // An empty name is what marks an unplugged pad, so a nameless one gets a stand-by
            // name.
            s.pads[e.pad] = e.name.empty() ? "Controller" : e.name;
            break;
        case InputEvent::Kind::PadDisconnected:
            if (auto it = s.pads.find(e.pad); it != s.pads.end()) it->second.clear();
            // Going through set() gives each held button a release in this frame; buttons already
            // up report nothing.
            for (auto& b : s.padButtons)
                b.set(false, now);
            s.padAxes.fill(0);
            break;
    }
}

Touch fingerAt(int id, Vec2 position, Vec2 previous, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.position = position;
    t.deltaPosition = position - previous;
    t.phase = phase;
    return t;
}

// The touches the mouse stands for in this frame.
void emulateTouches(DeviceState& s, int64_t now) {
    s.touches.clear();
    const ButtonState& left = s.mouse[0];
    // Relies on beginFrame() having saved lastPointer before the new events moved the pointer.
    Vec2 moved = s.pointer - s.lastPointer;
    bool still = moved == Vec2{};
    if (left.wentDown(now)) s.pinchDrag = modifierHeld(s);
    if (left.held || left.wentUp(now)) {
        // The order of the tests matters: a press is Began even if the pointer also moved, and a
        // release is Ended even if it moved.
        TouchPhase phase = left.wentDown(now) ? TouchPhase::Began
                           : !left.held       ? TouchPhase::Ended
                           : still            ? TouchPhase::Stationary
                                              : TouchPhase::Moved;
        if (left.wentDown(now)) s.pinchCentre = s.pointer;
        if (!s.pinchDrag) {
            s.touches.push_back(fingerAt(0, s.pointer, s.lastPointer, phase));
        } else {
            // The second finger mirrors the first about the place of the press.
            Vec2 c = s.pinchCentre;
            // With the press at x 100 and the pointer at x 130, the mirror is at 2 * 100 - 130 =
            // 70, so the fingers are 60 apart. At the press itself both stand on the same point.
            Vec2 mirror = c * 2 - s.pointer;
            Vec2 lastMirror = c * 2 - s.lastPointer;
            s.touches.push_back(fingerAt(0, s.pointer, s.lastPointer, phase));
            s.touches.push_back(fingerAt(1, mirror, lastMirror, phase));
        }
        // A drag takes precedence, so the wheel makes no pinch while the left button is held or
        // just released.
        return;
    }
    if (s.scroll.y != 0) {
        // A wheel step is a pinch about the pointer: away from the user spreads the fingers.
        float half = kPinchRest / 2;
        // One step up gives 50 + 20 / 2 = 60, so the distance goes from 100 to 120. Five steps
        // down would give 0; the floor of 1 keeps the fingers from meeting or crossing.
        float nowHalf = std::max(1.0f, half + s.scroll.y * kPinchPerWheelStep / 2);
        Vec2 p = s.pointer;
        // Both fingers are reported as Moved from the rest distance, and last only for frames with
        // scrolling: no Began or Ended goes with them.
        s.touches.push_back(
            fingerAt(0, {p.x - nowHalf, p.y}, {p.x - half, p.y}, TouchPhase::Moved));
        s.touches.push_back(
            fingerAt(1, {p.x + nowHalf, p.y}, {p.x + half, p.y}, TouchPhase::Moved));
    }
}

size_t index(KeyCode key) {
    return static_cast<size_t>(key);
}

// The queries test this before indexing, so None, Count and values outside them answer false.
bool validKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

// Unlike keys, the value 0 is a real button here.
bool validPad(PadButton button) {
    return static_cast<int>(button) >= 0 && button < PadButton::Count;
}

}  // namespace

bool Input::getKey(KeyCode key) {
    return validKey(key) && state().keys[index(key)].held;
}
bool Input::getKeyDown(KeyCode key) {
    return validKey(key) && state().keys[index(key)].wentDown(frame());
}
bool Input::getKeyUp(KeyCode key) {
    return validKey(key) && state().keys[index(key)].wentUp(frame());
}
// Looks at the keyboard only; mouse and pad buttons do not count.
bool Input::anyKeyDown() {
    int64_t now = frame();
    for (const ButtonState& k : state().keys)
        if (k.wentDown(now)) return true;
    return false;
}

bool Input::getMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && state().mouse[button].held;
}
bool Input::getMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && state().mouse[button].wentDown(frame());
}
bool Input::getMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && state().mouse[button].wentUp(frame());
}
Vec2 Input::mousePosition() {
    return state().pointer;
}
// Movement over the last batch of events, not since the previous call.
Vec2 Input::mouseDelta() {
    return state().pointer - state().lastPointer;
}
Vec2 Input::mouseScrollDelta() {
    return state().scroll;
}
bool Input::mousePresent() {
    return state().mousePresent;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}
// An index out of range gives a default Touch rather than an error.
Touch Input::getTouch(int i) {
    const auto& touches = state().touches;
    return i >= 0 && i < static_cast<int>(touches.size()) ? touches[i] : Touch{};
}

bool Input::getPadButton(PadButton button) {
    return validPad(button) && state().padButtons[static_cast<size_t>(button)].held;
}
bool Input::getPadButtonDown(PadButton button) {
    return validPad(button) && state().padButtons[static_cast<size_t>(button)].wentDown(frame());
}
bool Input::getPadButtonUp(PadButton button) {
    return validPad(button) && state().padButtons[static_cast<size_t>(button)].wentUp(frame());
}
float Input::getPadAxis(PadAxis axis) {
    // A negative axis turns into a huge unsigned number, so the single comparison below rejects
    // both ends.
    auto i = static_cast<size_t>(axis);
    return i < state().padAxes.size() ? state().padAxes[i] : 0.0f;
}
// In order of pad number, with an empty string for each pad that was unplugged.
std::vector<std::string> Input::getJoystickNames() {
    std::vector<std::string> names;
    for (const auto& [id, name] : state().pads)
        names.push_back(name);
    return names;
}

bool Input::cursorVisible() {
    return state().cursorVisible;
}
void Input::setCursorVisible(bool visible) {
    state().cursorVisible = visible;
}

// The list is emptied by the next beginFrame(), so copy what must last longer.
const std::vector<TextEdit>& Input::textEdits() {
    return state().edits;
}
bool Input::textInputActive() {
    return state().textInput;
}
void Input::setTextInputActive(bool active) {
    state().textInput = active;
}
TextInputRect Input::textInputRect() {
    return state().textRect;
}
void Input::setTextInputRect(const TextInputRect& pixels) {
    state().textRect = pixels;
}

void Input::post(const InputEvent& event) {
    state().queue.push_back(event);
}

void Input::beginFrame() {
    DeviceState& s = state();
    int64_t now = frame();
    // Saved before the events are applied; afterwards the pointer is already the new one and every
    // movement would be zero.
    s.lastPointer = s.pointer;
    s.scroll = {};
    s.edits.clear();
    // Takes the whole batch, leaving the queue free for events of the next frame; the clear() is
    // there because a moved-from vector has no promised contents.
    std::vector<InputEvent> reports = std::move(s.queue);
    s.queue.clear();
    // A press and a release in one batch both count for this frame.
    for (const InputEvent& e : reports)
        apply(s, e, now);
    // Needs the final pointer, buttons and scroll of the batch, so it follows the loop.
    emulateTouches(s, now);
    // Unscaled time, so the axes keep responding when the time scale is 0.
    InputAxes::update(Runtime::get().unscaledDeltaTime());
}

// Also drops events still queued, and puts the cursor and mouse presence back to true.
void Input::reset() {
    state() = DeviceState{};
    InputAxes::reset();
}

namespace inject {
// Only adds a text edit: the key's held state and getKeyDown() are left alone.
void keyRepeat(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyRepeat;
    e.key = key;
    e.down = true;
    Input::post(e);
}
void text(const std::string& utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = utf8;
    Input::post(e);
}
void composition(const std::string& utf8, int cursor) {
    InputEvent e;
    e.kind = InputEvent::Kind::Composition;
    e.text = utf8;
    e.cursor = cursor;
    Input::post(e);
}
void key(KeyCode key, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    e.down = down;
    Input::post(e);
}
void mouseButton(int button, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.button = button;
    e.down = down;
    Input::post(e);
}
void mouseMove(Vec2 position) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMove;
    e.position = position;
    Input::post(e);
}
void scroll(Vec2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.delta = delta;
    Input::post(e);
}
// The button travels as a plain number in the field that padAxis() uses for its axis; the event's
// kind tells them apart.
void padButton(PadButton button, bool down, int pad) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadButton;
    e.button = static_cast<int>(button);
    e.down = down;
    e.pad = pad;
    Input::post(e);
}
void padAxis(PadAxis axis, float value, int pad) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadAxis;
    e.button = static_cast<int>(axis);
    e.value = value;
    e.pad = pad;
    Input::post(e);
}
void padConnected(const std::string& name, int pad) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadConnected;
    e.name = name;
    e.pad = pad;
    Input::post(e);
}
void padDisconnected(int pad) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadDisconnected;
    e.pad = pad;
    Input::post(e);
}
// The move goes first so that the press lands at the position. All three events fall in one batch,
// so for a button that was up, both the down and up queries are true in that frame while
// getMouseButton() is false.
void tap(Vec2 position, int button) {
    mouseMove(position);
    mouseButton(button, true);
    mouseButton(button, false);
}
}  // namespace inject

}  // namespace engine
