#include "ui/layouts/screen_entries.h"

#include "ui/club/match/presentation/match_presentation.h"
#include "ui/club/match/presentation/match_presentation_layouts.h"

namespace layout {

ScreenType screens::matchPresentation() {
    return {.type = ui::GUIType::CEO_MATCH_PRESENTATION,
            .assetPath = "CEOMode/UICEOCombatLaneInfo/GUI_CEO_Combat_Lane_Info",
            .titleKey = "_ui_title_lane_info",
            .factory = screenOf<ui::UICEOCombatLaneInfo>(),
            .layout = matchPresentationLayout,
            .finish = finishMatchPresentation};
}

}  // namespace layout
