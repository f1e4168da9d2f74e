/*
 * Answers the tactic call by reporting it to base::notBuilt by name; both arguments are ignored.
 */
#include "ui/club/overlays/overlay_screens_port.h"

namespace ui {

void NotBuiltOverlayScreensPort::SetTeamTrainingResultTactic(UIScreenBase&,
                                                             const DB::CCeo_Tactics_QorPtr&) {
    base::notBuilt("UICEOTeamTrainingResult.SetTacticData");
}

}  // namespace ui
