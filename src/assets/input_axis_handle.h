#pragma once

#include <string_view>

#include "engine/input/input_axes.h"

namespace assets {

// One named axis of the input configuration. It caches nothing: every read asks the engine.
// Handles have no equality of their own; each axis has exactly one, its TSInput field.
class InputAxisHandle {
  public:
    explicit constexpr InputAxisHandle(const char* name) : name_(name) {}
    InputAxisHandle(const InputAxisHandle&) = delete;
    InputAxisHandle& operator=(const InputAxisHandle&) = delete;

    constexpr std::string_view Name() const { return name_; }
    float Value() const { return engine::InputAxes::value(name_); }
    // Held as a button in the current frame.
    bool IsPressed() const { return engine::InputAxes::held(name_); }
    // Pressed during the current frame.
    bool Down() const { return engine::InputAxes::down(name_); }

  private:
    const char* name_;
};

}  // namespace assets
