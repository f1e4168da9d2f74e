#pragma once

#include "engine/core/object.h"
#include "ui/framework/console_ui_manager.h"

namespace ui {

// Hands the gamepad to the screen: onFocus (its GetFocus unless another is named) runs when the
// pad comes to it and onFocusOut (its FocusOut) when the pad leaves; neither runs once the screen
// is gone. A screen whose handlers are private names them.
template <class Screen, class OnFocus = void (Screen::*)(), class OnFocusOut = void (Screen::*)()>
void activateConsoleFocus(ConsoleUIManager& console, Screen& screen,
                          OnFocus onFocus = &Screen::GetFocus,
                          OnFocusOut onFocusOut = &Screen::FocusOut) {
    engine::Ref<Screen> self(&screen);
    console.ActivateConsoleUI(
        &screen.gameObject(),
        [self, onFocus] {
            if (self) ((*self).*onFocus)();
        },
        [self, onFocusOut] {
            if (self) ((*self).*onFocusOut)();
        });
}

}  // namespace ui
