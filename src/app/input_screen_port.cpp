#include "app/input_screen_port.h"

#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/loading.h"

bool InputScreensPort::LoadingIsOpen() {
    return Loading::IsOpen();
}

void InputScreensPort::ClearButtonCache() {
    GameMode_GUIManager::ClearCache();
}
