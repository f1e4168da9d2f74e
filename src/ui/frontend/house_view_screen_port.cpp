#include "ui/frontend/house_view_screen_port.h"

#include "core/game_mode/game_mode_base.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace {

GameMode_GUIManager* screenManager() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->GUIManager() : nullptr;
}

}  // namespace

bool HouseViewScreens::IsAutoInputGUIOpen() {
    GameMode_GUIManager* manager = screenManager();
    return manager && manager->IsAutoInputGUIOpen();
}

bool HouseViewScreens::pauseScreenOpen() {
    GameMode_GUIManager* manager = screenManager();
    return manager && manager->IsScreenOpen(GUIType::PAUSE);
}
