/*
 * Enabling registers the object with ConsoleUIManager, leaving both other arguments empty, and
 * disabling withdraws it by the same object.
 */
#include "ui/console/ui_console_pad_auto_focusable.h"

#include "ui/framework/console_ui_manager.h"

namespace ui {

void UIConsolePadAutoFocusable::onEnable() {
    ConsoleUIManager::Instance()->ActivateConsoleUI(&gameObject(), {}, {});
}

void UIConsolePadAutoFocusable::onDisable() {
    ConsoleUIManager::Instance()->DeactivateConsoleUI(&gameObject());
}

}  // namespace ui
