#pragma once

// Requests of the team's screens: hiring staff, the team tasks and the training's result.

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "data/hub/table_fwd.h"

namespace core {

// The hiring screen of one kind of staff.
struct HireStaffRequest {
    club::CEOStaffType staffType{};
    static constexpr ui::GUIType screen = ui::GUIType::CEO_STAFF_MARKET;
};

// The information of the team task (the row may be none).
struct TeamTaskInfoRequest {
    DB::CCeo_List_Team_TasksPtr task;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TEAMTASK;
};

// The result of the team task (the row may be none).
struct TeamTaskResultRequest {
    DB::CCeo_List_Team_TasksPtr task;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TEAMTASK_RESULT;
};

// The team training's result with its tactic (the row may be none).
struct TeamTrainingResultRequest {
    DB::CCeo_Tactics_QorPtr tactic;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_TEAM_TRAINING_RESULT;
};

}  // namespace core
