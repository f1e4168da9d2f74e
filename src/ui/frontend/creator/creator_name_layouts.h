#pragma once

// Layouts of the creator's talents and name steps.

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The five play profiles with their marks, the description, Back and Continue.
toolkit::Node characterTalentsLayout();
// The name field, the random name, Back and Finish.
toolkit::Node characterNameLayout();
// The preset tool: a preset name, Save and Load.
toolkit::Node npcDataEditorLayout();

}  // namespace layout
