#pragma once

#include "engine/ui/geometry.h"

namespace ui {

// The active world camera's size in pixels; the screen's without one.
engine::ui::Vec2 activeCameraPixels();

}  // namespace ui
