/*
 * Runs a drag as a small state machine: SetClickedPlayer starts it, a second pick goes through
 * EndsDrag, and OnFinishDrag closes it in either case, dropped or cancelled. _isActiveDrag marks
 * the drag itself, while _isListening marks the subscriptions to the selection boxes and Back. The
 * two are separate because a change of input device can remove the listeners while the drag goes
 * on.
 */
#include "ui/console/ui_console_pad_alignment.h"

#include "base/events/event_manager.h"
#include "engine/core/log.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/line_up_gamer_box.h"

namespace ui {

using core::GameMode_EventManager;

void UIConsolePadAlignment::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UIConsolePadAlignment::OnDeviceChanged);
}

void UIConsolePadAlignment::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIConsolePadAlignment::OnDeviceChanged);
    RemoveListeners();
}

void UIConsolePadAlignment::SetClickedPlayer(LineUpGamerBox* player) {
    if (!_isActiveDrag) {
        if (player)
            StartsDrag(player);
        else
            OnFinishDrag();
        return;
    }
    if (player)
        EndsDrag(player);
    else
        OnFinishDrag();
}

// The box begins its drag before the flag is set, so selection changes raised during that call are
// still ignored by OnSelectedPlayer.
void UIConsolePadAlignment::StartsDrag(LineUpGamerBox* player) {
    if (!player) return;
    engine::Log::info("Started Drag with " + player->gameObject().name());
    DraggedPlayer = engine::Ref<LineUpGamerBox>(player);
    player->OnBeginDragFromPad();
    _isActiveDrag = true;
    AddListeners();
}

void UIConsolePadAlignment::EndsDrag(LineUpGamerBox* player) {
    if (!player) return;
    engine::Log::info("Applied drag with " + player->gameObject().name());
    // The target takes the drop first; OnFinishDrag then ends the drag on the box that was picked
    // up and forgets it.
    player->OnDropFromPad();
    OnFinishDrag();
}

void UIConsolePadAlignment::OnFinishDrag() {
    engine::Log::info("Finished drag");
    // A null pick while idle also arrives here and has nothing to undo.
    if (!_isActiveDrag) return;
    // The dragged box may be gone by now; the state and the listeners are cleared all the same.
    if (LineUpGamerBox* dragged = DraggedPlayer.get()) dragged->OnEndDragFromPad();
    _isActiveDrag = false;
    DraggedPlayer.reset();
    RemoveListeners();
}

void UIConsolePadAlignment::OnSelectedPlayer(bool selected, ConsolePadBoxShortcuts* box) {
    if (!_isActiveDrag || !box) return;
    // The shortcut box sits on the gamer box's object or below it, hence the search through the
    // parents.
    auto* player = box->gameObject().getComponentInParent<LineUpGamerBox>();
    if (!player) {
        engine::Log::warning("No player can be found in " + box->gameObject().name());
        return;
    }
    if (selected)
        player->OnPointerEnterFromPad();
    else
        player->OnPointerExitFromPad();
}

void UIConsolePadAlignment::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    // Without a group, Back is still subscribed, so the drag can be cancelled.
    if (ConsolePadBoxShortcutsGroup* group = _group.get())
        for (auto* box :
             group->gameObject().getComponentsInChildren<ConsolePadBoxShortcuts>(true)) {
            // The names refer to the stored pair, so the callback that adds the handler is the
            // same one that later removes it.
            auto& [watched, listening] = _boxListeners.emplace_back();
            watched = engine::Ref<ConsolePadBoxShortcuts>(box);
            listening.add(box->OnUpdateSelectedConsolePadBox,
                          [self = engine::Ref<UIConsolePadAlignment>(this)](
                              bool selected, ConsolePadBoxShortcuts* changed) {
                              if (self) self->OnSelectedPlayer(selected, changed);
                          });
        }
    input::InputEventManager::OnBack.add(
        input::InputCallback<>::of(this, &UIConsolePadAlignment::OnFinishDrag));
}

void UIConsolePadAlignment::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    // Boxes destroyed since they were subscribed are skipped.
    for (auto& [watched, listening] : _boxListeners)
        if (ConsolePadBoxShortcuts* box = watched.get())
            listening.remove(box->OnUpdateSelectedConsolePadBox);
    _boxListeners.clear();
    input::InputEventManager::OnBack.remove(
        input::InputCallback<>::of(this, &UIConsolePadAlignment::OnFinishDrag));
}

// Leaving the gamepad does not end the drag. On return, AddListeners collects the group's boxes
// afresh, inactive ones included.
void UIConsolePadAlignment::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled() && _isActiveDrag)
        AddListeners();
    else
        RemoveListeners();
}

}  // namespace ui
