#pragma once

// The screen type, declared: enough to pass, keep and compare one. Its values and names are in
// gui_type.h.

namespace ui {
enum class GUIType : int;
}  // namespace ui
