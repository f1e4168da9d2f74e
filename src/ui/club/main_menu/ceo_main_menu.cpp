/*
 * Runs the main menu: a main panel with buttons and side panels for a new game, options and saved
 * games. Enabling it resets everything through DefaultScreen, then a routine reveals the main
 * panel and hands over the focus. The buttons go through openSide to OpenPanel, which hides an
 * open side panel before it shows the next. Device events and the mouse callback meet in
 * deviceChanged, which repairs the focus for whatever is open. Listeners and routines last from
 * onEnable to onDisable.
 */
#include "ui/club/main_menu/ceo_main_menu.h"

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "core/save/save_game.h"
#include "core/scene/world_info_game_mode.h"
#include "core/sound/sound_manager.h"
#include "engine/core/runtime.h"
#include "engine/platform/external_page.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/club/main_menu/ceo_main_menu_panels.h"
#include "ui/club/main_menu/ceo_main_menu_settings.h"
#include "ui/club/main_menu/web_host.h"
#include "ui/console/console_focus.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using engine::GameObject;
using engine::Ref;

namespace {

// The Ref is taken by value so that the routine owns a copy across the wait, after which the pad
// may be gone.
engine::Routine atEndOfFrame(Ref<ConsolePad> pad) {
    co_await engine::endOfFrame();
    if (pad) pad->SetConsolePadActive(true);
}

}  // namespace

// --- Panels ---

void UICEOMainMenuBase::Open() {
    gameObject().setActive(true);
}

void UICEOMainMenuBase::Close() {
    gameObject().setActive(false);
}

bool UICEOMainMenuBase::IsOpen() const {
    return gameObject().activeSelf();
}

// Switches the panel's pads off and, if active is true, on again at the end of the frame, so a pad
// that was already on is restarted. Either pad may be missing.
void UICEOMainMenuBase::SetActiveConsolePads(bool active) {
    std::vector<ConsolePad*> pads;
    if (auto* pad = gameObject().getComponent<ConsolePadNavigation>()) pads.push_back(pad);
    if (auto* group = gameObject().getComponentInChildren<ConsolePadBoxShortcutsGroup>(true))
        pads.push_back(group);
    for (ConsolePad* pad : pads) {
        pad->SetConsolePadActive(false);
        // The panel may be closing: the switch waits on the menu, which stays.
        if (!active) continue;
        // The routine needs an active host, so the menu stands in for an inactive panel. If the
        // host is disabled as well, the pads stay off.
        engine::Component* host = this;
        if (!gameObject().activeInHierarchy())
            if (UICEOMainMenu* menu = activeMenu()) host = menu;
        if (host->isActiveAndEnabled()) host->startRoutine(atEndOfFrame(Ref<ConsolePad>(pad)));
    }
}

UICEOMainMenu* UICEOMainMenuBase::activeMenu() {
    return engine::Runtime::get().findObjectOfType<UICEOMainMenu>();
}

void UICEOMainMenuMain::Init() {
    if (applicationVersion)
        applicationVersion->setPlainText(core::World_Info_GameMode::GetBuildVersion());
}

void UICEOMainMenuMain::AnimatorPlaySoundLogo() {
    core::SoundManager::Instance()->PlaySound2D(kLogoSound, core::SoundManager_SoundLayer::GuiFx);
}

void UICEOMainMenuMain::AnimatorPlaySoundButton() {
    core::SoundManager::Instance()->PlaySound2D(kButtonSound, core::SoundManager_SoundLayer::GuiFx);
}

// Maps the names sent by animation events to methods; false reports a name that is not handled
// here.
bool UICEOMainMenuMain::receiveAnimationEvent(const std::string& operation) {
    if (operation == "AnimatorPlaySoundLogo") {
        AnimatorPlaySoundLogo();
        return true;
    }
    if (operation == "AnimatorPlaySoundButton") {
        AnimatorPlaySoundButton();
        return true;
    }
    return false;
}

// --- The menu ---

void UICEOMainMenu::FillData() {
    // Old listeners are removed so that a repeated call does not double the handler. This comes
    // before the panels' Init below, so a listener that Init may add to a back button is kept.
    for (UICEOMainMenuBase* side : std::initializer_list<UICEOMainMenuBase*>{
             newGamePanel.get(), optionsPanel.get(), loadingPanel.get()})
        if (side && side->backButton) {
            Ref<UICEOMainMenuBase> panel(side);
            side->backButton->onClick.removeAllListeners();
            side->backButton->onClick.addListener([panel] {
                if (panel) panel->Close();
            });
        }
    if (mainPanel) mainPanel->Init();
    if (newGamePanel) newGamePanel->Init();
    if (loadingPanel) loadingPanel->Init();
    if (optionsPanel) optionsPanel->Init();
}

void UICEOMainMenu::CloseScreen() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen();
}

