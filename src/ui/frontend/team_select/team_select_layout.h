#pragma once

// The favourite-team choice of the title scene and its line-up render.

#include "engine/core/runtime.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node teamSelectLayout();
// "UIMainSelectTeam" (the choice on its own canvas, with its camera) and "TeamSelectRender".
void registerTeamSelectPrefabs(engine::Runtime& runtime);

}  // namespace layout
