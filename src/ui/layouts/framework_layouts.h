#pragma once

// Layouts of the framework's own pieces: the alerts' content and the curtain.

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace layout {

// The title, message and the accept and cancel buttons of an alert, wired to its screen.
void alertContent(engine::GameObject& body);
void clubAlertContent(engine::GameObject& body);
// The curtain asset under the curtain's catalog name, and the value-change pop-up.
void registerCurtain(engine::Runtime& runtime);

}  // namespace layout
