#include "core/camera/camera_holder.h"

#include "core/camera/camera_rig_port.h"
#include "engine/world/camera.h"

namespace core {

void CameraHolder::awake() {
    cameraMoveCommon = cameraRigPort().moverOf(gameObject());
    myCamera =
        engine::Ref<engine::Camera>(gameObject().getComponentInChildren<engine::Camera>(true));
}

void CameraHolder::EnableCamera() {
    gameObject().setActive(true);
    if (engine::Camera* camera = myCamera.get()) camera->setEnabled(true);
}

void CameraHolder::DisableCamera() {
    gameObject().setActive(false);
    if (engine::Camera* camera = myCamera.get()) camera->setEnabled(false);
}

}  // namespace core
