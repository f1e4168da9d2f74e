#pragma once

// Whether the interface's own stick navigation may run over the selectables under a pad: off
// (navigation none) while the pad is switched off under gamepad control, each selectable's own
// settings otherwise.

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "ui/framework/console_pad.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

// A selectable and its own navigation settings, as they were when first recorded.
struct SelectableStatus {
    engine::Ref<engine::ui::Selectable> Target;
    engine::ui::Navigation Navigation;
};

class ConsolePadNavigation : public ConsolePad {
  public:
    // Set on the screen's objects or by the screen before switching the pad on.
    engine::Ref<engine::ui::Selectable> FirstSelected;

    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    void SetConsolePadActive(bool active) override;

    void SetNavigationActive(bool activateNavigation, bool forceFirstSelected);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    const std::vector<SelectableStatus>& selectables() const { return _selectables; }

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

  private:
    // Records the selectables under the pad that no nearer navigation pad owns.
    void recordNewSelectables();
    bool owns(const engine::ui::Selectable& control) const;

    std::vector<SelectableStatus> _selectables;
};

}  // namespace ui
