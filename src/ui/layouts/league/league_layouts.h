#pragma once

// Layouts of the league widgets: a round's results and the playoff brackets.

#include "ui/framework/widgets/league_playoff.h"
#include "ui/framework/widgets/league_results.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

template <class Widget>
using LeaguePart = toolkit::Part<engine::GameObject, engine::ui::RectTransform, Widget>;

// One fixture: date, both teams with flag and emblem, the score and the club's marker.
LeaguePart<ui::UICEOCommonResultsBox> resultsBoxLayout();
// The round selector over `boxes` fixture rows.
LeaguePart<ui::UICEOCommonResultsPanel> resultsPanelLayout(int boxes = 8);
// One bracket match.
LeaguePart<ui::UICEOCommonBracket> bracketLayout();
// A bracket for `teams` teams: its matches round by round, the champion and the ranking.
LeaguePart<ui::UICEOCommonPlayoffPanel> playoffPanelLayout(int teams);
// The brackets for 32, 16 and 8 teams, one shown at a time.
LeaguePart<ui::UICEOCommonPlayoff> playoffLayout();

}  // namespace layout
