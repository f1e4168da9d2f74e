#pragma once

#include "ui/toolkit/layout_tree.h"

namespace engine {
class Runtime;
}

namespace layout {

// The report form: e-mail, description, send and close, and the small button offered after a
// fault when reports are not sent automatically.
toolkit::Node reportFormLayout();
void registerReportPrefabs(engine::Runtime& runtime);

}  // namespace layout
