/*
 * Drives the pause popup of the running game and the save-as panel inside it. FillData binds the
 * buttons, ShowData enables the save buttons if saving is allowed, and onDestroy gives back the
 * console UI and the tutorial that onEnable took over. Both ways to save meet in SaveAndTell,
 * which gets its result later through a callback and shows it as an alert.
 */
#include "ui/frontend/pause/ui_pause.h"

#include <ctime>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;
using core::GM;
using DB::SaveGame;

namespace {

// Compares plain characters, so the bytes of non-ASCII letters, which can be negative as char,
// count as not blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Moves two indexes inward from the ends: "  My save " gives first = 2 and last = 9, so substr(2,
// 7) returns "My save". A text of blanks ends with first == last and gives an empty string.
std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

void unpause() {
    if (core::GameMode_Base* mode = GM::Get()) mode->UnPauseGame();
}

void closePause() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::PAUSE);
}

// Clears the listeners before adding one, since a second FillData would otherwise make a single
// click run the action twice.
void bindOnly(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

// Wraps a member function as a click handler. The Ref is tested when the click comes, not when the
// handler is made.
template <class Owner>
std::function<void()> on(Owner* owner, void (Owner::*action)()) {
    return [self = engine::Ref<Owner>(owner), action] {
        if (self) (self.get()->*action)();
    };
}

}  // namespace

// --- Pause screen ---

void UIPause::onEnable() {
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    if (!console) return;
    // The flag remembers that the tutorial was switched off here, so that onDestroy brings back
    // only a tutorial this screen has interrupted.
    if (console->IsActiveTutorial()) {
        wasTutorialActive = true;
        console->DeactivateTutorial();
    }
    if (!console->IsCurrentConsoleUI(&gameObject())) {
        engine::Ref<UIPause> self(this);
        console->ActivateConsoleUI(&gameObject(), [self] {
            if (self) self->focusContinue();
        });
    }
}

void UIPause::focusContinue() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || !continueButton) return;
    if (!manager->IsFocus(&continueButton->gameObject()))
        manager->SetFocus(&continueButton->gameObject());
}

void UIPause::FillData() {
    bindOnly(continueButton.get(), on(this, &UIPause::OnContinue));
    bindOnly(saveButton.get(), on(this, &UIPause::OnSave));
    bindOnly(saveAsButton.get(), on(this, &UIPause::OnSaveAs));
    bindOnly(optionsbutton.get(), on(this, &UIPause::OnOptions));
    bindOnly(exitButton.get(), on(this, &UIPause::OnExit));
    // The panel starts hidden whenever the screen is filled; OnSaveAs shows it.
    if (saveAsPanel) saveAsPanel->gameObject().setActive(false);
}

void UIPause::ShowData() {
    // Asked once for both buttons, so they cannot disagree.
    bool canSave = SaveGame::CanSaveGame(true);
    if (saveButton) saveButton->setInteractable(canSave);
    if (saveAsButton) saveAsButton->setInteractable(canSave);
    // Pairs with the event sent in onDestroy: true for opened here, false for closed there.
    club::CEOHUDScreenOpenedClosed opened(GUIType::PAUSE, true);
    GameMode_EventManager::TriggerEvent(opened);
}

void UIPause::AfterOpen() {
    if (GameMode_GUIManager* manager = UI::Get(); manager && continueButton)
        manager->SetFocus(&continueButton->gameObject());
}

void UIPause::onDestroy() {
    UIScreenBase::onDestroy();
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // Another screen may have become the current console UI by now, and that one must be left
    // alone.
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    club::CEOHUDScreenOpenedClosed closed(GUIType::PAUSE, false);
    GameMode_EventManager::TriggerEvent(closed);
    if (wasTutorialActive) {
        if (console) console->ActivateTutorial();
        wasTutorialActive = false;
    }
}

void UIPause::OnContinue() {
    unpause();
    closePause();
}

void UIPause::SaveAndTell(const std::string& name) {
    // The file is written on the file worker; the player hears how it went once it is done,
    // once: a failure the storage has told already (a full disk) gets no second alert.
    SaveGame::SaveLater(name, [](bool saved, bool failureTold) {
        // The manager is looked up when the save is done, not when it starts, because it may be
        // gone by then. The callback captures no screen, so it does not matter whether the pause
        // popup still exists.
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        if (!saved) {
            if (failureTold) return;
            manager->ShowAlert("_ui_alert_save_game_failed_title",
                               "_ui_alert_save_game_failed_desc", false, nullptr);
            return;
        }
        // The answer is ignored: however the alert is answered, the callback closes the pause.
        manager->ShowAlert("_ui_alert_save_game_title", "_ui_alert_save_game_desc", false,
                           [](bool) { closePause(); });
    });
}

