/*
 * Flow states that each put one screen in front of the house and wait for it to close.
 * InjectValues must come before OnEnter, because it copies from the event what OnEnter opens.
 * ManageEvent then turns the close into either a request for a follow-up screen, sent to the
 * controller, or the end of the task. OnExit closes the screen and unlocks the camera, so it also
 * cleans up when the flow leaves a state before its screen was closed.
 */
#include "club/flow/ceo_screen_states.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/flow_ports.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/events/screen_events.h"
#include "core/screens/alert_requests.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/team_requests.h"
#include "engine/core/log.h"

namespace club {
namespace {

// Compares the exact type, so a class derived from the close event would not match. A null event
// gives false, which lets callers cast right after a true result.
bool isClose(const core::BaseEventPtr& e) {
    return e && typeid(*e) == typeid(core::ClickedCloseEvent);
}

}  // namespace

void CEOState_ShowGenericGUI::InjectValues(const core::BaseEventPtr& e) {
    if (!e) return;
    if (typeid(*e) == typeid(CEOShowGenericGUIEvent)) {
        auto& gui = static_cast<CEOShowGenericGUIEvent&>(*e);
        guiType = gui.guiType;
        returnGuiType = gui.returnGuiType;
        request = gui.request;
    } else if (typeid(*e) == typeid(CEOShowTutorialEvent)) {
        guiType = ui::GUIType::CEO_TUTORIAL;
        // A named step travels in a tutorial request; with NONE the tutorial screen is opened
        // plainly by its type.
        CEOMissionTutorial = static_cast<CEOShowTutorialEvent&>(*e).step;
        if (CEOMissionTutorial != DB::CEOMissionTutorial::NONE)
            request = core::TutorialRequest{CEOMissionTutorial};
        else
            request = guiType;
    }
}

void CEOState_ShowGenericGUI::OnEnter() {
    CEOState_Base::OnEnter();
    lockCamera();
    core::ScreenService& screens = core::screens();
    // The check below reads the result at once, so a screen has to count as open by the time
    // openOn returns.
    request.openOn(screens);
    if (!screens.isOpen(guiType)) {
        // No close would ever come: the flow goes on as after one.
        engine::Log::warning("The screen " + enumName(guiType) + " cannot open");
        // Goes through the normal close path, so a return screen is still honoured: with CEO_TEAM
        // as returnGuiType the flow moves on to CEO_TEAM, with NONE the task stops.
        ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    }
}

void CEOState_ShowGenericGUI::ManageEvent(const core::BaseEventPtr& e) {
    if (!e) return;
    if (isClose(e)) {
        if (returnGuiType != ui::GUIType::NONE)
            sendToController(std::make_shared<CEOShowGenericGUIEvent>(returnGuiType));
        else
            stopTask();
    } else if (typeid(*e) == typeid(CEOAlertStartCompetitionEvent)) {
        // True keeps the state alive for the message; false means there is none to wait for, so
        // the task ends.
        if (!flowPort().showRoundOneMessage()) stopTask();
    }
}

void CEOState_ShowGenericGUI::OnExit() {
    Reset();
    // A tip that another screen takes the place of is not lost: it waits for the house.
    const bool tipCutShort = guiType == ui::GUIType::CEO_TUTORIAL &&
                             core::screens().isOpen(ui::GUIType::CEO_TUTORIAL) &&
                             CEOTutorialManager::currentTutorial != DB::CEOMissionTutorial::NONE;
    // tipCutShort has to be worked out before this close, as it depends on the tutorial still
    // being open.
    core::screens().close(guiType);
    if (tipCutShort) CEOTutorialManager::setAside();
    // A generic screen event does not touch this field, so without the reset the step would linger
    // into the next entry.
    CEOMissionTutorial = DB::CEOMissionTutorial::NONE;
    unlockCamera();
    CEOExitGenericGUIStateEvent exited;
    // Raised last, so listeners run once the screen has been closed and the camera released.
    core::GameMode_EventManager::TriggerEvent(exited);
}

void CEOState_ShowTMGUI::InjectValues(const core::BaseEventPtr& e) {
    if (!e || typeid(*e) != typeid(CEOShowTMGUIEvent)) return;
    auto& gui = static_cast<CEOShowTMGUIEvent&>(*e);
    guiType = gui.guiType;
    gamerID = gui.gamerId;
    returnGuiType = gui.returnGuiType;
    // The HUD flag comes with the event, so one state serves screens with and without it.
    HAS_HUD = gui.hasHud;
}

void CEOState_ShowTMGUI::OnEnter() {
    CEOState_Base::OnEnter();
    core::ScreenService& screens = core::screens();
    switch (guiType) {
        case ui::GUIType::CEO_PLAYER_TRAINING:
            screens.open(guiType);
            break;
        case ui::GUIType::CEO_PLAYER_INFO: {
            screens.open(core::StackedGamerCardRequest{gamerID});
            break;
        }
        case ui::GUIType::CEO_FISIO:
        case ui::GUIType::CEO_GAMER_BANINJURY: {
            GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
            // Without a club team the request still goes out, carrying a null member.
            engine::Component* member = team ? team->GetTeamMemberById(gamerID) : nullptr;
            if (guiType == ui::GUIType::CEO_FISIO)
                screens.open(core::PhysioRequest{member});
            else
                screens.open(core::BanInjuryRequest{member});
            break;
        }
        default:
            break;
    }
    lockCamera();
}

void CEOState_ShowTMGUI::ManageEvent(const core::BaseEventPtr& e) {
    if (!isClose(e)) return;
    if (returnGuiType != ui::GUIType::NONE)
        sendToController(std::make_shared<CEOShowGenericGUIEvent>(returnGuiType));
    else
        stopTask();
}

void CEOState_ShowTMGUI::OnExit() {
    Reset();
    core::screens().close(guiType);
    unlockCamera();
}

void CEOState_ShowHireStaffGUI::InjectValues(const core::BaseEventPtr& e) {
    if (e && typeid(*e) == typeid(CEOShowGUIHireStaffEvent))
        staffType = static_cast<CEOShowGUIHireStaffEvent&>(*e).staffType;
}

void CEOState_ShowHireStaffGUI::OnEnter() {
    CEOState_Base::OnEnter();
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    // Decided on entry and kept, so a hire that completes the mission while the screen is open
    // does not change where the close leads.
    missionHireMkt = staffType == CEOStaffType::Marketing && history &&
                     history->isInProgress(DB::CEOMissions::TASK_HIRE_MKT);
    lockCamera();
    core::screens().open(core::HireStaffRequest{staffType});
}

void CEOState_ShowHireStaffGUI::ManageEvent(const core::BaseEventPtr& e) {
    if (!isClose(e)) return;
    bool ok = static_cast<core::ClickedCloseEvent&>(*e).ok;
    // Closing with ok during the marketing mission leads to CEO_SELECT_SPONSORS; a cancel, another
    // kind of staff or no such mission leads to CEO_TEAM.
    ui::GUIType next =
        missionHireMkt && ok ? ui::GUIType::CEO_SELECT_SPONSORS : ui::GUIType::CEO_TEAM;
    sendToController(std::make_shared<CEOShowGenericGUIEvent>(next));
}

void CEOState_ShowHireStaffGUI::OnExit() {
    Reset();
    core::screens().close(ui::GUIType::CEO_STAFF_MARKET);
    unlockCamera();
}

void CEOState_ShowAlert::InjectValues(const core::BaseEventPtr& e) {
    if (e && typeid(*e) == typeid(CEOShowAlertEvent))
        alertEvent = std::static_pointer_cast<CEOShowAlertEvent>(e);
}

void CEOState_ShowAlert::OnEnter() {
    CEOState_Base::OnEnter();
    lockCamera();
    if (!alertEvent) {
        engine::Log::warning("Alert state entered without an alert");
        stopTask();
        return;
    }
    // Numbers each alert so that late answers can be told apart: if alert 1 is replaced by alert
    // 2, an answer carrying 1 no longer equals shownAlert_ and is dropped.
    int shown = ++shownAlert_;
    // Set before opening, so an answer given during the open call is still accepted.
    alertOpen_ = true;
    core::screens().open(core::AlertRequest{alertEvent->title, alertEvent->desc,
                                            alertEvent->has_cancel, [this, shown](bool ok) {
                                                // The state was left (or shows another alert): too
                                                // late.
                                                if (!alertOpen_ || shown != shownAlert_) return;
                                                OnAlertResponse(ok);
                                            }});
}

void CEOState_ShowAlert::OnAlertResponse(bool ok) {
    // Cleared first, so a second answer is ignored and OnExit does not close CEO_ALERT again.
    alertOpen_ = false;
    // This copy keeps the event and its callback alive even if the callback causes alertEvent to
    // be replaced.
    CEOShowAlertEventPtr answered = alertEvent;
    if (answered && answered->callback) answered->callback(ok);
    stopTask();
}

void CEOState_ShowAlert::OnExit() {
    Reset();
    core::ScreenService& screens = core::screens();
    if (alertOpen_) {
        alertOpen_ = false;
        screens.close(ui::GUIType::CEO_ALERT);
    }
    screens.close(ui::GUIType::ALERT);
    unlockCamera();
}

void CEOState_Prompter::OnEnter() {
    CEOState_Base::OnEnter();
    // Takes down a match result that may still be showing when the prompter begins.
    core::screens().close(ui::GUIType::CEO_MATCH_RESULT);
}

void CEOState_Prompter::ManageEvent(const core::BaseEventPtr& e) {
    // Events other than a close are ignored here, and no follow-up screen is requested.
    if (isClose(e)) stopTask();
}

void CEOState_Prompter::OnExit() {
    Reset();
    core::screens().close(ui::GUIType::TALK_NPC);
    unlockCamera();
    flowPort().defaultLocation();
}

}  // namespace club
