#pragma once

// Directional lists: a fixed list of shortcut pads walked one step per push of an arrows axis.
// The current entry holds the interface focus; the list takes the gamepad when it starts moving
// and lets it go 2 s after the last step or when an entry is clicked.

#include <cstddef>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/framework/console_pad.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

enum class EDirection { Horizontal = 0, Vertical = 1 };

class ConsolePadDirectional : public ConsolePad {
  public:
    // Set on the screen's objects.
    EDirection _direction = EDirection::Vertical;
    std::vector<engine::Ref<ConsolePad>> _items;
    // The entry made current when the list is enabled or switched on; -1 for none.
    int preselectedIndex = -1;

    // How long the selection is held after the last step, in scaled seconds.
    static constexpr double kReleaseSeconds = 2;

    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    void SetConsolePadActive(bool active) override;

    // One value of the list's axis, every frame.
    virtual void OnDirectionalUpdated(float value);
    virtual void UpdateFocus();
    // Ends the selection: every entry off, the focus cleared, the gamepad given back.
    void OnSelectedOption();
    void ClearFocus(bool forceClear);
    void AddListener();
    void RemoveListener();
    void UpdateIndex(int offset);
    // From the entry after `startIndex`, the first valid entry walking by `offset`; the start
    // itself when none is valid.
    int GetAvailableIndex(int startIndex, int offset) const;
    // Makes the position the preselection and the current entry.
    void SetIndex(int index);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    // The index wrapped into the list; an empty list leaves it as it is.
    static int GetIndexInRange(int index, size_t length);
    // A shortcut pad whose button can be used.
    static bool IsValidConsolePad(const ConsolePad* item);

    int index() const { return _index; }
    bool started() const { return _started; }
    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    // Steps 1 to 3 of a step: the whole-number step to take, or 0 for none. Taking the gamepad
    // uses the given actions.
    int beginStep(float value, bool selfClick);
    // Calls `onCurrent` for the entries on the current entry's object, switches the others off.
    template <class OnCurrent>
    void updateEntries(OnCurrent onCurrent);
    void focusShortcut(ConsolePad& entry);
    void stopReleaseTimer();
    engine::Routine ReleasingSelection();
    void resetCurrentEntry();

    int _index = -1;
    int _lastValue = 0;
    bool _started = false;
    engine::RoutineHandle _coroutineTime = 0;
    bool _isListening = false;
};

// A list that clicks the entry it lands on and lets the gamepad go after every step.
class ConsolePadDirectionalSelfClick : public ConsolePadDirectional {
  public:
    void OnDirectionalUpdated(float value) override;
    void UpdateFocus() override;
    // Makes the entry current, clicks it and ends the selection.
    void UpdateVerticalIndex(int newIndex);
};

}  // namespace ui