void UICEOMainMenu::onEnable() {
    // DefaultScreen closes the main panel too; the routine opens it again after kRevealWait.
    DefaultScreen();
    startRoutine(AnimShowMainPanel());
    // The flag keeps the subscriptions from being added twice and tells onDisable whether there
    // are any to remove.
    if (!listening_) {
        core::GameMode_EventManager::AddListener<CEODeleteGameSlotEvent>(
            this, &UICEOMainMenu::onSlotDeleted);
        core::GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
            this, &UICEOMainMenu::onDeviceChanged);
        input::InputEventManager::OnMouseDetected.add(
            input::InputCallback<bool>::of(this, &UICEOMainMenu::OnMouseDetected));
        listening_ = true;
    }
}

void UICEOMainMenu::onDisable() {
    stopAllRoutines();
    // The focus routine was stopped with the others, so its handle is cleared; UpdateFocus would
    // otherwise try to stop it again.
    _coroutineFocus = 0;
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<CEODeleteGameSlotEvent>(
        this, &UICEOMainMenu::onSlotDeleted);
    core::GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UICEOMainMenu::onDeviceChanged);
    input::InputEventManager::OnMouseDetected.remove(
        input::InputCallback<bool>::of(this, &UICEOMainMenu::OnMouseDetected));
    listening_ = false;
}

void UICEOMainMenu::DefaultScreen() {
    if (mainPanel) mainPanel->Close();
    if (newGamePanel) newGamePanel->Close();
    // Closing the settings stores the options record.
    if (optionsPanel) optionsPanel->Close();
    if (loadingPanel) loadingPanel->Close();
    if (alertPopup) alertPopup->gameObject().setActive(false);
    if (openPatchNotesButton) {
        // Removing just this listener before adding it keeps one binding over repeated calls and
        // leaves others on the button, unlike bind below, which clears them all.
        openPatchNotesButton->onClick.removeListener(this, &UICEOMainMenu::OpenPatchNotes);
        openPatchNotesButton->onClick.addListener(this, &UICEOMainMenu::OpenPatchNotes);
        // Without a web host there is no page to open.
        openPatchNotesButton->gameObject().setActive(!WebHost::host().empty());
    }
    RefreshContinueStatus();
    const bool anySlot = !DB::SaveGame::GetAllSavedGames().empty();
    auto bind = [this](engine::ui::Button* button, void (UICEOMainMenu::*action)()) {
        if (!button) return;
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, action);
    };
    bind(newGameButton.get(), &UICEOMainMenu::OpenNewGamePanel);
    bind(loadGameButton.get(), &UICEOMainMenu::OpenLoadingGamePanel);
    bind(optionsButton.get(), &UICEOMainMenu::OpenOptionsPanel);
    bind(exitGameButton.get(), &UICEOMainMenu::OnExitClicked);
    if (newGameButton) newGameButton->setInteractable(true);
    if (loadGameButton) loadGameButton->setInteractable(anySlot);
    if (optionsButton) optionsButton->setInteractable(true);
}

void UICEOMainMenu::RefreshContinueStatus() {
    std::vector<DB::SaveGameSlotData> slots = DB::SaveGame::GetAllSavedGames();
    if (slots.empty()) {
        if (continueButton) continueButton->setInteractable(false);
        // The box says why there is nothing to continue rather than stand empty.
        if (continueBox) {
            if (continueBox->nameText)
                continueBox->nameText->setText(
                    core::LocaleManager::getLiteral("_ui_mainmenu_no_save"));
            for (const auto& text :
                 {continueBox->dateText, continueBox->hourText, continueBox->typeText})
                if (text) text->setText("");
        }
        return;
    }
    // The first slot in the list is the one on offer, so the order from GetAllSavedGames decides
    // which game the box shows.
    if (continueButton) continueButton->setInteractable(true);
    if (continueBox) continueBox->Init(slots.front());
}

// The deleted slot may have been the one on offer or the last one left.
void UICEOMainMenu::onSlotDeleted(CEODeleteGameSlotEvent&) {
    RefreshContinueStatus();
}

engine::Routine UICEOMainMenu::AnimShowMainPanel() {
    co_await engine::seconds(kRevealWait);
    if (!mainPanel) co_return;
    mainPanel->Open();
    engine::ui::Animator* animator = mainPanel->AnimatorController();
    if (animator) {
        // First the animator has to leave the state it was in, since normalizedTime would
        // otherwise measure that old state. Then the new state has to reach kRevealFocusTime
        // before the menu gets the console focus. Without an animator the focus comes at once.
        const std::string recorded = animator->currentState(0);
        while (animator && animator->currentState(0) == recorded)
            co_await engine::endOfFrame();
        while (mainPanel && mainPanel->AnimatorController() &&
               mainPanel->AnimatorController()->normalizedTime(0) < kRevealFocusTime)
            co_await engine::endOfFrame();
    }
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        activateConsoleFocus(*console, *this);
}

// The pressed button becomes the main pad's FirstSelected before OpenPanel switches that pad off.
void UICEOMainMenu::openSide(engine::ui::Button* pressed, UICEOMainMenuBase* panel) {
    if (ConsolePadNavigation* pad = mainPad(); pad && pressed)
        pad->FirstSelected = Ref<engine::ui::Selectable>(pressed);
    startRoutine(OpenPanel(panel));
}

