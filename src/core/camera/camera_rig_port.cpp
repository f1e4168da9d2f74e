/*
 * Answers every camera rig call without a rig behind it. The three lookups return null silently,
 * because finding nothing is an ordinary answer that callers test for; the other operations log
 * their name and change nothing. With this port in place a CameraHolder has no mover, so
 * GameMode_CameraManager skips its move calls before they reach the port.
 */
#include "core/camera/camera_rig_port.h"

#include "engine/core/log.h"

namespace core {

namespace {

void notBuilt(const char* operation) {
    engine::Log::info(std::string("NOT BUILT: ") + operation);
}

}  // namespace

// Null here is what makes GameMode_CameraManager::mover() return null, and with it the manager's
// moves do nothing.
CameraMoveCommon* NotBuiltCameraRigPort::moverOf(engine::GameObject&) {
    return nullptr;
}
// Callers must accept null; the manager then falls back on the target's own position and rotation.
engine::Transform* NotBuiltCameraRigPort::moverTransform(CameraMoveCommon&) {
    notBuilt("CameraMoveCommon.transform");
    return nullptr;
}
void NotBuiltCameraRigPort::TransformCameraTo(CameraMoveCommon&, const CameraSetupPtr&, bool) {
    notBuilt("CameraMoveCommon.TransformCameraTo");
}
void NotBuiltCameraRigPort::TransformCameraToFloorPoint(CameraMoveCommon&, engine::Transform*,
                                                        bool) {
    notBuilt("CameraMoveCommon.TransformCameraToFloorPoint");
}
// False means "not there", the same answer the manager gives when it has no mover.
bool NotBuiltCameraRigPort::IsCameraOnFloorPoint(CameraMoveCommon&, engine::Transform*) {
    notBuilt("CameraMoveCommon.IsCameraOnFloorPoint");
    return false;
}
void NotBuiltCameraRigPort::DefaultLocation(CameraMoveCommon&, bool) {
    notBuilt("CameraMoveCommon.DefaultLocation");
}
void NotBuiltCameraRigPort::DefaultLocation3rdPerson(CameraMoveCommon&, bool) {
    notBuilt("CameraMoveCommon.DefaultLocation3rdPerson");
}
void NotBuiltCameraRigPort::DefaultLocationManager(CameraMoveCommon&, bool) {
    notBuilt("CameraMoveCommon.DefaultLocationManager");
}
void NotBuiltCameraRigPort::StartCameraFadeOutIn(CameraMoveCommon&, float) {
    notBuilt("CameraMoveCommon.StartCameraFadeOutIn");
}
void NotBuiltCameraRigPort::SetcurrentCameraProfile(CameraMoveCommon&, const std::string&, bool) {
    notBuilt("CameraMoveCommon.SetcurrentCameraProfile");
}
// Null makes StartIntroHouseCamera return false, so no intro is started.
CameraIntroHouseController* NotBuiltCameraRigPort::introOf(engine::GameObject&) {
    return nullptr;
}
void NotBuiltCameraRigPort::DisableCamera(CameraIntroHouseController&) {
    notBuilt("CameraIntroHouseController.DisableCamera");
}
void NotBuiltCameraRigPort::EnableCamera(CameraIntroHouseController&) {
    notBuilt("CameraIntroHouseController.EnableCamera");
}
void NotBuiltCameraRigPort::DestroyCamera(CameraIntroHouseController&) {
    notBuilt("CameraIntroHouseController.DestroyCamera");
}
void NotBuiltCameraRigPort::setMoverEnabled(CameraMoveCommon&, bool) {
    notBuilt("CameraMoveCommon.enabled");
}
// Null makes CameraHolder::ToggleFreeCam stop before it touches the holder's pose.
engine::Component* NotBuiltCameraRigPort::freeCameraOf(engine::GameObject&) {
    return nullptr;
}

}  // namespace core
