#pragma once

// Story-mission triggers on a layout's controls: a press reports a mission objective or asks
// the story to start a mission.

#include <string_view>

#include "data/catalogs/mission_types.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

// A click on the button reports the objective and lets the running tutorial step on;
// switching a toggle on reports it without a tutorial step.
toolkit::Node ReportsObjective(toolkit::Node control, DB::CEOMissionObjective objective);

// A click on the button asks the story to start the mission.
toolkit::Node StartsMission(toolkit::Node button, DB::CEOMissions mission);

// ReportsObjective and StartsMission on every part named `partName` under `tree` (itself
// included); false, with a warning, when there is none.
bool ReportObjectiveAt(toolkit::Node& tree, std::string_view partName,
                       DB::CEOMissionObjective objective);
bool StartMissionAt(toolkit::Node& tree, std::string_view partName, DB::CEOMissions mission);

}  // namespace layout
