/*
 * Moves along a bar of tabs with a left and a right pad event and keeps track of the current tab.
 * Tabs may be buttons, which are clicked and can carry a tagged marker child, or toggles, which
 * are switched on. Enabling, activation and device changes can queue two tasks for the end of the
 * frame: subscribe to the events, then find the current tab. A press looks for the nearest usable
 * neighbour of `currentActiveTab`, so that field has to be set before presses have an effect. The
 * bar is enabled while the gamepad is in control and disabled otherwise.
 */
#include "ui/console/console_pad_nav_top.h"

#include "base/events/event_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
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

using core::GameMode_EventManager;
using engine::ui::Button;
using engine::ui::Selectable;
using engine::ui::Toggle;

namespace {

// The last direct child of the tab tagged as its marker.
engine::GameObject* markerOf(const Selectable& tab) {
    engine::GameObject* marker = nullptr;
    for (engine::Transform* child : tab.transform().children())
        if (child->gameObject().compareTag(ConsolePadNavTop::kSelectedMarkerTag))
            marker = &child->gameObject();
    return marker;
}

}  // namespace

void ConsolePadNavTop::awake() {
    // Looked up once, so a bar moved under another parent keeps this group. With no group found,
    // `move` skips its interactable check.
    _canvasGroup = engine::Ref<engine::ui::CanvasGroup>(
        gameObject().getComponentInParent<engine::ui::CanvasGroup>());
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadNavTop::OnDeviceChanged);
}

void ConsolePadNavTop::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadNavTop::OnDeviceChanged);
    RemoveListener();
}

void ConsolePadNavTop::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
}

void ConsolePadNavTop::onDisable() {
    RemoveListener();
    ConsolePad::onDisable();
}

bool ConsolePadNavTop::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadNavTop::SetConsolePadActive(bool value) {
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    // An inactive bar does nothing on activation; its enable hook subscribes later if the gamepad
    // is in control.
    if (!value)
        RemoveListener();
    else if (gameObject().activeInHierarchy())
        scheduleListeningAndFocus();
}

void ConsolePadNavTop::scheduleListeningAndFocus() {
    // Stops every routine of the bar, so anything else run as a routine on it ends too.
    stopAllRoutines();
    console_pad::atEndOfFrame(*this, [this] { AddListener(); });
    console_pad::atEndOfFrame(*this, [this] { SetFocus(); });
}

// A tab outside the list is ignored, because `candidates` needs the current tab's position in it.
void ConsolePadNavTop::UpdateCurrentActiveTab(Selectable* newCurrent) {
    if (!newCurrent) return;
    for (const auto& tab : buttonsTabsListeners)
        if (tab.get() == newCurrent) {
            currentActiveTab = engine::Ref<Selectable>(newCurrent);
            return;
        }
}

int ConsolePadNavTop::indexOfTab(const Selectable* tab) const {
    if (!tab) return -1;
    for (size_t i = 0; i < buttonsTabsListeners.size(); ++i)
        if (const Selectable* entry = buttonsTabsListeners[i].get();
            entry && &entry->gameObject() == &tab->gameObject())
            return static_cast<int>(i);
    return -1;
}

// Usable tabs on one side of the current tab, nearest first, with no wrapping. Of five usable tabs
// with position 2 current, right gives 3 and 4, left gives 1 and 0. If the current tab is not in
// the list its position is -1: right then starts at 0 and left gives nothing.
std::vector<Selectable*> ConsolePadNavTop::candidates(bool right) const {
    std::vector<Selectable*> out;
    int position = indexOfTab(currentActiveTab.get());
    int count = static_cast<int>(buttonsTabsListeners.size());
    auto consider = [&](int i) {
        Selectable* tab = buttonsTabsListeners[static_cast<size_t>(i)].get();
        if (console_pad::isUsable(tab)) out.push_back(tab);
    };
    if (right) {
        for (int i = position + 1; i < count; ++i)
            consider(i);
    } else if (position >= 0) {
        for (int i = position - 1; i >= 0; --i)
            consider(i);
    }
    return out;
}

