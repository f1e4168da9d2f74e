#pragma once

#include "engine/core/object.h"

namespace layout {

constexpr const char* kPanelMainMenuPrefab = "UIMainMenu";

// The panel menu under its own canvas: the start, new-game, slots and options panels and the
// row of links.
void buildPanelMainMenu(engine::GameObject& root);

}  // namespace layout
