#pragma once

// Layouts of the HUD's line-up parts: the member boxes of the line-up row, the small member
// panel and the mood pop-up.

#include "ui/club/hud/hud_gamer_info.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOHUD_TeamMember> teamMemberLayout();
// Five member boxes in a row, line-up positions 1 to 5 from the left.
WidgetPart<ui::UICEOHUD_TeamGroup> teamGroupLayout();
WidgetPart<ui::UICEOHUD_TeamMemberInfo> teamMemberInfoLayout();

// The mood pop-up: five slot anchors along the bottom and the panel that moves to one, with the
// gamer, his mood bar and three solution rows.
WidgetPart<ui::UICEOHUD_GamerInfo> gamerInfoPopupLayout();
// The same as the screen of its own type, whose component the screen's root carries.
toolkit::Node gamerInfoPopupScreenLayout();

}  // namespace layout
