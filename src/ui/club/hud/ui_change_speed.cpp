/*
 * Sends the player's controller a ChangeTaskSpeedEvent when a speed button is clicked. FillData
 * connects the buttons to their handlers, and the handlers pass their speed to sendSpeed.
 */
#include "ui/club/hud/ui_change_speed.h"

#include <memory>

#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/task_speed_event.h"
#include "engine/ui/selectable.h"

namespace ui {

namespace {

using Speed = core::BaseLogedState::TaskSpeed;

// With no game mode or no player the choice is dropped silently.
void sendSpeed(Speed speed) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ChangeTaskSpeedEvent>(speed));
}

}  // namespace

void UIChangeSpeed::FillData() {
    // Earlier listeners stay.
    engine::Ref<UIChangeSpeed> self(this);
    auto add = [&self](const engine::Ref<engine::ui::Button>& button, void (UIChangeSpeed::*on)()) {
        if (button)
            button->onClick.addListener([self, on] {
                // The reference is tested when the click arrives, not when the listener is added,
                // so a click after the component has gone does nothing.
                if (self) (self.get()->*on)();
            });
    };
    add(normalButton, &UIChangeSpeed::OnNormalButton);
    add(x1_5Button, &UIChangeSpeed::On15Button);
    add(x3_0Button, &UIChangeSpeed::On30Button);
}

void UIChangeSpeed::OnNormalButton() {
    sendSpeed(Speed::Normal);
}
void UIChangeSpeed::On15Button() {
    sendSpeed(Speed::x15);
}
void UIChangeSpeed::On30Button() {
    sendSpeed(Speed::x30);
}

}  // namespace ui