// Picks the current tab from the state of the bar, not from the previous `currentActiveTab`: the
// first entry in list order that is a usable button, or a usable toggle that is on. If none
// qualifies, the old current tab stays.
void ConsolePadNavTop::SetFocus() {
    for (const auto& entry : buttonsTabsListeners) {
        Selectable* tab = entry.get();
        if (!tab) continue;
        if (dynamic_cast<Button*>(tab)) {
            if (!console_pad::isUsable(tab)) continue;
            currentActiveTab = entry;
            // The chosen button stops being interactable while the others become so, which keeps
            // the user from choosing the open tab again.
            for (const auto& other : buttonsTabsListeners)
                if (other) other->setInteractable(other.get() != tab);
            SetSelectedCurrentActiveTab();
            return;
        }
        if (auto* toggle = dynamic_cast<Toggle*>(tab)) {
            if (!console_pad::isUsable(toggle) || !toggle->isOn()) continue;
            currentActiveTab = entry;
            return;
        }
    }
}

// One active button is enough to make the whole list interactable again, undoing what `SetFocus`
// did. A toggle restores only itself, and only when it is on.
void ConsolePadNavTop::ClearSelection() {
    for (const auto& entry : buttonsTabsListeners) {
        Selectable* tab = entry.get();
        if (!console_pad::isActiveAndEnabled(tab)) continue;
        if (dynamic_cast<Button*>(tab)) {
            for (const auto& other : buttonsTabsListeners)
                if (other) other->setInteractable(true);
        } else if (auto* toggle = dynamic_cast<Toggle*>(tab)) {
            if (toggle->isOn()) toggle->setInteractable(true);
        }
    }
}

void ConsolePadNavTop::SetSelectedCurrentActiveTab() {
    const Selectable* current = currentActiveTab.get();
    for (const auto& entry : buttonsTabsListeners) {
        if (!entry) continue;
        if (engine::GameObject* marker = markerOf(*entry))
            marker->setActive(current && &entry->gameObject() == &current->gameObject());
    }
}

// Switches off each tagged child, where `SetSelectedCurrentActiveTab` handles just the last one of
// a tab. `currentActiveTab` is left as it is.
void ConsolePadNavTop::ClearFocus() {
    for (const auto& entry : buttonsTabsListeners) {
        if (!entry) continue;
        for (engine::Transform* child : entry->transform().children())
            if (child->gameObject().compareTag(kSelectedMarkerTag))
                child->gameObject().setActive(false);
    }
}

void ConsolePadNavTop::OnButtonLeftPressed() {
    move(false);
}

void ConsolePadNavTop::OnButtonRightPressed() {
    move(true);
}

void ConsolePadNavTop::move(bool right) {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    if (_canvasGroup && !_canvasGroup->interactable) return;
    // Without an active current tab there is no place to step from, so the press ends here with a
    // log entry.
    if (!console_pad::isActiveAndEnabled(currentActiveTab.get())) {
        engine::Log::error(right ? "currentActiveTab NULL OnButtonRightPressed ConsolePadNavTop"
                                 : "currentActiveTab NULL OnButtonLeftPressed ConsolePadNavTop");
        return;
    }
    std::vector<Selectable*> found = candidates(right);
    if (found.empty()) return;
    Selectable* target = found.front();
    // Set before the click, so code run by the click already finds the new tab here.
    currentActiveTab = engine::Ref<Selectable>(target);
    if (auto* button = dynamic_cast<Button*>(target)) {
        console_pad::raiseClick(*button);
        SetSelectedCurrentActiveTab();
    } else if (auto* toggle = dynamic_cast<Toggle*>(target)) {
        toggle->setIsOn(true);
        if (auto* look = toggle->getComponent<UICEOCommonToggleExtension>()) look->setSelected();
    }
}

