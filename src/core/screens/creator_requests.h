#pragma once

// Requests of the character creator's pop-ups.

#include <functional>

#include "base/ui/gui_type.h"
#include "engine/core/color.h"

namespace core {

// The colour picker on a colour: `accepted` hears the answer (true for accept), `changed` each
// colour picked meanwhile.
struct ColorPickerRequest {
    engine::Color start;
    std::function<void(bool ok)> accepted;
    std::function<void(engine::Color)> changed;
    static constexpr ui::GUIType screen = ui::GUIType::COLOR_PICKER;
};

// Closes the colour picker (one is loaded to close when none is).
struct ColorPickerCloseRequest {
    static constexpr ui::GUIType screen = ui::GUIType::COLOR_PICKER;
};

}  // namespace core
