#pragma once

// A player's answers where the club's flow waits for screens that cannot answer yet, and the
// club-creation choice a new game's first house needs to play its days. Used by tests and by a
// benchmark.

#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/gamer_data.h"
#include "engine/core/runtime.h"
#include "engine/ui/selectable.h"
#include "support/due_club_match.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"

namespace first_house {

// Before the house loads: the story is skipped.
inline void skipTheStory() {
    club::GameMode_CEOHistory::ignoreTutorialHard = true;
}

inline club::PlayerControllerCEO* player() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? dynamic_cast<club::PlayerControllerCEO*>(mode->Player()) : nullptr;
}

// The morning's day summary, and the competition-start alert it may lead to, closed by their
// close buttons (Back, where there is none); false when neither is open.
inline bool closeMorningScreen() {
    core::GameMode_Base* mode = core::GM::Get();
    ui::GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    if (!manager) return false;
    for (ui::GUIType type :
         {ui::GUIType::CEO_ALERT_START_COMPETITION, ui::GUIType::CEO_DAY_SUMMARY}) {
        if (!manager->IsScreenOpen(type)) continue;
        ui::CanvasLoader* loader = manager->GetGUI(type);
        ui::UIScreenBase* screen = loader ? loader->screen.get() : nullptr;
        if (!screen) return false;
        if (screen->closeButton)
            screen->closeButton->onClick.invoke();
        else
            screen->CloseScreen();
        return true;
    }
    return false;
}

// The season's start is read and left, a pop-up is closed, the morning's summary is closed, a
// due match is resolved.
inline void answerHoldingScreens() {
    club::PlayerControllerCEO* controller = player();
    if (!controller) return;
    const std::string state = controller->CurrentStateName();
    if (state == "CEO_SeasonStart")
        controller->ManageEvent(
            std::make_shared<club::CEOGUIClickNextEvent>(ui::GUIType::CEO_START_LEAGUE));
    else if (state == "CEO_ShowGenericGUI")
        controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    else if (state == "CEO_TeamSleep" && closeMorningScreen())
        return;
    else if (clubMatchDue(state, core::ScheduleManager::Instance.get())) {
        resolveClubMatch();
        controller->ManageEvent(std::make_shared<core::StopTaskEvent>());
    }
}

// A new club's house intro has flown and handed back to the world camera (or was not due).
inline bool introOver() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
    return cameras && !cameras->IntroHouseCamera();
}

}  // namespace first_house
