/*
 * Lets the accept button finish a text field and hands the focus to the next field of its group. A
 * field subscribes to the accept event and joins its group in one step, and leaves both in one
 * step, so the group's order is the order in which its fields began to listen. A press passes the
 * field's checks, ends the edit and calls the group, which sets the new focus at the end of the
 * frame.
 */
#include "ui/console/console_pad_input_field.h"

#include <algorithm>
#include <cctype>

#include "base/events/event_manager.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

// Empty text counts as white space too, since `all_of` is true for an empty range. The characters
// are taken as unsigned char because `isspace` is undefined for negative values, which bytes of
// UTF-8 text can be.
bool onlyWhiteSpace(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void ConsolePadInputField::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadInputField::OnDeviceChanged);
}

void ConsolePadInputField::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadInputField::OnDeviceChanged);
    RemoveListeners();
}

bool ConsolePadInputField::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadInputField::SetConsolePadActive(bool value) {
    // Compared with the base state, not with the override above: a high-priority pad reports
    // active even while its own flag is off, and the change would be lost.
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    if (value)
        AddListeners();
    else
        RemoveListeners();
}

void ConsolePadInputField::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
}

void ConsolePadInputField::onDisable() {
    RemoveListeners();
    ConsolePad::onDisable();
}

// On an active object the subscription waits for the end of the frame, so a press handled earlier
// in the frame does not reach a field that was not yet listening.
void ConsolePadInputField::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (!input::InputEventManager::IsGamePadControlled())
        RemoveListeners();
    else if (!gameObject().activeInHierarchy())
        AddListeners();
    else
        console_pad::atEndOfFrame(*this, [this] { AddListeners(); });
}

void ConsolePadInputField::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    input::InputEventManager::OnAceptar.add(
        input::InputCallback<>::of(this, &ConsolePadInputField::OnButtonPressed));
    if (ConsolePadInputFieldGroup* group = _group.get()) group->AddInputField(this);
}

void ConsolePadInputField::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    input::InputEventManager::OnAceptar.remove(
        input::InputCallback<>::of(this, &ConsolePadInputField::OnButtonPressed));
    if (ConsolePadInputFieldGroup* group = _group.get()) group->RemoveInputField(this);
}

// Several fields can receive the same press, so one that is unfocused, unusable or blank ignores
// it.
void ConsolePadInputField::OnButtonPressed() {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    engine::ui::InputField* field = _inputField.get();
    if (!field || !console_pad::holdsFocus(&field->gameObject())) return;
    if (!console_pad::isUsable(field) || onlyWhiteSpace(field->text())) return;
    // Ends the edit as losing the selection does.
    field->onDeselect();
    if (ConsolePadInputFieldGroup* group = _group.get()) group->ApplyDeselectedInputField(this);
}

bool ConsolePadInputFieldGroup::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadInputFieldGroup::SetConsolePadActive(bool value) {
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
}

void ConsolePadInputFieldGroup::AddInputField(ConsolePadInputField* field) {
    if (!field) return;
    // Entries are matched by game object, so a second pad on the same object is not added.
    for (const auto& entry : _inputFields)
        if (entry && &entry->gameObject() == &field->gameObject()) return;
    _inputFields.emplace_back(field);
}

void ConsolePadInputFieldGroup::RemoveInputField(ConsolePadInputField* field) {
    if (!field) return;
    std::erase_if(_inputFields, [field](const engine::Ref<ConsolePadInputField>& entry) {
        return entry && &entry->gameObject() == &field->gameObject();
    });
}

// With three fields, finishing position 0 gives 1 and finishing position 2 gives 0. A field
// missing from the list also gives 0, with a warning.
void ConsolePadInputFieldGroup::ApplyDeselectedInputField(ConsolePadInputField* field) {
    if (!field) return;
    int last = -1;
    for (size_t i = 0; i < _inputFields.size(); ++i)
        if (_inputFields[i] && &_inputFields[i]->gameObject() == &field->gameObject())
            last = static_cast<int>(i);
    size_t next = 0;
    if (last < 0)
        engine::Log::warning(field->gameObject().name() +
                             " was not registered in the input fields list");
    else if (static_cast<size_t>(last) + 1 < _inputFields.size())
        next = static_cast<size_t>(last) + 1;
    if (!gameObject().activeInHierarchy()) return;
    console_pad::atEndOfFrame(*this, [this, next] {
        // The list can change before the end of the frame, so the position is checked again and
        // the entry read only now.
        if (next >= _inputFields.size()) return;
        ConsolePadInputField* target = _inputFields[next].get();
        engine::ui::InputField* input = target ? target->_inputField.get() : nullptr;
        if (!input) return;
        if (GameMode_GUIManager* manager = currentScreenManager())
            manager->SetFocus(&input->gameObject());
    });
}

}  // namespace ui