void UICEOMainMenu::OpenNewGamePanel() {
    openSide(newGameButton.get(), newGamePanel.get());
}

void UICEOMainMenu::OpenLoadingGamePanel() {
    openSide(loadGameButton.get(), loadingPanel.get());
}

void UICEOMainMenu::OpenOptionsPanel() {
    openSide(optionsButton.get(), optionsPanel.get());
}

// Each open side panel gets its Hide trigger, and a single wait of kPanelSwitchWait covers them
// before they are closed. With none open the wait is skipped. Asking for the panel that is already
// open closes and reopens it.
engine::Routine UICEOMainMenu::OpenPanel(UICEOMainMenuBase* target) {
    Ref<UICEOMainMenuBase> panel(target);
    const std::vector<UICEOMainMenuBase*> sides{newGamePanel.get(), optionsPanel.get(),
                                                loadingPanel.get()};
    bool anyOpen = false;
    for (UICEOMainMenuBase* side : sides)
        if (side && side->IsOpen()) {
            anyOpen = true;
            if (engine::ui::Animator* animator = side->AnimatorController())
                animator->setTrigger("Hide");
        }
    if (anyOpen) co_await engine::seconds(kPanelSwitchWait);
    for (UICEOMainMenuBase* side : sides)
        if (side && side->IsOpen()) side->Close();
    // The main pad goes off before the target opens, so the main buttons do not react to the
    // gamepad behind it.
    SetConsolePadActive(false);
    if (panel) panel->Open();
    co_await engine::nextFrame();
}

ConsolePadNavigation* UICEOMainMenu::mainPad() const {
    return mainPanel ? mainPanel->getComponent<ConsolePadNavigation>() : nullptr;
}

void UICEOMainMenu::SetConsolePadActive(bool active) {
    if (ConsolePadNavigation* pad = mainPad()) pad->SetConsolePadActive(active);
}

// Prefers continue and falls back to new game when there is nothing to continue. It does nothing
// while the main pad is off, the state in which OpenPanel leaves it.
void UICEOMainMenu::GetFocus() {
    if (!input::InputEventManager::IsGamePadControlled() || !gameObject().activeInHierarchy())
        return;
    ConsolePadNavigation* pad = mainPad();
    if (!pad || !pad->IsConsolePadActive()) return;
    if (continueButton && continueButton->interactable())
        UpdateFocus(&continueButton->gameObject());
    else if (newGameButton)
        UpdateFocus(&newGameButton->gameObject());
}

void UICEOMainMenu::UpdateFocus(GameObject* target) {
    // A routine still waiting for an earlier target is stopped, so the last request wins.
    if (_coroutineFocus) stopRoutine(_coroutineFocus);
    _coroutineFocus = startRoutine(UpdatingFocus(Ref<GameObject>(target)));
}

engine::Routine UICEOMainMenu::UpdatingFocus(Ref<GameObject> target) {
    // Waits for at least one frame end, and longer while the target is inactive in the hierarchy.
    // A target destroyed meanwhile ends the routine with the focus unchanged.
    do {
        co_await engine::endOfFrame();
    } while (target && !target->activeInHierarchy());
    if (!target) co_return;
    if (GameMode_GUIManager* manager = UI::Get(); manager && !manager->IsFocus(target.get()))
        manager->SetFocus(target.get());
}

void UICEOMainMenu::FocusOut() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
}

void UICEOMainMenu::onDeviceChanged(input::InputDeviceChangedEvent&) {
    deviceChanged();
}

// The first open side panel, in the order tested, gets its pads restarted. The main buttons are
// considered only when no side panel is open, and then need both an active main pad and gamepad
// control.
void UICEOMainMenu::deviceChanged() {
    if (newGamePanel && newGamePanel->IsOpen()) {
        newGamePanel->SetActiveConsolePads(true);
    } else if (optionsPanel && optionsPanel->IsOpen()) {
        optionsPanel->SetActiveConsolePads(true);
    } else if (loadingPanel && loadingPanel->IsOpen()) {
        loadingPanel->SetActiveConsolePads(true);
    } else if (ConsolePadNavigation* pad = mainPad(); pad && pad->IsConsolePadActive()) {
        if (!input::InputEventManager::IsGamePadControlled()) return;
        if (continueButton && continueButton->interactable())
            UpdateFocus(&continueButton->gameObject());
        else if (newGameButton)
            UpdateFocus(&newGameButton->gameObject());
    }
}

void UICEOMainMenu::OnMouseDetected(bool usingMouse) {
    // Acts only on the change from mouse to no mouse, so the old value is compared before it is
    // overwritten. Reports of true, true, false, false give one call, at the third.
    if (_usingMouse && !usingMouse) deviceChanged();
    _usingMouse = usingMouse;
}

void UICEOMainMenu::OnExitClicked() {
    engine::Runtime::get().requestQuit();
}

void UICEOMainMenu::OpenPatchNotes() {
    std::string page = WebHost::page(kPatchNotesPath);
    // An empty page address means that there is nothing to open.
    if (!page.empty()) engine::ExternalPage::open(page);
}

}  // namespace ui
