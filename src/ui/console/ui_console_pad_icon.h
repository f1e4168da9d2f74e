#pragma once

// An image showing the glyph of one pad button, visible only under gamepad control.

#include "engine/core/object.h"
#include "input/pad_buttons.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class UIConsolePadIcon : public engine::Component {
  public:
    input::ButtonJoystick _key = input::ButtonJoystick::ButtonA;
    // When none at creation, the image on the component's own object.
    engine::Ref<engine::ui::Image> _icon;

    input::ButtonJoystick Key() const { return _key; }
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    bool _subscribed = false;
};

}  // namespace ui
