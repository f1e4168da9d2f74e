#pragma once

#include "engine/core/object.h"

namespace engine::ui {

// Marks a canvas whose graphics take the pointer on their own (a nested canvas given its own
// sorting keeps its clicks with it).
class GraphicRaycaster : public Component {};

}  // namespace engine::ui
