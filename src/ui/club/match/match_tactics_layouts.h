#pragma once

// Layouts of the tactics chooser that the match screens embed, and of its parts that the live
// match's tactic choice shares: a stat bar, the five stat bars and a priority box.

#include <vector>

#include "ui/club/match/match_tactics.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOTactics> matchTacticsLayout();
WidgetPart<ui::UICEOTactics_StatsBar> tacticStatsBarLayout(const char* key);
WidgetPart<ui::UICEOTactics_PriorityBox> tacticPriorityBoxLayout();

ui::UICEOTactics& buildMatchTactics(engine::GameObject& parent);

// The initiative and the four attack and defence bars, each bound to the owner's list.
template <class Owner>
toolkit::Node tacticStatBars(std::vector<engine::Ref<ui::UICEOTactics_StatsBar>> Owner::*field) {
    static const char* const kStatKeys[] = {"_ui_common_initiative", "_ui_common_hero_attack",
                                            "_ui_common_hero_defense", "_ui_common_core_attack",
                                            "_ui_common_core_defense"};
    std::vector<toolkit::Node> bars;
    for (const char* key : kStatKeys) {
        toolkit::Node bar = tacticStatsBarLayout(key);
        bar.bindings.push_back(toolkit::bindingTo(field));
        bars.push_back(std::move(bar));
    }
    return toolkit::Column("Stats", std::move(bars)).spacing(4);
}

}  // namespace layout
