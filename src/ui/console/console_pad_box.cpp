/*
 * Moves a selection between boxes by gamepad and keeps the interface focus, the listener pads and
 * the group in step with it. A plain box follows the focus after left stick input, while a
 * directional box tells its group to move. Either way the change goes through CheckSelected, which
 * applies it to the box and then has the group deselect the others. Boxes join their group in
 * awake and leave it in onDestroy, and the group switches their listening on and off together with
 * its own state.
 */
#include "ui/console/console_pad_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "base/util/utils.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/animator.h"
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

using box_group::available;

// --- ConsolePadBox ---

void ConsolePadBox::SetConsolePadActive(bool active) {
    // Compares the plain flag, not IsConsolePadActive(), which is also true for a high priority
    // box.
    if (active == _isConsolePadActive) return;
    _isConsolePadActive = active;
    if (active)
        AddListeners();
    else
        RemoveListeners();
}

// The callback runs before _isSelected changes, so a handler that asks IsSelectedBox() still gets
// the old state and should use its argument. The focus and the listeners are handled even when the
// state is unchanged, which lets start() apply an initial selection.
void ConsolePadBox::applySelection(bool isSelected) {
    if (isSelected != _isSelected && OnUpdateSelectedBox) OnUpdateSelectedBox(isSelected);
    _isSelected = isSelected;
    if (isSelected && gameObject().activeInHierarchy())
        if (GameMode_GUIManager* screens = currentScreenManager())
            if (!screens->IsFocus(&gameObject())) screens->SetFocus(&gameObject());
    for (const engine::Ref<ConsolePad>& listener : _listeners) {
        ConsolePad* pad = listener.get();
        if (!pad) continue;
        pad->SetConsolePadActive(isSelected);
        if (dynamic_cast<ConsolePadShortcuts*>(pad)) pad->gameObject().setActive(isSelected);
    }
}

// Only a selection is reported to the group. With A selected, selecting B makes the group call
// CheckSelected(false) on A, and that call ends here instead of going round again.
void ConsolePadBox::CheckSelected(bool isSelected) {
    applySelection(isSelected);
    if (_isSelected)
        if (ConsolePadBoxGroup* group = _group.get()) group->UpdateActiveBox(this);
}

void ConsolePadBox::SelectBox(bool isSelected) {
    applySelection(isSelected);
}

void ConsolePadBox::ClearSelection() {
    if (_group && getComponent<ConsolePadShortcuts>()) gameObject().setActive(false);
}

void ConsolePadBox::SetActiveComponents(bool active) {
    if (auto* animator = getComponent<engine::ui::Animator>()) animator->setEnabled(active);
    if (auto* button = getComponent<engine::ui::Button>()) button->setEnabled(active);
}

void ConsolePadBox::OnNavigate(float, float, float, float) {
    if (!input::InputEventManager::IsGamePadControlled() || !IsConsolePadActive() ||
        !available(this) || !gameObject().activeInHierarchy())
        return;
    // The focus is read at the end of the frame, once this frame's input has had its chance to
    // move it. If the focus is then on something else, the box is deselected.
    console_pad::atEndOfFrame(*this,
                              [this] { CheckSelected(console_pad::holdsFocus(&gameObject())); });
}

// The flag keeps the box from subscribing twice: joining an active group already adds the
// listener, and awake then asks for it again.
void ConsolePadBox::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    input::InputEventManager::OnNavigateLeft.add(
        input::InputCallback<float, float, float, float>::of(this, &ConsolePadBox::OnNavigate));
}

void ConsolePadBox::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    input::InputEventManager::OnNavigateLeft.remove(
        input::InputCallback<float, float, float, float>::of(this, &ConsolePadBox::OnNavigate));
}

void ConsolePadBox::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (_isExclusiveComponent) SetActiveComponents(input::InputEventManager::IsGamePadControlled());
}

void ConsolePadBox::awake() {
    if (ConsolePadBoxGroup* group = _group.get()) group->AddBox(this);
    if (_isExclusiveComponent) SetActiveComponents(input::InputEventManager::IsGamePadControlled());
    if (IsConsolePadActive()) AddListeners();
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadBox::OnDeviceChanged);
}

