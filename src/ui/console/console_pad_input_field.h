#pragma once

// Finishing text entry with the gamepad: accept on a focused field that holds text ends its
// edit, and the field's group moves the focus on to its next field, wrapping to the first.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/console_pad.h"

namespace engine::ui {
class InputField;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input
namespace ui {

class ConsolePadInputFieldGroup;

class ConsolePadInputField : public ConsolePad {
  public:
    engine::Ref<engine::ui::InputField> _inputField;
    engine::Ref<ConsolePadInputFieldGroup> _group;

    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    void AddListeners();
    void RemoveListeners();
    void OnButtonPressed();
    void OnDeviceChanged(input::InputDeviceChangedEvent& event);
    bool isListening() const { return _isListening; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool _isListening = false;
};

class ConsolePadInputFieldGroup : public ConsolePad {
  public:
    bool IsConsolePadActive() const override;
    void SetConsolePadActive(bool value) override;

    // Fields join when they start listening, so this is the order of the group.
    void AddInputField(ConsolePadInputField* field);
    void RemoveInputField(ConsolePadInputField* field);
    // The field ended its edit: at the end of the frame the focus goes to the next field.
    void ApplyDeselectedInputField(ConsolePadInputField* field);
    const std::vector<engine::Ref<ConsolePadInputField>>& fields() const { return _inputFields; }

  private:
    std::vector<engine::Ref<ConsolePadInputField>> _inputFields;
};

}  // namespace ui
