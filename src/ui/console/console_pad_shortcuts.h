#pragma once

// A pad button that clicks one screen button; its glyph sits on the pad's own object, which is
// shown only under gamepad control.

#include "engine/core/object.h"
#include "input/input_callback.h"
#include "input/pad_buttons.h"
#include "ui/framework/console_pad.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadShortcuts : public ConsolePad {
  public:
    input::ButtonsShortcuts buttonShortcut = input::ButtonsShortcuts::Gui_Aceptar;
    engine::Ref<engine::ui::Button> buttonListener;
    // Taken at creation: the first image on the pad's object or below it, inactive ones too.
    engine::Ref<engine::ui::Image> buttonImage;

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    void AddListener();
    void RemoveListener();
    void OnButtonPressed();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    void OnbuttonChangeImage();
    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool _isListening = false;
    input::StaticEvent<>* _subscribed = nullptr;
};

}  // namespace ui
