#pragma once

// A row of tabs stepped through with a bumper or trigger pair: each press moves to the previous
// or the next usable tab and activates it as a pointer click would. Two glyph images beside
// the row show the pair.

#include <vector>

#include "engine/core/object.h"
#include "input/input_callback.h"
#include "input/pad_buttons.h"
#include "ui/framework/console_pad.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Selectable;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadNavTop : public ConsolePad {
  public:
    // The tag of a button tab's current-tab marker (a direct child).
    static constexpr const char* kSelectedMarkerTag = "UI_TabNavigation_Selected";

    input::ButtonsNavTop buttonTab = input::ButtonsNavTop::Gui_Tab_B;
    engine::Ref<engine::ui::Image> imageTabLeft;
    engine::Ref<engine::ui::Image> imageTabRight;
    // Left to right; all buttons or all toggles.
    std::vector<engine::Ref<engine::ui::Selectable>> buttonsTabsListeners;
    engine::Ref<engine::ui::Selectable> currentActiveTab;

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    // A screen selected this tab itself; a control outside the list changes nothing.
    void UpdateCurrentActiveTab(engine::ui::Selectable* newCurrent);
    void ClearSelection();
    void SetSelectedCurrentActiveTab();

    virtual void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    virtual void OnDeviceChangedFromMultiselection(input::InputDeviceChangedEvent& event);
    virtual void OnbuttonChangeImage();
    virtual void SetFocus();
    virtual void ClearFocus();
    virtual void AddListener();
    virtual void RemoveListener();
    virtual void OnButtonLeftPressed();
    virtual void OnButtonRightPressed();

    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    // Position of the first tab on the control's object; -1 when it is not in the list.
    int indexOfTab(const engine::ui::Selectable* tab) const;
    // The tabs a press examines, nearest first: usable tabs only.
    std::vector<engine::ui::Selectable*> candidates(bool right) const;
    // Device change under either control; the clearing only for the plain bar.
    void applyDeviceChange(bool clearSelection);
    void scheduleListeningAndFocus();

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    bool _isListening = false;

  private:
    void move(bool right);
    input::StaticEvent<>* leftEvent() const;
    input::StaticEvent<>* rightEvent() const;
    input::StaticEvent<>* _leftSubscribed = nullptr;
    input::StaticEvent<>* _rightSubscribed = nullptr;
};

}  // namespace ui
