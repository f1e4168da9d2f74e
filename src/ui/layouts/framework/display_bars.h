#pragma once

// Sliders that only show a value: a fixed range and no focus stop.

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The slider part with that range, not interactable (keyboard and pads pass it by).
toolkit::Node displayBar(toolkit::Node slider, float minValue, float maxValue);

}  // namespace layout
