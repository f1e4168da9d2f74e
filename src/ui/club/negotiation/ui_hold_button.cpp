/*
 * Polls the button on each update and reports just the changes; disabling the component mid-hold
 * still sends the closing onHold(false).
 */
#include "ui/club/negotiation/ui_hold_button.h"

#include "engine/ui/selectable.h"

namespace ui {

void UIHoldButton::update() {
    auto* button = gameObject().getComponent<engine::ui::Button>();
    const bool held = button && button->isPressed() && button->isInteractable();
    if (held == held_) return;
    held_ = held;
    if (onHold) onHold(held);
}

void UIHoldButton::onDisable() {
    if (!held_) return;
    held_ = false;
    if (onHold) onHold(false);
}

}  // namespace ui
