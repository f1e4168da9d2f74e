/*
 * Steps through a list of pads with one gamepad axis and closes the selection by itself. An axis
 * event passes through beginStep, which turns it into a step, then UpdateIndex picks the entry and
 * UpdateFocus switches it on and the others off. OnSelectedOption ends the selection on a click,
 * when the release timer runs out or when the pad leaves the list. _started marks an open
 * selection, _lastValue the last axis step and _coroutineTime a running timer, so code that ends a
 * selection has to keep them in step. The self-click variant closes within the same step and uses
 * no timer.
 */
#include "ui/console/console_pad_directional.h"

#include <cmath>

#include "base/events/event_manager.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/box_group_rules.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

engine::ui::Button* buttonOf(ConsolePad& entry) {
    auto* shortcut = dynamic_cast<ConsolePadShortcuts*>(&entry);
    return shortcut ? shortcut->buttonListener.get() : nullptr;
}

input::InputCallback<float> axisOf(ConsolePadDirectional* list) {
    return input::InputCallback<float>::of(list, &ConsolePadDirectional::OnDirectionalUpdated);
}

input::StaticEvent<float>& axisEvent(EDirection direction) {
    return direction == EDirection::Vertical ? input::InputEventManager::OnDirectionalVertical
                                             : input::InputEventManager::OnDirectionalHorizontal;
}

}  // namespace

// In C++ the remainder keeps the sign of the dividend, hence the correction: with five entries, 5
// becomes 0, and -1 gives -1 and then 4. An empty list returns the index unchanged, as there is
// nothing to divide by.
int ConsolePadDirectional::GetIndexInRange(int index, size_t length) {
    if (length == 0) return index;
    int n = static_cast<int>(length);
    int wrapped = index % n;
    return wrapped < 0 ? wrapped + n : wrapped;
}

// An entry that is not a shortcut pad counts as invalid here, even when it is active.
bool ConsolePadDirectional::IsValidConsolePad(const ConsolePad* item) {
    if (!item || !item->gameObject().activeInHierarchy()) return false;
    auto* shortcut = dynamic_cast<const ConsolePadShortcuts*>(item);
    if (!shortcut) return false;
    engine::ui::Button* button = shortcut->buttonListener.get();
    return button && button->interactable() && button->isActiveAndEnabled();
}

// The start itself is not tested and is returned when no other entry is valid, so a caller cannot
// take the result as proof of a usable entry.
int ConsolePadDirectional::GetAvailableIndex(int startIndex, int offset) const {
    size_t length = _items.size();
    int index = GetIndexInRange(startIndex + offset, length);
    // At most one lap: the walk ends when it comes back to the start.
    for (size_t steps = 0; steps < length && index != startIndex; ++steps) {
        if (IsValidConsolePad(_items[static_cast<size_t>(index)].get())) return index;
        index = GetIndexInRange(index + offset, length);
    }
    return startIndex;
}

// With five entries at index 3, a step of 1 tries 4; if that is invalid the walk goes on to 0, 1,
// 2 and 3. In a list without valid shortcuts the walk finds nothing and hands back the candidate,
// so such a list still moves one entry at a time.
void ConsolePadDirectional::UpdateIndex(int offset) {
    if (_items.empty()) return;
    int candidate = GetIndexInRange(_index + offset, _items.size());
    if (!IsValidConsolePad(_items[static_cast<size_t>(candidate)].get()))
        candidate = GetAvailableIndex(candidate, offset);
    _index = candidate;
    UpdateFocus();
}

// Also changes the preselection, so later resets return to this entry. An index outside the list
// selects nothing and switches the entries off.
void ConsolePadDirectional::SetIndex(int index) {
    preselectedIndex = _index = index;
    UpdateFocus();
}

// Returns the step to make, or 0 for nothing to do. Truncating means that an axis within -1 to 1
// steps only at full deflection, and a held axis steps once: the values 1, 1, 0.4, 1 give 1, 0, 0,
// 1.
int ConsolePadDirectional::beginStep(float value, bool selfClick) {
    if (!input::InputEventManager::IsGamePadControlled() || !IsConsolePadActive()) return 0;
    if (_direction == EDirection::Vertical && !box_group::available(this)) return 0;
    int step = static_cast<int>(std::trunc(value));
    if (step == _lastValue) return 0;
    // Stored before the test for 0, so that letting go of the axis arms the next step.
    _lastValue = step;
    if (step == 0) return 0;
    if (!_started) {
        _started = true;
        engine::Ref<ConsolePadDirectional> self(this);
        ConsoleUIManager::Action onActive, onDeactive;
        if (selfClick) {
            // This variant ends its selection within the step, so the callbacks have no timer to
            // stop and nothing to close.
            onActive = onDeactive = [self] {
                if (self) self->_started = false;
            };
        } else {
            onActive = [self] {
                if (self) self->stopReleaseTimer();
            };
            onDeactive = [self] {
                if (self) self->OnSelectedOption();
            };
        }
        if (ConsoleUIManager* manager = ConsoleUIManager::Instance())
            manager->ActivateConsoleUI(&gameObject(), std::move(onActive), std::move(onDeactive));
    }
    return step;
}

