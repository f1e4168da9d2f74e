#pragma once

// Shortcut boxes: boxes that hold only shortcut pads, shown and switched on while the box is
// selected, and that report every change of selection to two callbacks.

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/console_pad.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadShortcuts;
class ConsolePadBoxShortcutsGroup;

class ConsolePadBoxShortcuts : public ConsolePad {
  public:
    // Set on the screen's objects.
    std::vector<engine::Ref<ConsolePadShortcuts>> _shortcuts;
    engine::Ref<ConsolePadBoxShortcutsGroup> _group;
    bool _isSelected = false;
    bool _isExclusiveComponent = true;

    // Raised on every change of the selected state: the state, then the state and the box.
    std::function<void(bool)> OnUpdateSelectedBox;
    std::function<void(bool, ConsolePadBoxShortcuts*)> OnUpdateSelectedConsolePadBox;

    bool IsSelectedBox() const { return _isSelected; }
    ConsolePadBoxShortcutsGroup* Group() const { return _group.get(); }

    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    void SetConsolePadActive(bool active) override;

    void CheckSelected(bool isSelected);
    void SetActiveComponents(bool active);
    // The left stick, every frame: the selected state follows the interface focus.
    void OnNavigateLeft(float up, float down, float left, float right);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void listen(bool on);
};

class ConsolePadBoxShortcutsGroup : public ConsolePad {
  public:
    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    void SetConsolePadActive(bool active) override;

    // The first selected box, or none.
    ConsolePadBoxShortcuts* CurrentSelected() const;
    void AddBoxShortcuts(ConsolePadBoxShortcuts* item);
    void RemoveBoxShortcuts(ConsolePadBoxShortcuts* item);
    // Deselects every box other than the given one (all of them for none).
    void UpdateActiveBoxShortcuts(ConsolePadBoxShortcuts* activeItem);

    const std::vector<engine::Ref<ConsolePadBoxShortcuts>>& items() const { return _items; }

  private:
    std::vector<engine::Ref<ConsolePadBoxShortcuts>> _items;
    std::vector<bool> _lastSavedStatus;
};

}  // namespace ui
