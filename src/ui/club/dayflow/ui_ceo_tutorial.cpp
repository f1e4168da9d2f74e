/*
 * Runs the tutorial popup, the dark layer behind it and the tips placed in the scene. The popup
 * looks up the mission tied to a tutorial, opens either as a text panel or as a bare next button,
 * and passes each press on to the tutorial manager, which holds the current step. Popup and dark
 * layer both take the tutorial lock when enabled and release it when disabled. Tips work
 * separately: they write their text to suit the input device and can move the camera to a room.
 */
#include "ui/club/dayflow/ui_ceo_tutorial.h"

#include "base/club/ceo_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "club/ceo_tutorial_manager.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/service_areas.h"
#include "club/house/task_areas.h"
#include "core/camera/camera_setup.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/club/dayflow/hud_pads_port.h"
#include "ui/console/console_focus.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

using Tutorials = club::CEOTutorialManager;

// Does nothing when there is no sound manager, so callers need no check of their own.
void playGuiSound(const char* clip) {
    if (core::SoundManager* sounds = core::SoundManager::Instance())
        sounds->PlaySound2D(std::string("GUI/") + clip, core::SoundManager_SoundLayer::GuiFx);
}

// The screen manager of the running mode, without the error when there is none (the mode may
// be going away while the screens are destroyed).
GameMode_GUIManager* runningManager() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->GUIManager() : nullptr;
}

// Quiet: the tutorial's screens are disabled too when their scene unloads under them.
bool hudOpen() {
    GameMode_GUIManager* manager = runningManager();
    return manager && manager->IsScreenOpen(GUIType::HUD_CEO);
}

// The tutorial lock on, and the HUD's pads off while it shows.
void lockTutorial() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) console->ActivateTutorial();
    if (hudOpen()) base::port<HudPadsPort>().RemoveConsolePadListeners();
}

// Undoes lockTutorial. This can run during teardown, so a missing console manager or screen
// manager is simply skipped. The popup and the dark layer both use the pair, so two locks or two
// unlocks can follow each other.
void unlockTutorial() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing()) console->DeactivateTutorial();
    if (hudOpen()) base::port<HudPadsPort>().AddConsolePadListeners(false);
}

// Only pad users get the clock restarted here; with other input the clock is left as it is.
void resumeClockOnPad() {
    if (input::InputEventManager::IsGamePadControlled() && core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->setGameUnpaused();
}

}  // namespace

// The mission is found by the enum's name, so a tutorial value needs a mission row whose
// trigger_tutorial text matches that name exactly.
void UICEOTutorial::Init(DB::CEOMissionTutorial _tutorial, bool _hasToStopTask) {
    playGuiSound("marvek_audio_fx_popup_info");
    tutorial = _tutorial;
    currentMission = DB::DAO::Ceo_List_Missions->getBytrigger_tutorial(enumNameView(tutorial));
    tipsAmount = Tutorials::getAmountOfSteps(tutorial);
    if (currentMission && !currentMission->isAutoComplete)
        core::GameMode_EventManager::TriggerEvent(
            club::CEOMissionHideShowEvent(currentMission, false, true));
    // Without a mission, Init ends here: it binds no button, shows no dark layer and sends no
    // event. CloseScreen checks the same pointer and does nothing either.
    if (!currentMission) {
        engine::Log::error("MISSION TUTORIAL NO TIENE CURRENT MISSION: " +
                           std::string(enumNameView(tutorial)));
        return;
    }
    // With a panel, the tips' button is faded and made non-interactable so that only the panel's
    // own button answers. Without one, the tips' button is the only way forward and must be
    // interactable.
    if (currentMission->has_tutorial_panel) {
        SetActiveContentPopup(true);
        showData();
        if (nextButtonForTips) nextButtonForTips->setInteractable(false);
    } else {
        SetActiveContentPopup(false);
        if (nextButtonForTips) nextButtonForTips->setInteractable(true);
    }
    bindNextButtons();
    // The dark layer belongs to the tips, so a tutorial with zero steps does not open it.
    if (tipsAmount > 0)
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(GUIType::CEO_TUTORIAL_BLACK);
    // Has to follow the setInteractable calls above, because a button that is not interactable is
    // refused the focus.
    focusNextButton();
    hasToStopTask = _hasToStopTask;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // This tutorial needs an angry member to point at, so the one at index 2 is put in that mood;
    // a missing team or member skips it.
    if (tutorial == DB::CEOMissionTutorial::TUTORIAL_ANGRY && team)
        if (house::CEOTeamMember* member = team->GetTeamMemberByIndex(2))
            member->changeToSpecialMoodState(DB::ClubMember::MoodState::Angry, 100, true, "", false,
                                             true);
    // Sends the current level and experience with 0 as the last argument, so listeners get the
    // present values although nothing was earned here.
    if (tutorial == DB::CEOMissionTutorial::TUTORIAL_FIRST_CEO_POINT && team)
        core::GameMode_EventManager::TriggerEvent(club::CEOLevelChangeEvent(
            team->CEOLevel(), static_cast<int>(team->CEOExperience()), 0));
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionEnablerEvent(false));
}

