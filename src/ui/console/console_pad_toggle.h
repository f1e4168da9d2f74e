#pragma once

// Switches the gamepad between alternative panels of one screen: a shortcut moves to the next
// panel, only the current panel is interactable, the focus returns to the object last focused
// in it, and a label beside the shortcut's glyph names the current panel.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "input/input_callback.h"
#include "input/pad_buttons.h"
#include "ui/framework/console_pad.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePadToggle : public ConsolePad {
  public:
    struct PadToggleBox {
        engine::Ref<engine::ui::CanvasGroup> canvasGroup;
        // Focused when the panel becomes current; the object focused when it was last left.
        engine::Ref<engine::GameObject> firstSelected;
        std::string keyShortcut;
    };

    std::vector<PadToggleBox> padToggleBoxes;
    input::ButtonsShortcuts buttonShortcut = input::ButtonsShortcuts::Gui_Aceptar;
    engine::Ref<engine::ui::Text> shortcutText;
    // Taken at creation: the first image on the pad's object or below it, inactive ones too.
    engine::Ref<engine::ui::Image> buttonImage;
    PadToggleBox currentPadToggleBoxSelected;

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    void AddListener();
    void RemoveListener();
    void OnButtonPressed();
    void SelectCurrentPadToggleBox();
    void OnbuttonChangeImage();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    bool isListening() const { return _isListening; }
    // Position of the current panel in the list; -1 when it is none of them.
    int currentIndex() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool _isListening = false;
    input::StaticEvent<>* _subscribed = nullptr;
};

}  // namespace ui