void UIPause::OnSave() {
    SaveAndTell("");
}

void UIPause::OnSaveAs() {
    if (!saveAsPanel) return;
    // Shown before it is filled, because FillData moves the focus to the name field inside the
    // panel.
    saveAsPanel->gameObject().setActive(true);
    saveAsPanel->FillData();
}

void UIPause::OnOptions() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(GUIType::PAUSE_OPTIONS);
}

void UIPause::OnExit() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    engine::Ref<UIPause> self(this);
    // The accepted branch uses no member and so works without the screen; the refused one needs it
    // to put the focus back on continue. The pause is lifted before the main scene is loaded.
    manager->ShowSuperAlert("_ui_pausemenu_exit_game_title", "_ui_pausemenu_exit_game_desc", true,
                            "_ui_pausemenu_exit_game_okbutton", "_ui_pausemenu_exit_game_nobutton",
                            [self](bool ok) {
                                if (ok) {
                                    unpause();
                                    closePause();
                                    core::SceneLoader::LoadScene(core::SceneType::MAIN);
                                } else if (self) {
                                    self->focusContinue();
                                }
                            });
}

// --- Save-as panel ---

void UIPause_SaveAs::onEnable() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

void UIPause_SaveAs::onDisable() {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
}

std::string UIPause_SaveAs::SuggestedName() {
    DB::SaveSlots slots = SaveGame::GetSaveSlotsDictionary();
    auto slot = slots.find(SaveGame::GameID());
    // An empty game id never picks a slot, even if the dictionary held an entry under that key.
    if (!SaveGame::GameID().empty() && slot != slots.end()) return slot->second.visualName;
    std::string player;
    // Without a mode or its data manager the player's part stays empty and the suggestion starts
    // with a space, which trimmed() removes when the name is saved.
    if (core::GameMode_DataManager* data = GM::Get() ? GM::Get()->DataManager() : nullptr)
        player = data->GetPlayerName();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The length of the month name depends on the locale, hence the larger buffer; the time needs
    // just eight characters and the terminator.
    char date[64];
    char time[32];
    std::strftime(date, sizeof date, "%d %B %Y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return player + " " + date + " " + time;
}

void UIPause_SaveAs::FillData() {
    if (saveButton) saveButton->setInteractable(false);
    // FillData runs at each opening of the panel, and these listeners are added without clearing
    // old ones, so the flag keeps them from piling up.
    if (!bound_) {
        bound_ = true;
        if (saveButton) saveButton->onClick.addListener(on(this, &UIPause_SaveAs::OnClickSave));
        if (backButton) backButton->onClick.addListener(on(this, &UIPause_SaveAs::onClickBack));
        if (nameInputField) {
            engine::Ref<UIPause_SaveAs> self(this);
            nameInputField->onValueChanged.addListener([self](const std::string& text) {
                if (self) self->CheckInputField(text);
            });
        }
    }
    if (nameInputField) {
        std::string name = SuggestedName();
        // The same text again is still a change: the save button follows it.
        if (nameInputField->text() == name) CheckInputField(name);
        nameInputField->setText(name);
    }
    if (GameMode_GUIManager* manager = UI::Get()) {
        // The old focus is dropped even if there is no name field to take it.
        manager->ClearFocus();
        if (nameInputField) manager->SetFocus(&nameInputField->gameObject());
    }
}

// Uses the same trimming as GetInputFieldText, so a name of three spaces disables the button just
// as it would be refused on saving.
void UIPause_SaveAs::CheckInputField(const std::string& text) {
    if (saveButton) saveButton->setInteractable(!trimmed(text).empty());
}

std::string UIPause_SaveAs::GetInputFieldText() const {
    return nameInputField ? trimmed(nameInputField->text()) : std::string();
}

void UIPause_SaveAs::OnClickSave() {
    std::string name = GetInputFieldText();
    // A blank name must stop here, because SaveAndTell takes an empty name as a request for the
    // default one.
    if (name.empty()) return;
    gameObject().setActive(false);
    UIPause::SaveAndTell(name);
}

void UIPause_SaveAs::onClickBack() {
    gameObject().setActive(false);
}

}  // namespace ui
