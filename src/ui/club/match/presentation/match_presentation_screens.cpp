#include "ui/layouts/screen_entries.h"

#include "ui/club/match/presentation/match_presentation.h"
#include "ui/club/match/presentation/match_presentation_layouts.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;

}  // namespace

ScreenType screens::matchPresentation() {
    return {.type = ui::GUIType::CEO_MATCH_PRESENTATION,
            .assetPath = "CEOMode/UICEOCombatLaneInfo/GUI_CEO_Combat_Lane_Info",
            .titleKey = "_ui_title_lane_info",
            // Over the live match it presents: on the match's own layer the match's cards, which
            // sort over their screen, would come through it.
            .layer = L::GUI_Popups,
            .factory = screenOf<ui::UICEOCombatLaneInfo>(),
            .layout = matchPresentationLayout,
            .finish = finishMatchPresentation};
}

}  // namespace layout
