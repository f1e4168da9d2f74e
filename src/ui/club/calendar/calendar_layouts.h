#pragma once

// Layouts of the calendar screen: the month header, the grid of 28 day boxes (each spawned from
// GUI_CEO_Calendar_GridBox), the fixture tooltip and the friendly-match panel with its team rows.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace layout {

toolkit::Node calendarLayout();
toolkit::Node calendarGridBoxLayout();
toolkit::Node calendarTeamRelationRowLayout();
void registerCalendarPrefabs(engine::Runtime& runtime);

}  // namespace layout