void ConsolePadDirectional::OnDirectionalUpdated(float value) {
    int step = beginStep(value, false);
    if (step == 0) return;
    UpdateIndex(step);
    // A new step restarts the wait, so the selection closes only after a pause in stepping.
    stopReleaseTimer();
    if (gameObject().activeInHierarchy()) _coroutineTime = startRoutine(ReleasingSelection());
}

engine::Routine ConsolePadDirectional::ReleasingSelection() {
    co_await engine::seconds(kReleaseSeconds);
    // Cleared first, because OnSelectedOption stops any running timer and would otherwise stop
    // this routine from within itself.
    _coroutineTime = 0;
    OnSelectedOption();
}

void ConsolePadDirectional::stopReleaseTimer() {
    if (_coroutineTime) stopRoutine(_coroutineTime);
    _coroutineTime = 0;
}

void ConsolePadDirectional::focusShortcut(ConsolePad& entry) {
    engine::ui::Button* button = buttonOf(entry);
    if (!button) return;
    GameMode_GUIManager* screens = currentScreenManager();
    // An entry that already has the focus returns here, which keeps the click listener from being
    // added again.
    if (screens && screens->IsFocus(&button->gameObject())) return;
    if (screens) screens->SetFocus(&button->gameObject());
    button->onClick.addListener(this, &ConsolePadDirectional::OnSelectedOption);
}

template <class OnCurrent>
void ConsolePadDirectional::updateEntries(OnCurrent onCurrent) {
    // Stays null when the index is out of range or its entry is gone; the loop then switches off
    // all entries present.
    const engine::GameObject* current = nullptr;
    if (_index >= 0 && static_cast<size_t>(_index) < _items.size())
        if (ConsolePad* entry = _items[static_cast<size_t>(_index)].get())
            current = &entry->gameObject();
    // A copy: switching entries can run screen code.
    std::vector<engine::Ref<ConsolePad>> items = _items;
    for (const engine::Ref<ConsolePad>& item : items) {
        ConsolePad* entry = item.get();
        if (!entry) continue;
        if (current && &entry->gameObject() == current) {
            entry->SetConsolePadActive(true);
            onCurrent(*entry);
            continue;
        }
        // The button is released before the entry is switched off, because the active state tells
        // whether there is anything to release.
        if (entry->IsConsolePadActive())
            if (engine::ui::Button* button = buttonOf(*entry)) {
                button->onClick.removeListener(this, &ConsolePadDirectional::OnSelectedOption);
                button->onDeselect();
            }
        entry->SetConsolePadActive(false);
    }
}

void ConsolePadDirectional::UpdateFocus() {
    updateEntries([this](ConsolePad& entry) { focusShortcut(entry); });
}

void ConsolePadDirectional::ClearFocus(bool forceClear) {
    std::vector<engine::Ref<ConsolePad>> items = _items;
    for (const engine::Ref<ConsolePad>& item : items) {
        ConsolePad* entry = item.get();
        if (!entry) continue;
        if (entry->IsConsolePadActive())
            if (engine::ui::Button* button = buttonOf(*entry)) {
                button->onClick.removeListener(this, &ConsolePadDirectional::OnSelectedOption);
                button->onDeselect();
            }
        entry->SetConsolePadActive(false);
    }
    // The entries are cleared in any case; forceClear decides whether the screen loses its focus
    // as well.
    if (forceClear)
        if (GameMode_GUIManager* screens = currentScreenManager()) screens->ClearFocus();
    ConsoleUIManager* manager = ConsoleUIManager::Instance();
    // The console interface is given up only while this list is the current one.
    if (manager && manager->IsCurrentConsoleUI(&gameObject()))
        manager->DeactivateConsoleUI(&gameObject());
}

