#pragma once

// Layouts of the framework's own widgets: the alerts' bodies, the curtain and the value pop-up.

#include "engine/core/runtime.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

// The title, message and the cancel and accept buttons of an alert.
toolkit::Node alertLayout();
toolkit::Node clubAlertLayout();
// The curtain asset under the curtain's catalog name, and the value-change pop-up.
void registerFrameworkPrefabs(engine::Runtime& runtime);

}  // namespace layout
