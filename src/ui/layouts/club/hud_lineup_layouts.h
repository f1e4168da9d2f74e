#pragma once

// Layouts of the HUD's line-up parts: the member boxes of the line-up column and the small
// member panel.

#include "ui/club/hud/hud_team_group.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOHUD_TeamMember> teamMemberLayout();
// Five member boxes in a row, line-up positions 1 to 5 from the left.
WidgetPart<ui::UICEOHUD_TeamGroup> teamGroupLayout();
WidgetPart<ui::UICEOHUD_TeamMemberInfo> teamMemberInfoLayout();

}  // namespace layout
