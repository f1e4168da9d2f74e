#pragma once

#include <string>
#include <string_view>

namespace engine {

// Named axes of the input configuration, read as a value or as a button. The back end (or a
// test) writes their state; an axis nobody wrote reads 0 and not pressed.
class InputAxes {
  public:
    static float value(std::string_view axis);
    // Held in the current frame.
    static bool held(std::string_view axis);
    // Went down during the current frame.
    static bool down(std::string_view axis);

    static void setValue(std::string_view axis, float value);
    // A press that starts in this frame counts as down for this frame only.
    static void setHeld(std::string_view axis, bool held);
    static void reset();
};

}  // namespace engine
