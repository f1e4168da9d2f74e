#pragma once

// Moves a slider one unit at a time with the horizontal arrows, about ten steps a second while
// the axis is held.

#include "engine/core/object.h"
#include "ui/framework/console_pad.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadSlider : public ConsolePad {
  public:
    // Seconds that must pass between two steps.
    static constexpr double kStepInterval = 0.1;

    // When none at creation, the slider on the pad's own object.
    engine::Ref<engine::ui::Slider> _slider;

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    void AddListener();
    void RemoveListener();
    void OnNavigate(float value);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool _isListening = false;
    float _lastTime = 0;
};

}  // namespace ui
