/*
 * Selects boxes that own shortcut pads, showing and switching on the pads of the selected box and
 * hiding those of the others. Left stick input leads to a focus check at the end of the frame,
 * whose result goes to CheckSelected; that updates the callbacks, the focus and the pads, then has
 * the group deselect the rest. The group applies the shared box_group rules to its own list and
 * saved flags. Boxes register in awake and unregister in onDestroy.
 */
#include "ui/console/console_pad_box_shortcuts.h"

#include "base/events/event_manager.h"
#include "engine/ui/animator.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/box_group_rules.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/console/pad_support.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

// Adding and removing both build their callback here, so the two name the same object and method.
input::InputCallback<float, float, float, float> navigateOf(ConsolePadBoxShortcuts* box) {
    return input::InputCallback<float, float, float, float>::of(
        box, &ConsolePadBoxShortcuts::OnNavigateLeft);
}

}  // namespace

// --- ConsolePadBoxShortcuts ---

void ConsolePadBoxShortcuts::listen(bool on) {
    if (on)
        input::InputEventManager::OnNavigateLeft.add(navigateOf(this));
    else
        input::InputEventManager::OnNavigateLeft.remove(navigateOf(this));
}

void ConsolePadBoxShortcuts::SetConsolePadActive(bool active) {
    if (active == _isConsolePadActive) return;
    _isConsolePadActive = active;
    listen(active);
}

// Both callbacks run before _isSelected changes, so handlers should rely on the state passed to
// them. Deselecting does not reach the group, which ends the chain when UpdateActiveBoxShortcuts
// calls back into the other boxes.
void ConsolePadBoxShortcuts::CheckSelected(bool isSelected) {
    if (isSelected != _isSelected) {
        if (OnUpdateSelectedBox) OnUpdateSelectedBox(isSelected);
        if (OnUpdateSelectedConsolePadBox) OnUpdateSelectedConsolePadBox(isSelected, this);
    }
    _isSelected = isSelected;
    if (isSelected)
        if (GameMode_GUIManager* screens = currentScreenManager())
            if (!screens->IsFocus(&gameObject())) screens->SetFocus(&gameObject());
    for (const engine::Ref<ConsolePadShortcuts>& shortcut : _shortcuts) {
        ConsolePadShortcuts* pad = shortcut.get();
        if (!pad) continue;
        // The pad's object changes first, so on selection the pad is switched on with its object
        // already set active.
        pad->gameObject().setActive(isSelected);
        pad->SetConsolePadActive(isSelected);
    }
    if (_isSelected)
        if (ConsolePadBoxShortcutsGroup* group = _group.get())
            group->UpdateActiveBoxShortcuts(this);
}

void ConsolePadBoxShortcuts::SetActiveComponents(bool active) {
    if (auto* animator = getComponent<engine::ui::Animator>()) animator->setEnabled(active);
    if (auto* button = getComponent<engine::ui::Button>()) button->setEnabled(active);
}

void ConsolePadBoxShortcuts::OnNavigateLeft(float, float, float, float) {
    if (!input::InputEventManager::IsGamePadControlled() || !IsConsolePadActive() ||
        !box_group::available(this) || !gameObject().activeInHierarchy())
        return;
    console_pad::atEndOfFrame(*this,
                              [this] { CheckSelected(console_pad::holdsFocus(&gameObject())); });
}

void ConsolePadBoxShortcuts::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (_isExclusiveComponent) SetActiveComponents(input::InputEventManager::IsGamePadControlled());
}

void ConsolePadBoxShortcuts::awake() {
    if (ConsolePadBoxShortcutsGroup* group = _group.get()) group->AddBoxShortcuts(this);
    if (_isExclusiveComponent) SetActiveComponents(input::InputEventManager::IsGamePadControlled());
    if (IsConsolePadActive()) listen(true);
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadBoxShortcuts::OnDeviceChanged);
}

void ConsolePadBoxShortcuts::start() {
    // Applies the state the box starts with to the focus and the pads. The state itself does not
    // change, so the callbacks stay silent.
    if (input::InputEventManager::IsGamePadControlled())
        console_pad::atEndOfFrame(*this, [this] { CheckSelected(_isSelected); });
}

void ConsolePadBoxShortcuts::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadBoxShortcuts::OnDeviceChanged);
    listen(false);
    // The group erases the box from its list before it selects a neighbour, so the deselecting
    // that follows no longer touches this one.
    if (ConsolePadBoxShortcutsGroup* group = _group.get()) group->RemoveBoxShortcuts(this);
}

// --- ConsolePadBoxShortcutsGroup ---

void ConsolePadBoxShortcutsGroup::SetConsolePadActive(bool active) {
    // Without this check a second switch-off would save the already deselected boxes, and the next
    // switch-on would fall back to the first box.
    if (active == _isConsolePadActive) return;
    _isConsolePadActive = active;
    if (active)
        box_group::switchOn(_items, _lastSavedStatus);
    else
        box_group::switchOff(_items, _lastSavedStatus);
}

ConsolePadBoxShortcuts* ConsolePadBoxShortcutsGroup::CurrentSelected() const {
    for (const engine::Ref<ConsolePadBoxShortcuts>& item : _items)
        if (item && item->IsSelectedBox()) return item.get();
    return nullptr;
}

void ConsolePadBoxShortcutsGroup::AddBoxShortcuts(ConsolePadBoxShortcuts* item) {
    // If A and B join in that order, A is selected as the first and B is not, leaving the saved
    // flags true, false. A group switched on later therefore starts with A.
    box_group::add(_items, _lastSavedStatus, item, IsConsolePadActive());
}

void ConsolePadBoxShortcutsGroup::RemoveBoxShortcuts(ConsolePadBoxShortcuts* item) {
    box_group::remove(_items, _lastSavedStatus, item);
}

void ConsolePadBoxShortcutsGroup::UpdateActiveBoxShortcuts(ConsolePadBoxShortcuts* activeItem) {
    box_group::deselectOthers(_items, activeItem);
}

}  // namespace ui