// One flag drives both parts: true shows the panel and sets the button's child graphics to alpha
// 0, false hides it and sets them to 1. Only the colour changes, so callers must set
// interactability themselves.
void UICEOTutorial::SetActiveContentPopup(bool active) {
    if (contentGO) contentGO->setActive(active);
    if (!nextButtonForTips) return;
    // The tips' next button fades out while the panel shows; its own graphic stays.
    for (engine::ui::Graphic* graphic :
         nextButtonForTips->gameObject().getComponentsInChildren<engine::ui::Graphic>(true)) {
        if (&graphic->gameObject() == &nextButtonForTips->gameObject()) continue;
        graphic->color.a = active ? 0.0f : 1.0f;
    }
}

void UICEOTutorial::showData() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        // A popup that is already the current console screen is dropped first, so the call below
        // activates it afresh for the new page.
        if (console->IsCurrentConsoleUI(&gameObject())) console->DeactivateConsoleUI(&gameObject());
        activateConsoleFocus(*console, *this);
    }
    // Only the tutorial is passed, not a step: which page appears depends on the step the manager
    // holds, so nextStep must run before this to turn the page.
    if (titleText) titleText->setText(Tutorials::getTutorialTitle(tutorial));
    if (descriptionText) descriptionText->setText(Tutorials::getTutorialDescription(tutorial));
}

void UICEOTutorial::onNextButton() {
    // The first press on an open panel closes it. The tips' button is enabled only if steps
    // remain, and that is asked before nextStep moves the count.
    if (currentMission && currentMission->has_tutorial_panel && contentGO &&
        contentGO->activeSelf()) {
        SetActiveContentPopup(false);
        if (Tutorials::hasMoreSteps() && nextButtonForTips)
            nextButtonForTips->setInteractable(true);
    }
    // Advancing can end the tutorial and destroy this popup. The Ref is tested before members are
    // used again, so keep any new member access after nextStep behind the same test.
    engine::Ref<UICEOTutorial> self(this);
    Tutorials::nextStep();
    if (!Tutorials::hasMoreSteps()) {
        engine::Log::debug("HEMOS PULSADO EN NEXTSDTEP");
        return;
    }
    // Text is rewritten only when the tutorial has no tips: a tipsAmount of 0 refreshes the page,
    // while 3 just moves the focus on.
    if (self && tipsAmount < 1) showData();
    if (self) focusNextButton();
}

// The base version is not called, so this request does not close the popup; it counts as one press
// of next.
void UICEOTutorial::CloseScreen() {
    if (currentMission) onNextButton();
}

// Picks the panel's button while the panel is open and the tips' button otherwise. If that button
// is missing or not interactable, the current selection stays.
void UICEOTutorial::focusNextButton() {
    bool panel = contentGO && contentGO->activeSelf();
    engine::ui::Button* shown = panel ? nextButton.get() : nextButtonForTips.get();
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!shown || !events || !shown->isInteractable()) return;
    events->setSelectedGameObject(&shown->gameObject());
}

void UICEOTutorial::bindNextButtons() {
    // Init and GetFocus both bind, so old listeners go first; a second copy would advance two
    // steps on one click.
    clearNextButtons();
    for (auto* button : {&nextButton, &nextButtonForTips})
        if (*button) (*button)->onClick.addListener(this, &UICEOTutorial::onNextButton);
}

void UICEOTutorial::clearNextButtons() {
    // This removes every listener on the two buttons, including those added by other code, so such
    // code has to bind again afterwards.
    for (auto* button : {&nextButton, &nextButtonForTips})
        if (*button) (*button)->onClick.removeAllListeners();
}

void UICEOTutorial::GetFocus() {
    bindNextButtons();
}

