#pragma once

// Small helpers the pads share: the input event behind a shortcut, the usability tests of screen
// controls, and end-of-frame calls.

#include <functional>

#include "input/input_callback.h"
#include "input/pad_buttons.h"

namespace engine {
class Component;
class GameObject;
namespace ui {
class Button;
class Selectable;
}  // namespace ui
}  // namespace engine

namespace console_pad {

// The static input event a pad subscribes to for a shortcut; none outside the table.
StaticEvent<>* shortcutEvent(ButtonsShortcuts shortcut);

// Active and enabled in the scene hierarchy and interactable by its own flag.
bool isUsable(const engine::ui::Selectable* control);
// Active and enabled in the scene hierarchy.
bool isActiveAndEnabled(const engine::ui::Selectable* control);

// Raises a button's click event: its click handlers run as on a pointer click.
void raiseClick(engine::ui::Button& button);

// Runs the action at the end of the current frame, as a routine of the component; nothing
// while the component is disabled or its object inactive.
void atEndOfFrame(engine::Component& owner, std::function<void()> action);

// Whether the object holds the interface focus (false without a screen manager).
bool holdsFocus(const engine::GameObject* object);

}  // namespace console_pad
