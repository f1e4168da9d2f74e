#include "club/flow/ceo_screen_states.h"

#include <memory>
#include <typeinfo>

#include "base/events/event_manager.h"
#include "club/flow/flow_ports.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/events/screen_events.h"
#include "engine/core/log.h"

namespace club {
namespace {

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
        extraId = gui.extraId;
    } else if (typeid(*e) == typeid(CEOShowTutorialEvent)) {
        guiType = GUIType::CEO_TUTORIAL;
        CEOMissionTutorial = static_cast<CEOShowTutorialEvent&>(*e).step;
    }
}

void CEOState_ShowGenericGUI::OnEnter() {
    CEOState_Base::OnEnter();
    lockCamera();
    FlowPort& screens = flowPort();
    switch (guiType) {
        case GUIType::CEO_PLAYER_INFO:
        case GUIType::CEO_HUD_GAMER_INFO:
            screens.showScreen(guiType);
            screens.setUpGamerScreen(guiType, extraId);
            break;
        case GUIType::CEO_NPC_TEAM:
            screens.setUpRivalTeam(extraId, true);
            screens.showScreen(guiType);
            break;
        case GUIType::CEO_TUTORIAL:
            screens.showScreen(guiType);
            if (CEOMissionTutorial != ::CEOMissionTutorial::NONE)
                screens.setUpTutorial(CEOMissionTutorial, true);
            break;
        case GUIType::CEO_PLAYER_INFO_FULLSCREEN:
            screens.setUpGamerScreen(guiType, extraId);
            screens.showScreen(guiType);
            break;
        default:
            screens.showScreen(guiType);
            break;
    }
}

void CEOState_ShowGenericGUI::ManageEvent(const core::BaseEventPtr& e) {
    if (!e) return;
    if (isClose(e)) {
        if (returnGuiType != GUIType::NONE)
            sendToController(std::make_shared<CEOShowGenericGUIEvent>(returnGuiType));
        else
            stopTask();
    } else if (typeid(*e) == typeid(CEOAlertStartCompetitionEvent)) {
        if (!flowPort().showRoundOneMessage()) stopTask();
    }
}

void CEOState_ShowGenericGUI::OnExit() {
    Reset();
    flowPort().closeScreen(guiType);
    CEOMissionTutorial = ::CEOMissionTutorial::NONE;
    unlockCamera();
    CEOExitGenericGUIStateEvent exited;
    core::GameMode_EventManager::TriggerEvent(exited);
}

void CEOState_ShowTMGUI::InjectValues(const core::BaseEventPtr& e) {
    if (!e || typeid(*e) != typeid(CEOShowTMGUIEvent)) return;
    auto& gui = static_cast<CEOShowTMGUIEvent&>(*e);
    guiType = gui.guiType;
    gamerID = gui.gamerId;
    returnGuiType = gui.returnGuiType;
    HAS_HUD = gui.hasHud;
}

void CEOState_ShowTMGUI::OnEnter() {
    CEOState_Base::OnEnter();
    FlowPort& screens = flowPort();
    switch (guiType) {
        case GUIType::CEO_PLAYER_TRAINING:
            screens.showScreen(guiType);
            break;
        case GUIType::CEO_PLAYER_INFO:
            screens.showPlayerInfoStackable(gamerID);
            break;
        case GUIType::CEO_FISIO:
        case GUIType::CEO_GAMER_BANINJURY: {
            GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
            screens.setUpMemberScreen(guiType, team ? team->GetTeamMemberById(gamerID) : nullptr);
            screens.showScreen(guiType);
            break;
        }
        default:
            break;
    }
    lockCamera();
}

void CEOState_ShowTMGUI::ManageEvent(const core::BaseEventPtr& e) {
    if (!isClose(e)) return;
    if (returnGuiType != GUIType::NONE)
        sendToController(std::make_shared<CEOShowGenericGUIEvent>(returnGuiType));
    else
        stopTask();
}

void CEOState_ShowTMGUI::OnExit() {
    Reset();
    flowPort().closeScreen(guiType);
    unlockCamera();
}

void CEOState_ShowHireStaffGUI::InjectValues(const core::BaseEventPtr& e) {
    if (e && typeid(*e) == typeid(CEOShowGUIHireStaffEvent))
        staffType = static_cast<CEOShowGUIHireStaffEvent&>(*e).staffType;
}

void CEOState_ShowHireStaffGUI::OnEnter() {
    CEOState_Base::OnEnter();
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    missionHireMkt = staffType == CEOStaffType::Marketing && history &&
                     history->isInProgress(CEOMissions::TASK_HIRE_MKT);
    lockCamera();
    flowPort().showHireStaff(staffType);
}

void CEOState_ShowHireStaffGUI::ManageEvent(const core::BaseEventPtr& e) {
    if (!isClose(e)) return;
    bool ok = static_cast<core::ClickedCloseEvent&>(*e).ok;
    GUIType next = missionHireMkt && ok ? GUIType::CEO_SELECT_SPONSORS : GUIType::CEO_TEAM;
    sendToController(std::make_shared<CEOShowGenericGUIEvent>(next));
}

void CEOState_ShowHireStaffGUI::OnExit() {
    Reset();
    flowPort().closeScreen(GUIType::CEO_STAFF_MARKET);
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
    int shown = ++shownAlert_;
    alertOpen_ = true;
    flowPort().showCEOAlert(alertEvent->title, alertEvent->desc, alertEvent->has_cancel,
                            [this, shown](bool ok) {
                                // The state was left (or shows another alert): too late.
                                if (!alertOpen_ || shown != shownAlert_) return;
                                OnAlertResponse(ok);
                            });
}

void CEOState_ShowAlert::OnAlertResponse(bool ok) {
    alertOpen_ = false;
    CEOShowAlertEventPtr answered = alertEvent;
    if (answered && answered->callback) answered->callback(ok);
    stopTask();
}

void CEOState_ShowAlert::OnExit() {
    Reset();
    FlowPort& screens = flowPort();
    if (alertOpen_) {
        alertOpen_ = false;
        screens.closeScreen(GUIType::CEO_ALERT);
    }
    screens.closeScreen(GUIType::ALERT);
    unlockCamera();
}

void CEOState_Prompter::OnEnter() {
    CEOState_Base::OnEnter();
    flowPort().closeScreen(GUIType::CEO_MATCH_RESULT);
}

void CEOState_Prompter::ManageEvent(const core::BaseEventPtr& e) {
    if (isClose(e)) stopTask();
}

void CEOState_Prompter::OnExit() {
    Reset();
    FlowPort& screens = flowPort();
    screens.closeScreen(GUIType::TALK_NPC);
    unlockCamera();
    screens.defaultLocation();
}

}  // namespace club
