/*
 * Describes the two training screens for the screen table, tying a GUI type to its asset path,
 * title, component factory and layout. The handler that opens the result is attached to the
 * training screen's entry, not to the result's own.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/training/team_training.h"
#include "ui/club/training/team_training_layouts.h"
#include "ui/club/training/team_training_result.h"
#include "ui/club/training/training_requests.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

ScreenType screens::teamTraining() {
    return {.type = GUIType::CEO_TEAM_TRAINING,
            .assetPath = "CEOMode/UICEOTeamTraining/GUI_CEO_Team_Training",
            .titleKey = "_ui_title_team_training",
            .factory = screenOf<ui::UICEOTeamTraining>(),
            .layout = teamTrainingLayout,
            .requests = ui::addTrainingRequests};
}

// The popup is not closable by its frame, so the layout's Accept button provides the way out,
// through OnAccept.
ScreenType screens::teamTrainingResult() {
    return {.type = GUIType::CEO_TEAM_TRAINING_RESULT,
            .assetPath = "CEOMode/UICEOTeamTraining/GUI_CEO_Team_Training_Result",
            .titleKey = "_ui_title_team_training_result",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .closable = false,
            .factory = screenOf<ui::UICEOTeamTrainingResult>(),
            .layout = teamTrainingResultLayout};
}

}  // namespace layout
