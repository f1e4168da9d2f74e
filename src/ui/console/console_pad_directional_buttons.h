#pragma once

// Left and right pushes of the left stick as clicks of a left and a right button, sampled about
// six times a second.

#include "engine/core/object.h"
#include "ui/framework/console_pad.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadDirectionalButtons : public ConsolePad {
  public:
    // The stick is sampled when more than this has passed since the last sample.
    static constexpr double kSampleWindow = 0.16666667f;

    // Set on the screen's objects.
    engine::Ref<engine::ui::Button> _leftButton;
    engine::Ref<engine::ui::Button> _rightButton;

    bool IsConsolePadActive() const override { return _isConsolePadActive || _highPriority; }
    void SetConsolePadActive(bool active) override;

    void AddListeners();
    void RemoveListeners();
    void OnNavigate(float up, float down, float left, float right);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool _isListening = false;
    double _lastTime = 0;
};

}  // namespace ui
