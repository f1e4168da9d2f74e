#pragma once

// Layouts of the transfer market: its four tabs, the players tab's filters and list, the staff
// tab's filters, and the gamer row (GUI_CEO_Market_Player_Row).

#include "ui/toolkit/layout_tree.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace layout {

toolkit::Node marketLayout();
toolkit::Node marketPlayerRowLayout();
void registerMarketPrefabs(engine::Runtime& runtime);

}  // namespace layout