void UICEOTutorial::FocusOut() {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // Losing focus while the lock is on is expected, as other screens open during a tutorial.
    // Dropping the listeners then would leave the next button dead until GetFocus runs.
    if (console && console->IsActiveTutorial()) {
        engine::Log::debug(
            "<color=yellow>Tutorial continues active so the button listeners won't be "
            "removed</color>");
        return;
    }
    clearNextButtons();
}

void UICEOTutorial::onEnable() {
    UIScreenBase::onEnable();
    lockTutorial();
}

// Mirrors onEnable in reverse, with the base call last. The closed event is sent here and again
// from onDestroy, so listeners must accept it twice for one popup.
void UICEOTutorial::onDisable() {
    unlockTutorial();
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_TUTORIAL, false));
    UIScreenBase::onDisable();
}

void UICEOTutorial::onDestroy() {
    UIScreenBase::onDestroy();
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // Gives up the console focus only if this popup holds it; otherwise another screen has taken
    // over and must keep it.
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    else
        engine::Log::debug("<color=maroon>" + gameObject().name() +
                           " is not the current console ui so it cannot be deactivated</color>");
    resumeClockOnPad();
    core::GameMode_EventManager::TriggerEvent(
        club::CEOHUDScreenOpenedClosed(GUIType::CEO_TUTORIAL, false));
    // The backdrop never outlives the popup it darkens for (a popup opened since owns it).
    if (GameMode_GUIManager* manager = runningManager();
        manager && manager->IsGUILoaded(GUIType::CEO_TUTORIAL_BLACK) &&
        !manager->IsGUILoaded(GUIType::CEO_TUTORIAL))
        manager->DisableGUI(GUIType::CEO_TUTORIAL_BLACK);
}

// --- Backdrop ---

void UICEOTutorialBlack::onEnable() {
    UIScreenBase::onEnable();
    lockTutorial();
}

// The clock resumes here as soon as the layer is disabled, whereas the popup resumes it only when
// destroyed.
void UICEOTutorialBlack::onDisable() {
    unlockTutorial();
    resumeClockOnPad();
    UIScreenBase::onDisable();
}

// --- Tip ---

void UICEOTutorialObject::awake() {
    core::GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UICEOTutorialObject::OnDeviceChanged);
}

void UICEOTutorialObject::onDestroy() {
    core::GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UICEOTutorialObject::OnDeviceChanged);
}

void UICEOTutorialObject::Init(const std::string& tip) {
    playGuiSound("marvek_audio_fx_popup_tutorial");
    // Stored before showText, which reads it, and kept so that a later device change can write the
    // same tip again.
    _lastTip = tip;
    showText();
    if (is3D) LocateAnchor();
    if (hasToDisableBlackTutorial)
        if (GameMode_GUIManager* manager = UI::Get())
            manager->DisableGUI(GUIType::CEO_TUTORIAL_BLACK);
}

void UICEOTutorialObject::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    showText();
}

void UICEOTutorialObject::showText() {
    if (!description) return;
    if (input::InputEventManager::IsGamePadControlled()) {
        std::string padKey = _lastTip + "_gamepad";
        std::string padText = core::LocaleManager::getLiteral(padKey);
        // A lookup that returns its own key means there is no such text. For a tip "abc" on a pad,
        // "abc_gamepad" is tried first; if that same string comes back, the plain "abc" text is
        // used.
        if (padText != padKey) {
            description->setText(padText);
            return;
        }
    }
    description->setText(core::LocaleManager::getLiteral(_lastTip));
}

// Moves the camera to the anchor found under the chosen room. A missing mode, room, anchor or
// camera manager leaves the camera where it is.
void UICEOTutorialObject::LocateAnchor() {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode) return;
    engine::Component* room = nullptr;
    switch (selectedType) {
        case TaskType::RELAX:
            room = mode->GetRestArea();
            break;
        case TaskType::SCOUTING:
            room = mode->GetScoutingArea();
            break;
        case TaskType::TRAINING:
            room = mode->GetTrainingArea();
            break;
        case TaskType::HYPE:
            room = mode->GetHypeArea();
            break;
        case TaskType::INITIATIVE:
            room = mode->GetIniciativeArea();
            break;
        case TaskType::MODD_DISCUSION:
            room = mode->GetDiscussionArea();
            break;
    }
    auto* anchor =
        room ? room->gameObject().getComponentInChildren<core::CameraAnchor>(true) : nullptr;
    core::GameMode_CameraManager* cameras = mode->CameraManager();
    if (anchor && cameras) cameras->MoveManCameraTo(anchor, true);
}

}  // namespace ui
