#pragma once

// Layouts of the HUD's team boxes: the club's own team and the next rival with its initiative.

#include "ui/club/hud/hud_team_info.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOHUD_TeamInfo> teamInfoLayout(bool rival);
// The competitions a team still plays, one button per slot.
WidgetPart<ui::UICEOHUD_TeamCompetitionsBox> teamCompetitionsLayout(int slots);

}  // namespace layout
