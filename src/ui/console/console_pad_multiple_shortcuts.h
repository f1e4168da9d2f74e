#pragma once

// One pad button that steps through a ring of screen buttons: each press moves to the next
// button (wrapping to the first) and clicks it. Every button of the ring but the current one
// shows the glyph.

#include <vector>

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

class ConsolePadMultipleShortcuts : public ConsolePad {
  public:
    struct UIListeners {
        engine::Ref<engine::ui::Button> Button;
        engine::Ref<engine::ui::Image> Icon;
    };

    input::ButtonsShortcuts buttonShortcut = input::ButtonsShortcuts::Gui_Aceptar;
    // The ring position at creation.
    int _firstSelected = 0;
    std::vector<UIListeners> _listeners;

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    // Out-of-range positions go back to the first button.
    void UpdateIndex(int newIndex);
    int index() const { return _index; }
    void AddListeners();
    void RemoveListeners();
    void UpdateButtonImages(bool active);
    void OnButtonPressed();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    int _index = 0;
    bool _isListening = false;
    input::StaticEvent<>* _subscribed = nullptr;
};

}  // namespace ui
