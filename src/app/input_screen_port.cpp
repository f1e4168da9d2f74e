#include "app/input_screen_port.h"

#include "engine/core/log.h"
#include "ui/frontend/loading.h"

bool InputScreensPort::LoadingIsOpen() {
    return Loading::IsOpen();
}

void InputScreensPort::ClearButtonCache() {
    engine::Log::error("NOT BUILT: GameMode_GUIManager.ClearCache");
}