void ConsolePadNavTop::OnbuttonChangeImage() {
    if (engine::ui::Image* left = imageTabLeft.get())
        if (auto sprite = GameMode_GUIManager::GetButtonSprite(buttonTab, true))
            left->sprite = sprite;
    if (engine::ui::Image* right = imageTabRight.get())
        if (auto sprite = GameMode_GUIManager::GetButtonSprite(buttonTab, false))
            right->sprite = sprite;
}

void ConsolePadNavTop::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    applyDeviceChange(true);
}

void ConsolePadNavTop::OnDeviceChangedFromMultiselection(input::InputDeviceChangedEvent&) {
    applyDeviceChange(false);
}

// `clearSelection` matters for a bar that is already on. One that is off skips the inner block,
// and the enable hook started by `setEnabled` runs this again with true.
void ConsolePadNavTop::applyDeviceChange(bool clearSelection) {
    bool gamepad = input::InputEventManager::IsGamePadControlled();
    if (gamepad) {
        OnbuttonChangeImage();
        // A bar that is off runs this again from its enable hook below.
        if (isActiveAndEnabled()) {
            stopAllRoutines();
            console_pad::atEndOfFrame(*this, [this] { AddListener(); });
            // Runs at once, ahead of the queued `SetFocus`, so a button that an earlier `SetFocus`
            // made non-interactable is restored before the choice is made.
            if (clearSelection) ClearSelection();
            console_pad::atEndOfFrame(*this, [this] { SetFocus(); });
        }
    } else {
        RemoveListener();
    }
    if (engine::ui::Image* left = imageTabLeft.get()) left->gameObject().setActive(gamepad);
    if (engine::ui::Image* right = imageTabRight.get()) right->gameObject().setActive(gamepad);
    // The device listener lives from awake to destroy, so a bar disabled here can be enabled again
    // by a later change to the gamepad.
    setEnabled(gamepad);
}

// Null for a value outside the two cases; `AddListener` then leaves that side unsubscribed.
input::StaticEvent<>* ConsolePadNavTop::leftEvent() const {
    switch (buttonTab) {
        case input::ButtonsNavTop::Gui_Tab_B:
            return &input::InputEventManager::OnTabBLeft;
        case input::ButtonsNavTop::Gui_Tab_T:
            return &input::InputEventManager::OnTabTLeft;
    }
    return nullptr;
}

input::StaticEvent<>* ConsolePadNavTop::rightEvent() const {
    switch (buttonTab) {
        case input::ButtonsNavTop::Gui_Tab_B:
            return &input::InputEventManager::OnTabBRight;
        case input::ButtonsNavTop::Gui_Tab_T:
            return &input::InputEventManager::OnTabTRight;
    }
    return nullptr;
}

void ConsolePadNavTop::AddListener() {
    if (_isListening) return;
    _isListening = true;
    // Both events are stored because `buttonTab` could change before removal, which has to reach
    // the events subscribed here.
    _leftSubscribed = leftEvent();
    _rightSubscribed = rightEvent();
    if (_leftSubscribed)
        _leftSubscribed->add(
            input::InputCallback<>::of(this, &ConsolePadNavTop::OnButtonLeftPressed));
    if (_rightSubscribed)
        _rightSubscribed->add(
            input::InputCallback<>::of(this, &ConsolePadNavTop::OnButtonRightPressed));
}

void ConsolePadNavTop::RemoveListener() {
    if (!_isListening) return;
    _isListening = false;
    if (_leftSubscribed)
        _leftSubscribed->remove(
            input::InputCallback<>::of(this, &ConsolePadNavTop::OnButtonLeftPressed));
    if (_rightSubscribed)
        _rightSubscribed->remove(
            input::InputCallback<>::of(this, &ConsolePadNavTop::OnButtonRightPressed));
    _leftSubscribed = _rightSubscribed = nullptr;
}

}  // namespace ui
