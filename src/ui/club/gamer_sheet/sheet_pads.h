#pragma once

// Focus helpers shared by the gamer sheet's tabs under gamepad control.

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace ui::sheet_pads {

bool gamepad();
void focus(engine::GameObject* target);
void clearFocus();
// Focuses the target at the end of the frame, while the owner is still active.
void focusLater(engine::Component& owner, engine::GameObject* target);
void clearFocusLater(engine::Component& owner);

}  // namespace ui::sheet_pads
