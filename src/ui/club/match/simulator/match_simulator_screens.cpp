/*
 * Describes the live match screen in one record: how to create it, lay it out, finish it and
 * register its requests.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match/simulator/match_simulator.h"
#include "ui/club/match/simulator/match_simulator_layouts.h"
#include "ui/club/match/simulator/match_simulator_requests.h"

namespace layout {

ScreenType screens::matchSimulator() {
    // Not closable, so the player leaves through the match flow instead.
    return {.type = ui::GUIType::CEO_MATCH_SIMULATOR,
            .assetPath = "CEOMode/UICEOMatchSimulator/GUI_CEO_Match_Simulator",
            .titleKey = "_ui_title_match_simulator",
            .frame = Frame::Hud,
            .closable = false,
            .factory = screenOf<ui::UICEOMatchSimulator>(),
            .layout = matchSimulatorLayout,
            .finish = finishMatchSimulator,
            .requests = ui::addMatchSimulatorRequests};
}

}  // namespace layout
