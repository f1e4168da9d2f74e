#pragma once

// Keys and pad buttons pressed as a player would, through the event system's input module.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "input/input_event_manager.h"

namespace ui_input {

// The game's input axes, and an input module on the current event system (Return submits,
// Escape cancels); the event system is returned, none without one.
inline engine::ui::EventSystem* useKeyboard() {
    input::configureGameInput();
    auto* events = engine::ui::EventSystem::current();
    if (!events || events->gameObject().getComponent<engine::ui::StandaloneInputModule>())
        return events;
    auto* module = events->gameObject().addComponent<engine::ui::StandaloneInputModule>();
    module->submitButton = "Gui_Aceptar";
    module->cancelButton = "Gui_Back";
    return events;
}

// One press and release, a frame each; with `shift` held through it.
inline void press(engine::KeyCode key, bool shift = false) {
    if (shift) engine::inject::key(engine::KeyCode::LeftShift, true);
    engine::inject::key(key, true);
    engine::Runtime::get().frame();
    engine::inject::key(key, false);
    if (shift) engine::inject::key(engine::KeyCode::LeftShift, false);
    engine::Runtime::get().frame();
}

// The pad takes (or gives up) the control and every listener is told; the dispatcher itself
// stays still, so only the input a test injects reaches the screens.
inline void gamepadControl(bool on) {
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(on);
    dispatcher->UpdateInputDeviceControlled(on);
}

inline void pressPad(engine::PadButton button) {
    engine::inject::padButton(button, true);
    engine::Runtime::get().frame();
    engine::inject::padButton(button, false);
    engine::Runtime::get().frame();
}

// The object holding the focus, none for none.
inline engine::GameObject* selectedObject() {
    auto* events = engine::ui::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

// The name of the object holding the focus, empty for none.
inline std::string focused() {
    engine::GameObject* selected = selectedObject();
    return selected ? selected->name() : "";
}

// Tabs until `control` holds the focus; false when `most` presses do not get there.
inline bool tabTo(const engine::GameObject& control, int most = 80) {
    for (int i = 0; i < most; ++i) {
        press(engine::KeyCode::Tab);
        if (selectedObject() == &control) return true;
    }
    return false;
}

}  // namespace ui_input
