#include "core/camera/camera_assets.h"

#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "engine/core/runtime.h"
#include "engine/world/camera.h"

namespace core {

namespace {

engine::Camera* lens(engine::GameObject& rig, const char* name) {
    auto* object = engine::GameObject::create(name, rig.scene());
    object->transform().setParent(&rig.transform(), false);
    return object->addComponent<engine::Camera>();
}

}  // namespace

// Above the house's front, looking down at its middle.
void CameraAssets::buildCameraMan(engine::GameObject& rig) {
    rig.transform().setPosition({0, 14, -14});
    rig.transform().setRotation(engine::Quat::euler(45, 0, 0));
    engine::Camera* camera = lens(rig, "Camera");
    camera->gameObject().setTag("MainCamera");
    camera->fieldOfView = 60;
    rig.addComponent<CameraHolder>();
}

namespace {

// The canvases are drawn by their own pass: this camera clears nothing and draws no world, so
// it never hides the camera man's picture.
void cameraGUI(engine::GameObject& rig) {
    engine::Camera* camera = lens(rig, "CameraGUI");
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClearFlags::Nothing;
    camera->cullingMask = 0;
    camera->depth = 10;
    rig.addComponent<CameraHolder>();
}

// Off until the intro plays it.
void cameraIntroHouse(engine::GameObject& rig) {
    engine::Camera* camera = lens(rig, "CameraIntro");
    camera->fieldOfView = 60;
    camera->depth = 5;
    camera->setEnabled(false);
}

}  // namespace

void CameraAssets::registerAll(engine::Runtime& runtime) {
    runtime.registerPrefab(kCameraMan, buildCameraMan);
    runtime.registerPrefab(kCameraGUI, cameraGUI);
    runtime.registerPrefab(kCameraIntroHouse, cameraIntroHouse);
}

void CameraAssets::assign(GameMode_CameraManager& manager, bool houseIntro) {
    manager.m_cameraManPrefab = kCameraMan;
    manager.m_cameraGUIRootPrefab = kCameraGUI;
    manager.m_cameraIntroHousePrefab = houseIntro ? kCameraIntroHouse : "";
}

}  // namespace core
