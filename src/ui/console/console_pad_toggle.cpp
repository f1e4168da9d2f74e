/*
 * Reacts to input device changes, heard from awake to onDestroy, and to the shortcut's static
 * event, heard between AddListener and RemoveListener. A change to the gamepad returns to the
 * first panel; a press saves the focus of the panel being left, copies another list entry into
 * currentPadToggleBoxSelected and applies it with SelectCurrentPadToggleBox. That member is a
 * copy, so panels are matched by the object of their canvas group, and a remembered focus has to
 * reach the list to last.
 */
#include "ui/console/console_pad_toggle.h"

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

// The address of the canvas group's object serves as the panel's identity; a box without a group
// has none.
const engine::GameObject* panelObject(const ConsolePadToggle::PadToggleBox& box) {
    return box.canvasGroup ? &box.canvasGroup->gameObject() : nullptr;
}

}  // namespace

void ConsolePadToggle::awake() {
    buttonImage = engine::Ref<engine::ui::Image>(
        gameObject().getComponentInChildren<engine::ui::Image>(true));
    // Kept while the object is inactive, because OnDeviceChanged itself switches the object off
    // and must still hear the return to the gamepad.
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadToggle::OnDeviceChanged);
}

void ConsolePadToggle::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadToggle::OnDeviceChanged);
    RemoveListener();
}

bool ConsolePadToggle::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadToggle::SetConsolePadActive(bool value) {
    // Compares the base flag, as IsConsolePadActive also answers true for a high-priority pad and
    // would hide a real change.
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    if (!value) {
        RemoveListener();
        return;
    }
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
    // Tested after OnDeviceChanged, which may just have switched the object off. Subscribing at
    // the end of the frame keeps a press raised earlier in this frame from reaching a newly
    // activated pad.
    if (gameObject().activeInHierarchy())
        console_pad::atEndOfFrame(*this, [this] { AddListener(); });
}

void ConsolePadToggle::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
    if (input::InputEventManager::IsGamePadControlled() && gameObject().activeInHierarchy())
        console_pad::atEndOfFrame(*this, [this] { AddListener(); });
}

void ConsolePadToggle::onDisable() {
    if (input::InputEventManager::IsGamePadControlled()) RemoveListener();
    ConsolePad::onDisable();
}

void ConsolePadToggle::AddListener() {
    // onEnable and SetConsolePadActive can both queue this call; the flag keeps the handler from
    // being added twice.
    if (_isListening) return;
    _isListening = true;
    // Remembered so that removal goes to the same event even if buttonShortcut changes meanwhile.
    _subscribed = console_pad::shortcutEvent(buttonShortcut);
    if (_subscribed)
        _subscribed->add(input::InputCallback<>::of(this, &ConsolePadToggle::OnButtonPressed));
}

void ConsolePadToggle::RemoveListener() {
    if (!_isListening) return;
    _isListening = false;
    if (_subscribed)
        _subscribed->remove(input::InputCallback<>::of(this, &ConsolePadToggle::OnButtonPressed));
    _subscribed = nullptr;
}

int ConsolePadToggle::currentIndex() const {
    const engine::GameObject* current = panelObject(currentPadToggleBoxSelected);
    if (!current) return -1;
    for (size_t i = 0; i < padToggleBoxes.size(); ++i)
        if (panelObject(padToggleBoxes[i]) == current) return static_cast<int>(i);
    return -1;
}

void ConsolePadToggle::SelectCurrentPadToggleBox() {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    const engine::GameObject* current = panelObject(currentPadToggleBoxSelected);
    for (PadToggleBox& box : padToggleBoxes) {
        engine::ui::CanvasGroup* group = box.canvasGroup.get();
        if (!group) continue;
        if (current && &group->gameObject() == current) {
            group->interactable = true;
            if (GameMode_GUIManager* manager = currentScreenManager())
                manager->SetFocus(box.firstSelected.get());
            if (engine::ui::Text* label = shortcutText.get())
                label->setText(core::LocaleManager::getLiteral(box.keyShortcut));
        } else {
            group->interactable = false;
        }
    }
}

void ConsolePadToggle::OnButtonPressed() {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    // Without panels there is nothing to move to.
    if (padToggleBoxes.empty()) return;
    int position = currentIndex();
    GameMode_GUIManager* manager = currentScreenManager();
    engine::Ref<engine::GameObject> focused(manager ? manager->GetFocus() : nullptr);
    int next = 0;
    if (position >= 0) {
        currentPadToggleBoxSelected.firstSelected = focused;
        // The list entry is what keeps the focus, since the copy is overwritten below. Without a
        // screen manager an empty focus is stored.
        padToggleBoxes[static_cast<size_t>(position)].firstSelected = focused;
        int count = static_cast<int>(padToggleBoxes.size());
        // Steps forward, or back by one from the last panel: of three, 0 gives 1 and 2 gives 1. A
        // single panel gives -1, raised to 0.
        next = position + 1 < count ? position + 1 : position - 1;
        if (next < 0) next = 0;
    }
    currentPadToggleBoxSelected = padToggleBoxes[static_cast<size_t>(next)];
    SelectCurrentPadToggleBox();
}

// The event's content is not read: the state comes from InputEventManager, so onEnable and
// SetConsolePadActive can pass a fresh event.
void ConsolePadToggle::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled()) {
        OnbuttonChangeImage();
        gameObject().setActive(true);
        if (!padToggleBoxes.empty()) {
            currentPadToggleBoxSelected = padToggleBoxes.front();
            SelectCurrentPadToggleBox();
        }
    } else {
        gameObject().setActive(false);
        if (GameMode_GUIManager* manager = currentScreenManager()) manager->ClearFocus();
        for (PadToggleBox& box : padToggleBoxes)
            if (box.canvasGroup) box.canvasGroup->interactable = true;
    }
}

void ConsolePadToggle::OnbuttonChangeImage() {
    auto sprite = GameMode_GUIManager::GetButtonSprite(buttonShortcut);
    if (sprite && buttonImage)
        buttonImage->sprite = sprite;
    else
        engine::Log::error("buttonImage or newSprite NULL OnbuttonChangeImage ConsolePadToggle");
}

}  // namespace ui
