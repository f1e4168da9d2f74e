#pragma once

// The colour picker popup (COLOR_PICKER): a saturation-value box and a hue slider, moved by
// the pointer or by the two sticks, and an accept button. It reports every colour as it moves
// and stores none itself.

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/hsv_color_picker.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UIColorPicker : public UIScreenBase {
  public:
    using OnButtonPressed = std::function<void(bool)>;
    using OnColorChanged = std::function<void(engine::Color)>;

    engine::Ref<engine::ui::Button> acceptButton;
    engine::Ref<engine::ui::HsvColorPicker> colorPickerControl;
    engine::Ref<engine::GameObject> boxslider;
    engine::Ref<engine::ui::Slider> rightSlider;

    OnButtonPressed _acceptCallback;
    OnColorChanged _changeCallback;
    engine::Color _startcolor = engine::Color::white();

    // Whole ranges per second.
    float minSpeedLeft = 0, maxspeedLeft = 1, currentSpeedLeft = 0;
    float minSpeedRight = 0, maxspeedRight = 1, currentSpeedRight = 0;
    float SliderXPosition = 0, SliderYPosition = 0, RightSliderYPos = 0;

    // A second call while open replaces the callbacks: one picker drives one colour at a time.
    void Show(engine::Color startcolor, OnButtonPressed acceptCallback,
              OnColorChanged changeCallback);

    void FillData() override;
    void ShowData() override {}
    void AfterOpen() override;
    void CloseScreen() override;
    void onDestroy() override;

    void OnButtonAccept();
    void OnTabPressed() { OnButtonAccept(); }
    void OnNavigateLeft(float up, float down, float left, float right);
    void OnNavigateRight(float up, float down, float left, float right);
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);

    // Whether the sticks move the picker now.
    bool sticksListened() const { return sticks_; }

  private:
    void listenSticks(bool on);
    void reportChange(engine::Color color);
    bool sticks_ = false;
    int changeListener_ = -1;
};

}  // namespace ui
