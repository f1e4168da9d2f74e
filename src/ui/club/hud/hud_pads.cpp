// The HUD's gamepad layer: the hold keys of the radial menu and the team group, the pad
// shortcuts of the time controls and the manager's profile, the bottom bar and the vertical
// menu.

#include <memory>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/util/utils.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/missions.h"
#include "data/league/competitions.h"
#include "input/input_event_manager.h"
#include "ui/club/hud/hud_day_prompts.h"
#include "ui/club/hud/hud_mails.h"
#include "ui/club/hud/hud_notifications.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/console/console_pad_directional.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

// Null while there is no game mode, so callers test the result.
GameMode_GUIManager* screens() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->GUIManager() : nullptr;
}

// The shortcut pad under a button (its glyph), or none.
ConsolePadShortcuts* padUnder(const engine::Ref<engine::ui::Button>& button) {
    // A missing button or a button without a glyph gives null, which rearm and disarm accept.
    return button ? button->gameObject().getComponentInChildren<ConsolePadShortcuts>(true)
                  : nullptr;
}

// Switched off and on, so that it listens afresh.
void rearm(ConsolePadShortcuts* pad) {
    if (!pad) return;
    pad->SetConsolePadActive(false);
    pad->SetConsolePadActive(true);
}

void disarm(ConsolePadShortcuts* pad) {
    if (pad) pad->SetConsolePadActive(false);
}

ConsolePadNavigation* navigationOf(const engine::Ref<UICEOHUD_TeamGroup>& group) {
    return group ? group->gameObject().getComponent<ConsolePadNavigation>() : nullptr;
}

// Without a console manager nothing holds the pad focus, so the answer is false.
bool isFocusTarget(const engine::Component* component) {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    return console && component && console->IsCurrentConsoleUI(&component->gameObject());
}

bool anyFocusTarget() {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    return console && console->IsThereAnyActiveConsoleUI();
}

// Sent when the team group gives up the pad: from AddConsolePadListeners and from the release path
// of OnPlayersGroup.
void raiseHudClosed() {
    club::CEOHUDScreenOpenedClosed closed(GUIType::HUD_CEO, false);
    Events::TriggerEvent(closed);
}

}  // namespace

// Judges by the screen that holds the pad focus, which must be one of the listed types. An open
// bottom screen under some other focused screen is therefore open but not active.
bool UICEOHUD::IsBottomScreenActive() {
    GameMode_GUIManager* manager = screens();
    if (!manager) return false;
    ConsoleUIManager* console = ConsoleUIManager::existing();
    engine::GameObject* target = console ? console->GetCurrentConsoleUI() : nullptr;
    if (auto* screen = target ? target->getComponent<UIScreenBase>() : nullptr) {
        for (GUIType type :
             {GUIType::CEO_TEAM, GUIType::CEO_MARKET, GUIType::CEO_DIETS, GUIType::CEO_CALENDAR,
              GUIType::CEO_STRUCTURES, GUIType::CEO_FINANCES, GUIType::CEO_PLAYERS,
              GUIType::CEO_WEB, GUIType::CEO_PLAYER_INFO_FULLSCREEN, GUIType::CEO_STAFF_MARKET,
              GUIType::CEO_INFO_CEO})
            if (screen->guiType == type) return true;
        return false;
    }
    // Reached when nothing has the focus or the focused object is not a screen; an open bottom
    // screen is then enough.
    return IsBottomScreenOpened();
}

bool UICEOHUD::IsOpenedRadialPanel() {
    GameMode_GUIManager* manager = screens();
    return manager && manager->IsScreenOpen(GUIType::COMMON_RADIAL_MENU);
}

// Without a group or its navigation the answer is true, so true does not prove that the group
// exists.
bool UICEOHUD::IsOpenedPlayerGroupsPanel() const {
    ConsolePadNavigation* navigation = navigationOf(teamGroup);
    return !navigation || navigation->IsConsolePadActive();
}

// Searched for under the notification column and cached once found. A failed search is not
// remembered, so the next call tries again.
ConsolePadDirectional* UICEOHUD::VerticalMenu() {
    if (!_verticalMenu && notifications)
        _verticalMenu = engine::Ref<ConsolePadDirectional>(
            notifications->gameObject().getComponentInChildren<ConsolePadDirectional>(true));
    return _verticalMenu.get();
}

