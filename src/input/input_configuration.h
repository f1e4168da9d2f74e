#pragma once

#include <vector>

#include "engine/input/input_axes.h"

namespace input {

// The game's input configuration: every named axis of the catalog, the names the default input
// source and the free-look camera read as text, and what each is bound to.
std::vector<engine::AxisBinding> gameAxisBindings();
// Installs it in the engine.
void configureGameInput();

}  // namespace input
