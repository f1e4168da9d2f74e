#pragma once

#include <string>
#include <vector>

#include "engine/input/input_types.h"

namespace engine {

// The devices as they stand in the current frame: keys, mouse buttons, the pointer, the scroll
// wheel, touches and game controllers. Back ends and tests report device changes with `post`;
// the runtime applies the reports at the start of each frame, so "went down" and "went up" hold
// for exactly the frame that took the report.
//
// On a desktop the touches come from the mouse: the left button dragged is one finger; the
// wheel, or a left drag with Control held, is a two-finger pinch around the pointer.
class Input {
  public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // Any key went down this frame.
    static bool anyKeyDown();

    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    // Canvas pixels, origin top-left.
    static Vec2 mousePosition();
    // Pointer movement since the last frame, in canvas pixels.
    static Vec2 mouseDelta();
    // Wheel movement this frame; y above 0 is away from the user.
    static Vec2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // The touch at that index; a default touch when there is none.
    static Touch getTouch(int index);

    static bool getPadButton(PadButton button);
    static bool getPadButtonDown(PadButton button);
    static bool getPadButtonUp(PadButton button);
    static float getPadAxis(PadAxis axis);
    // One entry per controller ever connected; a disconnected one leaves an empty name.
    static std::vector<std::string> getJoystickNames();

    static bool cursorVisible();
    static void setCursorVisible(bool visible);

    // What was typed this frame, in order.
    static const std::vector<TextEdit>& textEdits();
    // Typed text and the input method are on while a text field has the focus; the back end
    // follows.
    static bool textInputActive();
    static void setTextInputActive(bool active);
    // Where the caret of the field being typed into is, in pixels (the input method places its
    // candidates by it).
    static TextInputRect textInputRect();
    static void setTextInputRect(const TextInputRect& pixels);

    // Queues a report for the next frame.
    static void post(const InputEvent& event);
    // Applies the queued reports for the frame now starting (the runtime calls it).
    static void beginFrame();
    // Forgets every device state and report; the pointer goes back to the origin.
    static void reset();
};

// Reports for tests and tools, in device terms; each takes effect at the next frame.
namespace inject {
void key(KeyCode key, bool down);
void mouseButton(int button, bool down);
void mouseMove(Vec2 position);
void scroll(Vec2 delta);
void padButton(PadButton button, bool down, int pad = 0);
void padAxis(PadAxis axis, float value, int pad = 0);
void padConnected(const std::string& name, int pad = 0);
void padDisconnected(int pad = 0);
// A press and release at one place in the same frame.
void tap(Vec2 position, int button = 0);
// A held key typing again (it stays down).
void keyRepeat(KeyCode key);
void text(const std::string& utf8);
void composition(const std::string& utf8, int cursor = 0);
}  // namespace inject

}  // namespace engine