// Hands the match to the player controller as an event instead of starting it here; without a
// controller the press does nothing.
void UICEOHUD::onPlayMatch() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(std::make_shared<club::CEOPlayMatchEvent>(
            DB::Ckyn_league_dataDAO::getMyNextMatch(), match::CEOMatchType::LEAGUE_MATCH));
}

bool UICEOHUD::promptOpen() const {
    return pressetsParent && pressetsParent->IsOpenedAnyPresset();
}

void UICEOHUD::setVerticalMenuActive(bool active) {
    if (ConsolePadDirectional* menu = VerticalMenu()) menu->SetConsolePadActive(active);
}

void UICEOHUD::setBottomBarActive(bool active) {
    if (_bottomBarConsolePad) _bottomBarConsolePad->SetConsolePadActive(active);
}

void UICEOHUD::clearFocusNextFrame() {
    if (!gameObject().activeInHierarchy()) return;
    // The manager is looked up when the delayed call runs, not captured now, so one that has gone
    // by then is skipped.
    startRoutine(core::Utils::DelayedFunction(
        [] {
            if (GameMode_GUIManager* manager = screens()) manager->ClearFocus();
        },
        0));
}

// Puts the pad into the HUD's normal state, with the radial menu closed and the group's navigation
// off. The flags in the Add methods make it harmless to call this twice in a row.
void UICEOHUD::AddConsolePadListeners(bool clearFocus) {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // During a tutorial the pad stays as it is, so this leaves before anything has changed.
    if (console && console->IsActiveTutorial()) return;
    closeRadialMenu();
    ActivatePlayersGroupConsolePad(false);
    const bool bottomOpen = IsBottomScreenOpened();
    setVerticalMenuActive(!bottomOpen);
    // The bar answers the pad when a bottom screen is active or nothing has the focus, but not
    // behind the pause menu.
    setBottomBarActive(!IsOpenedPauseMenu() && (IsBottomScreenActive() || !anyFocusTarget()));
    // The two hold keys need a free HUD; the time and profile shortcuts below are armed either
    // way.
    if (!bottomOpen && !anyFocusTarget()) {
        AddRadialListener();
        AddPlayersGroupListener();
    }
    AddTimeListeners();
    AddPlayerInfoListeners();
    // isFocusTarget is true only when a console manager exists, which is why console is used here
    // without a test.
    if (teamGroup && isFocusTarget(teamGroup.get())) {
        console->DeactivateConsoleUI(&teamGroup->gameObject());
        raiseHudClosed();
    }
    if (clearFocus) clearFocusNextFrame();
}

void UICEOHUD::RemoveConsolePadListeners() {
    RemoveRadialListener();
    RemovePlayersGroupListener();
    RemoveTimeListeners();
    RemovePlayerInfoListeners();
    ActivatePlayersGroupConsolePad(false);
    setVerticalMenuActive(false);
    // The bar is the exception to the removal: it keeps the pad while a bottom screen is open and
    // active and the pause menu is not open.
    bool bottomBar = IsBottomScreenOpened() && !IsOpenedPauseMenu();
    if (bottomBar) bottomBar = IsBottomScreenActive();
    setBottomBarActive(bottomBar);
    closeRadialMenu();
}

// Handles both halves of the hold: the press gives the pad to the team group, the release gives it
// back. A press while a bottom screen, a prompt or the pause menu is open takes the release path
// too.
void UICEOHUD::OnPlayersGroup(bool isPressed) {
    const bool bottomOpen = IsBottomScreenOpened();
    const bool prompt = promptOpen();
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    if (isPressed && !bottomOpen && !prompt && !IsOpenedPauseMenu()) {
        // The group's own listener is deliberately absent from this list, since it must still hear
        // the release.
        RemoveRadialListener();
        RemoveTimeListeners();
        RemovePlayerInfoListeners();
        setVerticalMenuActive(false);
        setBottomBarActive(false);
        if (teamGroup && console) {
            // The callbacks may run later than this call, so they hold a Ref and test it before
            // using the HUD.
            engine::Ref<UICEOHUD> self(this);
            console->ActivateConsoleUI(
                &teamGroup->gameObject(),
                [self] {
                    if (self) self->ActivatePlayersGroupConsolePad(true);
                },
                [self] {
                    if (self) self->ActivatePlayersGroupConsolePad(false);
                });
        }
        return;
    }
    // The radial key returns only with no bottom screen and no prompt open, whereas the bottom bar
    // further down depends on the prompt alone.
    if (!bottomOpen && !prompt) AddRadialListener();
    AddTimeListeners();
    AddPlayerInfoListeners();
    setVerticalMenuActive(!bottomOpen && !prompt);
    setBottomBarActive(!prompt);
    clearFocusNextFrame();
    if (teamGroup && console) console->DeactivateConsoleUI(&teamGroup->gameObject());
    raiseHudClosed();
}