// The index and _lastValue stay as they are: the next step goes on from the same entry, and an
// axis still held does not open a new selection.
void ConsolePadDirectional::OnSelectedOption() {
    ClearFocus(true);
    _started = false;
    stopReleaseTimer();
}

// -1 stands for no preselection and leaves the entries untouched.
void ConsolePadDirectional::resetCurrentEntry() {
    _index = preselectedIndex;
    if (_index != -1) UpdateFocus();
}

void ConsolePadDirectional::SetConsolePadActive(bool active) {
    if (active == _isConsolePadActive) return;
    _isConsolePadActive = active;
    resetCurrentEntry();
    _started = false;
    _lastValue = 0;
    // A running timer means a selection is still open, so it is closed before the new state takes
    // hold.
    if (_coroutineTime) {
        stopReleaseTimer();
        OnSelectedOption();
    }
    if (!active) {
        ClearFocus(true);
        RemoveListener();
        return;
    }
    // Undoes the focus work of resetCurrentEntry but keeps the index, so the first step counts
    // from the preselected entry.
    ClearFocus(false);
    // Subscribing waits for the end of the frame, so axis events raised before then do not reach
    // the list. An inactive object is left to onEnable, which subscribes through OnDeviceChanged.
    if (gameObject().activeInHierarchy())
        console_pad::atEndOfFrame(*this, [this] { AddListener(); });
}

void ConsolePadDirectional::AddListener() {
    if (_isListening) return;
    _isListening = true;
    axisEvent(_direction).add(axisOf(this));
}

void ConsolePadDirectional::RemoveListener() {
    if (!_isListening) return;
    _isListening = false;
    axisEvent(_direction).remove(axisOf(this));
}

void ConsolePadDirectional::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled()) {
        if (IsConsolePadActive() && gameObject().activeInHierarchy())
            console_pad::atEndOfFrame(*this, [this] { AddListener(); });
    } else if (IsConsolePadActive()) {
        RemoveListener();
    }
}

void ConsolePadDirectional::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadDirectional::OnDeviceChanged);
}

void ConsolePadDirectional::onEnable() {
    ConsolePad::onEnable();
    resetCurrentEntry();
    _started = false;
    _lastValue = 0;
    // The handler ignores the event's content, so an empty one is enough to subscribe or
    // unsubscribe for the current device.
    input::InputDeviceChangedEvent now;
    OnDeviceChanged(now);
}

void ConsolePadDirectional::onDisable() {
    if (input::InputEventManager::IsGamePadControlled() && IsConsolePadActive()) {
        ClearFocus(true);
        RemoveListener();
        if (_started) {
            _started = false;
            stopReleaseTimer();
        }
    }
    // The engine has stopped the component's routines.
    _coroutineTime = 0;
    ConsolePad::onDisable();
}

void ConsolePadDirectional::onDestroy() {
    RemoveListener();
    if (input::InputEventManager::IsGamePadControlled() && IsConsolePadActive()) {
        ClearFocus(true);
        if (_started) {
            _started = false;
            stopReleaseTimer();
        }
    }
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadDirectional::OnDeviceChanged);
}

// --- ConsolePadDirectionalSelfClick ---

void ConsolePadDirectionalSelfClick::OnDirectionalUpdated(float value) {
    int step = beginStep(value, true);
    if (step == 0) return;
    UpdateIndex(step);
    // Closes at once; UpdateIndex has already done the focusing or clicking.
    OnSelectedOption();
}

void ConsolePadDirectionalSelfClick::UpdateFocus() {
    updateEntries([this](ConsolePad& entry) {
        // Shortcut pads are only focused. Other entries are clicked through their button, so for
        // them moving the selection is the choice itself.
        if (dynamic_cast<ConsolePadShortcuts*>(&entry)) {
            focusShortcut(entry);
            return;
        }
        engine::GameObject& object = entry.gameObject();
        if (object.getComponent<engine::ui::Selectable>())
            if (GameMode_GUIManager* screens = currentScreenManager())
                if (!screens->IsFocus(&object)) screens->SetFocus(&object);
        if (auto* button = object.getComponent<engine::ui::Button>()) button->onClick.invoke();
    });
}

// Selects an entry from code and closes straight away, without beginStep and its checks on the
// gamepad and the active state.
void ConsolePadDirectionalSelfClick::UpdateVerticalIndex(int newIndex) {
    preselectedIndex = _index = newIndex;
    UpdateFocus();
    OnSelectedOption();
}

}  // namespace ui
