#pragma once

// Boxes: selectable panels of a screen that the gamepad moves between. A selected box holds the
// interface focus and switches its listener pads on (showing those that are shortcut pads); a
// group keeps one of its boxes selected and restores it when switched on again.

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/console_pad.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadBoxGroup;

class ConsolePadBox : public ConsolePad {
  public:
    // Set on the screen's objects.
    std::vector<engine::Ref<ConsolePad>> _listeners;
    engine::Ref<ConsolePadBoxGroup> _group;
    bool _isSelected = false;
    bool _isExclusiveComponent = true;

    // Raised with the new state whenever the selected state changes.
    std::function<void(bool)> OnUpdateSelectedBox;

    bool IsSelectedBox() const { return _isSelected; }
    ConsolePadBoxGroup* Group() const { return _group.get(); }

    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    void SetConsolePadActive(bool active) override;

    // Sets the selected state with all its consequences, the group's included.
    void CheckSelected(bool isSelected);
    // As CheckSelected, without telling the group.
    void SelectBox(bool isSelected);
    // Hides the box's object when it has a group and its object carries a shortcut pad.
    void ClearSelection();
    // The button and the animator of the box's own object work only when `active`.
    void SetActiveComponents(bool active);

    // The left stick, every frame: the selected state follows the interface focus.
    virtual void OnNavigate(float up, float down, float left, float right);
    virtual void AddListeners();
    virtual void RemoveListeners();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    void awake() override;
    void start() override;
    void onDestroy() override;

  protected:
    bool _isListening = false;

  private:
    void applySelection(bool isSelected);
};

// A box that moves its group's selection with the vertical arrows axis instead of following the
// focus.
class ConsolePadBoxDirectional : public ConsolePadBox {
  public:
    // The sample window of the axis: a move needs more than this since the last one.
    static constexpr double kRepeatWindow = 0.16666667f;

    void AddListeners() override;
    void RemoveListeners() override;
    void OnDirectional(float value);

    // One time stamp for every directional box, so a group moves once per axis event.
    static inline double _lastTime = 0;
    static void resetForTesting() { _lastTime = 0; }
};

class ConsolePadBoxGroup : public ConsolePad {
  public:
    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    // Off saves which box is selected and deselects them all; on restores the saved selection.
    void SetConsolePadActive(bool active) override;

    virtual void AddBox(ConsolePadBox* box);
    virtual void RemoveBox(ConsolePadBox* box);
    // Deselects every box other than the given one (all of them for none).
    virtual void UpdateActiveBox(ConsolePadBox* activeBox);
    virtual void ActiveNextBox();
    virtual void ActivePreviousBox();
    void ClearSelection();
    void ClearBoxes();
    // Position of the first selected box, or -1.
    int GetActiveBoxIndex() const;

    const std::vector<engine::Ref<ConsolePadBox>>& boxes() const { return _boxes; }
    const std::vector<bool>& lastSavedStatus() const { return _lastSavedStatus; }

  private:
    void moveSelection(int offset);

    std::vector<engine::Ref<ConsolePadBox>> _boxes;
    std::vector<bool> _lastSavedStatus;
};

}  // namespace ui
