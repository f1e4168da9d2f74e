#include "house/house_view_port.h"

#include "engine/core/log.h"
#include "input/input_event_manager.h"

namespace house {

namespace {

void notBuilt(const char* operation) {
    engine::Log::warning(std::string("NOT BUILT: ") + operation);
}

std::shared_ptr<HouseViewPort>& installed() {
    static std::shared_ptr<HouseViewPort> port;
    return port;
}

}  // namespace

bool HouseViewPort::inputFromGamepad() {
    return InputEventManager::IsGamePadControlled();
}

bool NotBuiltHouseViewPort::cameraRotating() {
    notBuilt("CameraController.isRotating");
    return false;
}
bool NotBuiltHouseViewPort::cameraInTouchPan() {
    notBuilt("CameraController.isTouchPanning");
    return false;
}
void NotBuiltHouseViewPort::endTouchPan() {
    notBuilt("CameraController.endTouchPan");
}
bool NotBuiltHouseViewPort::IsAutoInputGUIOpen() {
    notBuilt("GameMode_GUIManager.IsAutoInputGUIOpen");
    return false;
}
bool NotBuiltHouseViewPort::pauseScreenOpen() {
    notBuilt("GameMode_GUIManager.IsPauseOpen");
    return false;
}
void NotBuiltHouseViewPort::ShowContextualMenu(ContextMenuBuilder&, engine::Transform&,
                                               engine::Vec3, int) {
    notBuilt("GameMode_GUIManager.ShowContextualMenu");
}
void NotBuiltHouseViewPort::RefreshRenderers(OutlineObject&) {
    notBuilt("OutlineObject.RefreshRenderers");
}
void NotBuiltHouseViewPort::pulse(OutlineObject&, float) {
    notBuilt("OutlineObject.Pulse");
}

HouseViewPort& houseViewPort() {
    static NotBuiltHouseViewPort fallback;
    return installed() ? *installed() : fallback;
}

void installHouseViewPort(std::shared_ptr<HouseViewPort> port) {
    installed() = std::move(port);
}

}  // namespace house
