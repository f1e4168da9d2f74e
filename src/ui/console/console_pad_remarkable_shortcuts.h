#pragma once

// A pad button that clicks one screen button; its glyph and a marker show only in the frames in
// which that button holds the interface focus.

#include "engine/core/object.h"
#include "engine/core/routine.h"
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

class ConsolePadRemarkableShortcuts : public ConsolePad {
  public:
    input::ButtonsShortcuts _buttonShortcut = input::ButtonsShortcuts::Gui_Aceptar;
    engine::Ref<engine::ui::Button> _buttonListener;
    engine::Ref<engine::ui::Image> _buttonGamePadImage;
    engine::Ref<engine::GameObject> _marker;

    engine::ui::Button* Listener() const { return _buttonListener.get(); }

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    void ActivateImageListeners(bool active);
    void AddListeners();
    void RemoveListeners();
    void OnButtonPressed();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    void StartCheckingFocus();
    void StopCheckingFocus();
    void ShowImages(bool show);
    bool isListening() const { return _isListening; }
    bool isCheckingFocus() const { return _watching; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    engine::Routine CheckingFocus();
    void forgetWatch();

    bool _isListening = false;
    input::StaticEvent<>* _subscribed = nullptr;
    engine::RoutineHandle _checkingFocus = 0;
    bool _watching = false;
};

}  // namespace ui
