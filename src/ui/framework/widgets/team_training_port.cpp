/*
 * Answers a tactic choice by calling base::notBuilt with the call's name.
 */
#include "ui/framework/widgets/team_training_port.h"

namespace ui {

void NotBuiltTeamTrainingScreenPort::selectTactic(engine::Component&, const DB::CCeo_Tactics_Qor&) {
    base::notBuilt("UICEOTeamTraining.selectTactic");
}

}  // namespace ui
