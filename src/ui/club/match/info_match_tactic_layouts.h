#pragma once

// Layouts of a side's tactic panel: the match information screen's, with its analysis and its
// tactic change, and the hero draft's, with the four map lanes.

#include "ui/club/match/info_match_tactic.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

// `club` false: the rival's panel, with the initiative comparison and no tactic change.
WidgetPart<ui::UICEOInfoMatchTactic> infoMatchTacticLayout(bool club);
// The hero draft's panel: the tactic and the four map lanes, each side's heroes and the lane's
// hit chance.
WidgetPart<ui::UICEOInfoMatchTactic> draftTacticLayout(bool club);

}  // namespace layout
