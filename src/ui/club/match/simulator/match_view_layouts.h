#pragma once

// Layouts of the live match view's widgets: the two team panels with their hero and gamer
// boxes, towers, nexus, tactic card and tactic skill strip; the lane command boards; the game
// log; the dragon and the lane chances; the analysis panels and the sponsor mission box. Each
// has a builder that makes one under a parent with its looks and animations in place.

#include <string>

#include "ui/club/match/simulator/match_dragon_chance.h"
#include "ui/club/match/simulator/match_game_log.h"
#include "ui/club/match/simulator/match_info_panels.h"
#include "ui/club/match/simulator/match_lane_commands.h"
#include "ui/club/match/simulator/match_tactic_strip.h"
#include "ui/club/match/simulator/match_team_panel.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

// The club's side is blue, the rival's red.
WidgetPart<ui::UICEOMatchSimulatorExtendedSetTeam> matchTeamPanelLayout(bool clubSide);
WidgetPart<ui::UICEOMatchSimulatorExtendedSetTactic> matchTacticStripLayout();
WidgetPart<ui::UICEOMatchSimulatorGameButtons> matchGameButtonsLayout();
WidgetPart<ui::UICEOMatchSimulatorRivalCommands> matchRivalCommandsLayout();
WidgetPart<ui::UICEOMatchSimulatorGameLog> matchGameLogLayout();
WidgetPart<ui::UICEOMatchSimulatorExtendedDragon> matchDragonLayout();
WidgetPart<ui::UICEOMatchSimulatorExtendedLaneChance> matchLaneChanceLayout(
    const std::string& laneKey);
WidgetPart<ui::UICEOMatchSimulatorInfoPanelController> matchInfoPanelLayout();
WidgetPart<ui::UICEOMatchSimulatorSponsorMissionBox> matchMissionBoxLayout();
// Every widget of one round's view: both panels and, between them, the dragon, the lane
// chances (top, mid, bot, jungle), the log, both boards, the mission box and the analysis.
toolkit::Node matchRoundWidgetsLayout();

// Gives the widgets below `root` what a layout does not hold: the animators' states and
// triggers, and the canvases of their own that the lane highlight lifts.
void finishMatchWidgets(engine::GameObject& root);

ui::UICEOMatchSimulatorExtendedSetTeam& buildMatchTeamPanel(engine::GameObject& parent,
                                                            bool clubSide);
ui::UICEOMatchSimulatorGameButtons& buildMatchGameButtons(engine::GameObject& parent);
ui::UICEOMatchSimulatorRivalCommands& buildMatchRivalCommands(engine::GameObject& parent);
ui::UICEOMatchSimulatorGameLog& buildMatchGameLog(engine::GameObject& parent);
ui::UICEOMatchSimulatorExtendedDragon& buildMatchDragon(engine::GameObject& parent);
ui::UICEOMatchSimulatorExtendedLaneChance& buildMatchLaneChance(engine::GameObject& parent);
ui::UICEOMatchSimulatorInfoPanelController& buildMatchInfoPanel(engine::GameObject& parent);
ui::UICEOMatchSimulatorSponsorMissionBox& buildMatchMissionBox(engine::GameObject& parent);
// The whole round view's widgets under `parent`; its root.
engine::GameObject& buildMatchRoundWidgets(engine::GameObject& parent);

}  // namespace layout
