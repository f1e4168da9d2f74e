#pragma once

// Layouts of the house overlays: the room task widgets and the task labels screen that holds
// them, the status icons and task panel over the members, the hover cards, and the team task
// information, result and all-tasks screens.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class Runtime;
}
namespace ui {
class UICEOTaskAllinfo;
class UICEOTaskInfo;
class UICEOTaskResult;
}  // namespace ui

namespace layout {

toolkit::Node tasks3DLayout();
toolkit::Node npcTooltipLayout();
toolkit::Node staffTooltipLayout();
toolkit::Node taskInfoLayout();
toolkit::Node taskResultLayout();
toolkit::Node taskAllInfoLayout();
// The member's two floating overlays, as world-space canvases.
toolkit::Node worldGamerStatusLayout();
toolkit::Node worldTaskInfoLayout();

// The overlays' prefabs ("GUI_CEO_Common_World_GamerStatus", "GUI_CEO_Common_World_Task_Info").
void registerOverlayPrefabs(engine::Runtime& runtime);

// The team task screens have no asset: these build them under the parent, unfilled.
ui::UICEOTaskInfo& buildTaskInfo(engine::GameObject& parent);
ui::UICEOTaskResult& buildTaskResult(engine::GameObject& parent);
ui::UICEOTaskAllinfo& buildTaskAllInfo(engine::GameObject& parent);

}  // namespace layout
