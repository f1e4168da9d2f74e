#pragma once

// Shows a set of tooltip objects while one of its shortcut boxes is selected under gamepad
// control, and while the pointer is over the component.

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "ui/console/pad_support.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadBoxShortcuts;

class UIConsolePadTooltip : public engine::Component,
                            public engine::ui::PointerEnterHandler,
                            public engine::ui::PointerExitHandler {
  public:
    struct UITooltip {
        engine::Ref<ConsolePadBoxShortcuts> ConsolePad;
        engine::Ref<engine::GameObject> Tooltip;
        // The tooltip's handler on the box's selection callback.
        console_pad::ChainedCallback<bool> listening;
    };

    std::vector<UITooltip> _tooltips;

    void AddConsolePadListeners();
    void RemoveConsolePadListeners();
    // Every tooltip, whichever box changed.
    void ShowTooltips(bool show);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    bool isListening() const { return _isAddedListeners; }

    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool _isAddedListeners = false;
};

}  // namespace ui
