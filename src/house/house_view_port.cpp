/*
 * Answers the house props' questions about camera, input and outlines while the house view is
 * absent: it logs a warning and reports that nothing is rotating, panning or open.
 */
#include "house/house_view_port.h"

#include "engine/core/log.h"
#include "input/input_event_manager.h"

namespace house {

namespace {

void notBuilt(const char* operation) {
    engine::Log::warning(std::string("NOT BUILT: ") + operation);
}

}  // namespace

// Has a body in the base class, so the NotBuilt port also gives the input manager's real answer.
bool HouseViewPort::inputFromGamepad() {
    return input::InputEventManager::IsGamePadControlled();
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
// The outline is left untouched.
void NotBuiltHouseViewPort::RefreshRenderers(view::OutlineObject&) {
    notBuilt("OutlineObject.RefreshRenderers");
}
void NotBuiltHouseViewPort::pulse(view::OutlineObject&, float) {
    notBuilt("OutlineObject.Pulse");
}

}  // namespace house