// Switches the group's navigation and the shortcuts below it together, then lets a mission take
// back the navigation alone.
void UICEOHUD::ActivatePlayersGroupConsolePad(bool active) {
    if (!teamGroup) return;
    ConsolePadNavigation* navigation = navigationOf(teamGroup);
    if (navigation) navigation->SetConsolePadActive(active);
    SetActiveConsolePadInChildren(teamGroup->gameObject(), active);
    // The mission that teaches opening a player keeps the group's navigation off.
    club::GameMode_CEOHistory* history = club::GameMode_CEOHistory::Get();
    // The mission can only turn navigation off, so there is nothing to do when deactivating, nor
    // when no active mission blocks time.
    if (!navigation || !active || !history || !history->isActiveMissionBlockingTime()) return;
    // Missions are matched by the enum value's name, so TASK_OPEN_PLAYER and the id in the mission
    // data have to change together.
    for (const club::CEOCurrentMissionPtr& mission : history->getActiveMissions())
        if (mission && mission->missionDef &&
            mission->missionDef->id == enumNameView(DB::CEOMissions::TASK_OPEN_PLAYER))
            navigation->SetConsolePadActive(false);
}

void UICEOHUD::SetActiveConsolePadInChildren(engine::GameObject& root, bool active) {
    for (ConsolePadShortcuts* pad : root.getComponentsInChildren<ConsolePadShortcuts>(true))
        pad->SetConsolePadActive(active);
}

// The flag mirrors the registration, so repeated calls neither add the callback twice nor remove
// one that is not there.
void UICEOHUD::AddRadialListener() {
    if (_isRadialListenerActive) return;
    _isRadialListenerActive = true;
    input::InputEventManager::OnTabBLeftPressed.add(
        input::InputCallback<bool>::of(this, &UICEOHUD::OnRadialMenu));
}

void UICEOHUD::RemoveRadialListener() {
    if (!_isRadialListenerActive) return;
    _isRadialListenerActive = false;
    // The callback is built anew from the same object and method as in AddRadialListener; the two
    // must match for the removal to find it.
    input::InputEventManager::OnTabBLeftPressed.remove(
        input::InputCallback<bool>::of(this, &UICEOHUD::OnRadialMenu));
}

// Has a flag of its own because OnPlayersGroup drops the radial key while this one stays
// registered.
void UICEOHUD::AddPlayersGroupListener() {
    if (_isPlayersGroupActive) return;
    _isPlayersGroupActive = true;
    input::InputEventManager::OnTabBRightPressed.add(
        input::InputCallback<bool>::of(this, &UICEOHUD::OnPlayersGroup));
}

void UICEOHUD::RemovePlayersGroupListener() {
    if (!_isPlayersGroupActive) return;
    _isPlayersGroupActive = false;
    input::InputEventManager::OnTabBRightPressed.remove(
        input::InputCallback<bool>::of(this, &UICEOHUD::OnPlayersGroup));
}

// Rearming switches a pad off and on, and the flag keeps repeated calls from doing that to
// shortcuts already listening.
void UICEOHUD::AddTimeListeners() {
    if (_isTimeListening) return;
    _isTimeListening = true;
    for (const auto& button :
         {timeControlPlayButton, timeControlPauseButton, timeControlFastButton})
        rearm(padUnder(button));
}

// Switches off the glyphs' shortcuts and leaves the buttons themselves untouched.
void UICEOHUD::RemoveTimeListeners() {
    if (!_isTimeListening) return;
    _isTimeListening = false;
    for (const auto& button :
         {timeControlPlayButton, timeControlPauseButton, timeControlFastButton})
        disarm(padUnder(button));
}

void UICEOHUD::AddPlayerInfoListeners() {
    if (_isPlayerInfoListening) return;
    _isPlayerInfoListening = true;
    // The profile button belongs to the mails box, so without that box only the flag changes.
    if (ceoMailsBox) rearm(padUnder(ceoMailsBox->ceoInfoButton));
}

void UICEOHUD::RemovePlayerInfoListeners() {
    if (!_isPlayerInfoListening) return;
    _isPlayerInfoListening = false;
    if (ceoMailsBox) disarm(padUnder(ceoMailsBox->ceoInfoButton));
}

}  // namespace ui
