#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_types.h"

namespace engine {

// What one named axis of the input configuration reads. Keys and buttons make it a button
// (held, down, up) and give it -1, 0 or +1, smoothed over time; a pad axis or a pointer axis
// gives its value as it stands. The value is the source of largest magnitude.
struct AxisBinding {
    std::string name;
    std::vector<KeyCode> positiveKeys;
    std::vector<KeyCode> negativeKeys;
    std::vector<int> mouseButtons;
    std::vector<PadButton> positivePadButtons;
    std::vector<PadButton> negativePadButtons;
    std::optional<PadAxis> padAxis;
    // Subtracted from the pad axis (two triggers on one axis).
    std::optional<PadAxis> negativePadAxis;
    bool invert = false;
    MouseAxis mouseAxis = MouseAxis::None;
    // Pad axis magnitudes below this read 0; the rest is stretched back to 0..1.
    float deadZone = 0.19f;
    // Units per second towards the pressed direction (pointer axes: value per pixel or step).
    float sensitivity = 3;
    // Units per second back to 0 once released.
    float gravity = 3;
    // Pressing the opposite direction jumps to 0 first.
    bool snap = true;
};

// Named axes of the input configuration, read as a value or as a button. Each frame the
// configured axes are computed from the devices (Input); an axis nobody configured or wrote
// reads 0 and not pressed. Writing an axis directly (setValue, setHeld) takes it off the
// devices until the next reset.
class InputAxes {
  public:
    // Replaces the configuration; states start from rest.
    static void configure(std::vector<AxisBinding> bindings);
    static bool defined(std::string_view axis);

    // Smoothed value.
    static float value(std::string_view axis);
    static float rawValue(std::string_view axis);
    // Held in the current frame.
    static bool held(std::string_view axis);
    // Went down during the current frame.
    static bool down(std::string_view axis);
    // Went up during the current frame.
    static bool up(std::string_view axis);

    static void setValue(std::string_view axis, float value);
    // A press that starts in this frame counts as down for this frame only.
    static void setHeld(std::string_view axis, bool held);

    // Computes the configured axes from the devices for a frame of `deltaSeconds`.
    static void update(float deltaSeconds);
    // Forgets the states and the configuration.
    static void reset();
};

}  // namespace engine
