/*
 * Keeps a cursor, currentActiveTab, over a row of tabs and brings selection looks and glyphs in
 * line with it, without clicking a tab as the cursor moves. A left or right press ends in
 * moveCursor, which takes the nearest candidate from the base class; a shortcut press ends in
 * OnButtonPressed, which acts on the tab under the cursor. Subscribing rides on the base
 * AddListener and RemoveListener, whose _isListening flag decides whether the shortcut event is
 * hooked too. Enabling and device changes send an existing cursor back to the front of the row.
 */
#include "ui/console/console_pad_nav_top_multiselection.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/selection_widgets.h"

namespace ui {

using engine::ui::Button;
using engine::ui::Selectable;
using engine::ui::Toggle;

// buttonImages may be shorter than the tab list or hold empty entries. Both cases give null, so
// callers test the result and not the index.
engine::ui::Image* ConsolePadNavTopMultiselection::imageAt(size_t index) const {
    return index < buttonImages.size() ? buttonImages[index].get() : nullptr;
}

void ConsolePadNavTopMultiselection::SetConsolePadActive(bool value) {
    if (value == IsConsolePadActive()) return;
    ConsolePadNavTop::SetConsolePadActive(value);
    // The state is read back instead of trusting value, so listeners go only when the pad really
    // reports itself inactive.
    if (!IsConsolePadActive()) {
        RemoveListener();
    } else if (gameObject().activeInHierarchy()) {
        // Listeners and focus both wait for the end of the frame, in that order. On an inactive
        // object nothing is queued here.
        console_pad::atEndOfFrame(*this, [this] { AddListener(); });
        console_pad::atEndOfFrame(*this, [this] { SetFocus(); });
    }
}

void ConsolePadNavTopMultiselection::onEnable() {
    // Calls ConsolePad directly, so the onEnable of ConsolePadNavTop does not run for this class.
    // The blank event then applies the current device without waiting for a change.
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
    auto sprite = GameMode_GUIManager::GetButtonSprite(buttonShortcut);
    for (size_t i = 0; i < buttonImages.size(); ++i) {
        engine::ui::Image* image = buttonImages[i].get();
        if (!image) continue;
        image->sprite = sprite;
        // Only the glyph at index 0 may stay visible, matching a cursor at the front of the row.
        if (i > 0) image->gameObject().setActive(false);
    }
}

void ConsolePadNavTopMultiselection::OnDeviceChanged(input::InputDeviceChangedEvent& event) {
    // An empty cursor stays empty here; SetFocus can fill it later.
    if (currentActiveTab && !buttonsTabsListeners.empty())
        currentActiveTab = buttonsTabsListeners.front();
    OnDeviceChangedFromMultiselection(event);
    bool gamepad = input::InputEventManager::IsGamePadControlled();
    // Under a gamepad index 0 is left out because it is shown and selected below. With three tabs
    // and three glyphs, a gamepad clears 1 and 2, while a pointer clears 0, 1 and 2.
    for (size_t i = gamepad ? 1 : 0; i < buttonsTabsListeners.size(); ++i) {
        engine::ui::Image* image = imageAt(i);
        if (!image) continue;
        if (Selectable* tab = buttonsTabsListeners[i].get()) tab->onDeselect();
        image->gameObject().setActive(false);
    }
    if (gamepad) {
        if (engine::ui::Image* first = imageAt(0)) first->gameObject().setActive(true);
        if (!buttonsTabsListeners.empty())
            if (Selectable* tab = buttonsTabsListeners.front().get()) tab->onSelect();
    }
    OnbuttonChangeImage();
}

void ConsolePadNavTopMultiselection::OnbuttonChangeImage() {
    ConsolePadNavTop::OnbuttonChangeImage();
    auto sprite = GameMode_GUIManager::GetButtonSprite(buttonShortcut);
    // Without a sprite the glyphs keep the one they have.
    if (!sprite) return;
    for (const auto& image : buttonImages)
        if (image) image->sprite = sprite;
}

void ConsolePadNavTopMultiselection::SetFocus() {
    for (const auto& entry : buttonsTabsListeners) {
        Selectable* tab = entry.get();
        // The first usable button or toggle wins: if tab 0 is unusable and tab 1 is a usable
        // toggle, the cursor lands on 1. When no tab qualifies, the cursor keeps its old value.
        if (!console_pad::isUsable(tab)) continue;
        if (!dynamic_cast<Button*>(tab) && !dynamic_cast<Toggle*>(tab)) continue;
        currentActiveTab = entry;
        tab->onSelect();
        return;
    }
}

void ConsolePadNavTopMultiselection::ClearFocus() {
    ConsolePadNavTop::ClearFocus();
    if (GameMode_GUIManager* manager = currentScreenManager()) manager->ClearFocus();
}

void ConsolePadNavTopMultiselection::AddListener() {
    bool wasListening = _isListening;
    ConsolePadNavTop::AddListener();
    // The shortcut is hooked only on the step from not listening to listening. Repeated calls
    // therefore add no second subscription, and a base call that did not start listening adds
    // none.
    if (wasListening || !_isListening) return;
    // The event is remembered so that RemoveListener detaches from this same one even if
    // buttonShortcut changes in between.
    _shortcutSubscribed = console_pad::shortcutEvent(buttonShortcut);
    if (_shortcutSubscribed)
        _shortcutSubscribed->add(
            input::InputCallback<>::of(this, &ConsolePadNavTopMultiselection::OnButtonPressed));
}

void ConsolePadNavTopMultiselection::RemoveListener() {
    bool wasListening = _isListening;
    ConsolePadNavTop::RemoveListener();
    if (!wasListening || _isListening) return;
    if (_shortcutSubscribed)
        _shortcutSubscribed->remove(
            input::InputCallback<>::of(this, &ConsolePadNavTopMultiselection::OnButtonPressed));
    _shortcutSubscribed = nullptr;
}

void ConsolePadNavTopMultiselection::OnButtonLeftPressed() {
    moveCursor(false);
}

void ConsolePadNavTopMultiselection::OnButtonRightPressed() {
    moveCursor(true);
}

void ConsolePadNavTopMultiselection::moveCursor(bool right) {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    Selectable* current = currentActiveTab.get();
    if (!current) {
        engine::Log::error(
            right ? "currentActiveTab OnButtonRightPressed ConsolePadNavTopMultiselection"
                  : "currentActiveTab OnButtonLeftPressed ConsolePadNavTopMultiselection");
        return;
    }
    bool currentIsButton = dynamic_cast<Button*>(current) != nullptr;
    bool currentIsToggle = dynamic_cast<Toggle*>(current) != nullptr;
    if (!currentIsButton && !currentIsToggle) return;
    // An empty result means there is nowhere to go, and cursor, looks and glyphs stay as they are.
    std::vector<Selectable*> found = candidates(right);
    if (found.empty()) return;
    Selectable* target = found.front();
    currentActiveTab = engine::Ref<Selectable>(target);
    target->onSelect();
    // The kind of the tab being left, not of the target, picks the branch. The glyphs are moved
    // only when leaving a toggle.
    if (currentIsButton) {
        if (right)
            for (const auto& other : buttonsTabsListeners)
                if (other && other.get() != target) other->onDeselect();
        return;
    }
    for (size_t i = 0; i < buttonsTabsListeners.size(); ++i) {
        Selectable* tab = buttonsTabsListeners[i].get();
        bool isTarget = tab == target;
        if (tab && !isTarget) tab->onDeselect();
        // The glyph follows the cursor: with the target at index 2 of four, glyph 2 is shown and
        // 0, 1 and 3 are hidden.
        if (engine::ui::Image* image = imageAt(i)) image->gameObject().setActive(isTarget);
    }
}

void ConsolePadNavTopMultiselection::OnButtonPressed() {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    Selectable* current = currentActiveTab.get();
    if (!current) return;
    if (auto* button = dynamic_cast<Button*>(current)) {
        console_pad::raiseClick(*button);
        SetSelectedCurrentActiveTab();
    } else if (auto* toggle = dynamic_cast<Toggle*>(current)) {
        auto* look = toggle->getComponent<UICEOCommonToggleExtension>();
        // The return comes before setIsOn, so a toggle lacking this component is not switched at
        // all.
        if (!look) return;
        toggle->setIsOn(!toggle->isOn());
        // Must follow setIsOn, so that the component runs with the new value already in place.
        look->isSelected();
    }
}

}  // namespace ui
