#pragma once

#include <string>

#include "engine/ui/geometry.h"

namespace engine {

using ui::Vec2;

// Keyboard keys by their meaning on the layout in use.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Return,
    Escape,
    Space,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Minus,
    Plus,
    Comma,
    Period,
    KeypadEnter,
    Count
};

// Buttons and axes of a game controller, as SDL's game-controller mapping names them.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
// Sticks read -1 to 1 (up is +1 on the Y axes), triggers 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Pointer axes a named axis can read.
enum class MouseAxis { None, X, Y, ScrollWheel };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One report of a device. Reports are queued and take effect at the start of the next frame,
// all in that frame: a press and a release in one report batch both count for it.
struct InputEvent {
    enum class Kind {
        Key,
        MouseButton,
        MouseMove,
        Scroll,
        MousePresence,
        PadButton,
        PadAxis,
        PadConnected,
        PadDisconnected,
        KeyRepeat,    // a held key typing again
        Text,         // committed text, UTF-8
        Composition,  // the input method's pending text
    };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int button = 0;     // mouse button (0 left, 1 right, 2 middle) or PadButton
    bool down = false;  // keys and buttons; presence for MousePresence
    Vec2 position;      // pointer position in canvas pixels, origin top-left
    Vec2 delta;         // scroll (y up is away from the user)
    float value = 0;    // pad axis
    int pad = 0;        // controller id
    std::string name;   // connected controller's name
    std::string text;   // typed or pending text
    int cursor = 0;     // the caret within pending text, in code points
};

// The caret of the field being typed into, in the drawable's pixels.
struct TextInputRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const TextInputRect&) const = default;
};

// One step of typing in a frame, in the order typed: committed text, the input method's
// pending text (empty when it is dropped), or a key press, a held key's repeats included, with
// the modifiers held at that moment.
struct TextEdit {
    enum class Kind { Text, Composition, Key };
    Kind kind = Kind::Text;
    std::string text;
    int cursor = 0;  // Composition: the caret within the pending text, in code points
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;  // Control, or Command on a Mac
};

}  // namespace engine
