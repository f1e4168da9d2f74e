#pragma once

// The line-up pad: the gamepad rearranges the line-up panel's gamer boxes. A pick starts a drag,
// moving the selection over the other boxes highlights the one under it, and a second pick
// swaps the two gamers; Back or a pick of nothing cancels.

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "ui/console/pad_support.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadBoxShortcuts;
class ConsolePadBoxShortcutsGroup;
class LineUpGamerBox;

class UIConsolePadAlignment : public engine::Component {
  public:
    // The gamer box being moved; none while idle.
    engine::Ref<LineUpGamerBox> DraggedPlayer;
    // The line-up panel (set on the scene object; the pad does not read it).
    engine::Ref<engine::Component> _playersAlineacion;
    // The shortcut boxes that carry the gamepad selection over the gamer boxes.
    engine::Ref<ConsolePadBoxShortcutsGroup> _group;

    // A pick: starts a drag while idle, drops on the box while dragging; none cancels.
    void SetClickedPlayer(LineUpGamerBox* player);
    void StartsDrag(LineUpGamerBox* player);
    void EndsDrag(LineUpGamerBox* player);
    void OnFinishDrag();
    void OnSelectedPlayer(bool selected, ConsolePadBoxShortcuts* box);
    void AddListeners();
    void RemoveListeners();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    bool isDragging() const { return _isActiveDrag; }
    bool isListening() const { return _isListening; }

    void awake() override;
    void onDestroy() override;

  private:
    bool _isActiveDrag = false;
    bool _isListening = false;
    // The pad's handler on each shortcut box's selection callback.
    std::vector<std::pair<engine::Ref<ConsolePadBoxShortcuts>,
                          console_pad::ChainedCallback<bool, ConsolePadBoxShortcuts*>>>
        _boxListeners;
};

}  // namespace ui
