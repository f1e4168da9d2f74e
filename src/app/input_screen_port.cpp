/*
 * Answers the input layer's screen calls by handing them to static functions of the screen
 * classes.
 */
#include "app/input_screen_port.h"

#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/loading.h"

namespace vantaro {

bool InputScreensPort::LoadingIsOpen() {
    return ui::Loading::IsOpen();
}

void InputScreensPort::ClearButtonCache() {
    ui::GameMode_GUIManager::ClearCache();
}

}  // namespace vantaro
