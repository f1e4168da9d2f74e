#include "ui/frontend/house_view_screen_port.h"

#include "base/ports/port_slot.h"
#include "core/game_mode/game_mode_base.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

bool HouseViewScreens::cameraRotating() {
    base::notBuilt("CameraController.isRotating");
    return false;
}

bool HouseViewScreens::cameraInTouchPan() {
    base::notBuilt("CameraController.isTouchPanning");
    return false;
}

void HouseViewScreens::endTouchPan() {
    base::notBuilt("CameraController.endTouchPan");
}

bool HouseViewScreens::IsAutoInputGUIOpen() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
    return manager && manager->IsAutoInputGUIOpen();
}

void HouseViewScreens::RefreshRenderers(view::OutlineObject&) {
    base::notBuilt("OutlineObject.RefreshRenderers");
}

void HouseViewScreens::pulse(view::OutlineObject&, float) {
    base::notBuilt("OutlineObject.Pulse");
}

}  // namespace ui