void ConsolePadBox::start() {
    if (input::InputEventManager::IsGamePadControlled())
        console_pad::atEndOfFrame(*this, [this] { CheckSelected(_isSelected); });
}

// The group comes last, since RemoveBox selects a neighbour. Of A, B and C, destroying B selects C
// and destroying C selects B.
void ConsolePadBox::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadBox::OnDeviceChanged);
    RemoveListeners();
    if (ConsolePadBoxGroup* group = _group.get()) group->RemoveBox(this);
}

// --- ConsolePadBoxDirectional ---

void ConsolePadBoxDirectional::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    input::InputEventManager::OnDirectionalVertical.add(
        input::InputCallback<float>::of(this, &ConsolePadBoxDirectional::OnDirectional));
}

void ConsolePadBoxDirectional::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    input::InputEventManager::OnDirectionalVertical.remove(
        input::InputCallback<float>::of(this, &ConsolePadBoxDirectional::OnDirectional));
}

void ConsolePadBoxDirectional::OnDirectional(float value) {
    // A resting axis returns before the time stamp, so it does not use up the repeat window.
    if (std::fabs(value) <= std::numeric_limits<float>::denorm_min()) return;
    if (!input::InputEventManager::IsGamePadControlled() || !gameObject().activeInHierarchy() ||
        !IsConsolePadActive() || !available(this) || !_group)
        return;
    double now = engine::Time::realtimeSinceStartup();
    // The stamp is shared, so when several boxes of a group hear one axis event, the first moves
    // the selection and the rest stop here. After a move at 10.00 s, an event at 10.10 is dropped
    // and one at 10.20 passes.
    if (!(now - _lastTime > kRepeatWindow)) return;
    _lastTime = now;
    if (value < 0)
        _group->ActiveNextBox();
    else
        _group->ActivePreviousBox();
}

// --- ConsolePadBoxGroup ---

void ConsolePadBoxGroup::SetConsolePadActive(bool active) {
    // A repeated switch-off must not reach switchOff: the boxes are deselected by then, and saving
    // them again would replace the remembered selection with all false.
    if (active == _isConsolePadActive) return;
    _isConsolePadActive = active;
    if (active)
        box_group::switchOn(_boxes, _lastSavedStatus);
    else
        box_group::switchOff(_boxes, _lastSavedStatus);
}

void ConsolePadBoxGroup::AddBox(ConsolePadBox* box) {
    box_group::add(_boxes, _lastSavedStatus, box, IsConsolePadActive());
}

void ConsolePadBoxGroup::RemoveBox(ConsolePadBox* box) {
    box_group::remove(_boxes, _lastSavedStatus, box);
}

void ConsolePadBoxGroup::UpdateActiveBox(ConsolePadBox* activeBox) {
    box_group::deselectOthers(_boxes, activeBox);
}

// The move stops at the ends and does not wrap: with three boxes, next from index 2 clamps 3 to 2
// and selects the same box again. Returning on -1 also rules out an empty list, for which the
// clamp range would be invalid.
void ConsolePadBoxGroup::moveSelection(int offset) {
    int index = GetActiveBoxIndex();
    if (index < 0) return;
    // This hides boxes that carry a shortcut pad but leaves _isSelected alone; the old box is
    // deselected through the group when the new one is selected.
    ClearBoxes();
    int last = static_cast<int>(_boxes.size()) - 1;
    if (ConsolePadBox* box = _boxes[std::clamp(index + offset, 0, last)].get())
        box->CheckSelected(true);
}

void ConsolePadBoxGroup::ActiveNextBox() {
    moveSelection(1);
}

void ConsolePadBoxGroup::ActivePreviousBox() {
    moveSelection(-1);
}

void ConsolePadBoxGroup::ClearSelection() {
    for (const engine::Ref<ConsolePadBox>& box : _boxes)
        if (box) box->ClearSelection();
}

void ConsolePadBoxGroup::ClearBoxes() {
    ClearSelection();
}

int ConsolePadBoxGroup::GetActiveBoxIndex() const {
    for (size_t i = 0; i < _boxes.size(); ++i)
        if (_boxes[i] && _boxes[i]->IsSelectedBox()) return static_cast<int>(i);
    return -1;
}

}  // namespace ui
