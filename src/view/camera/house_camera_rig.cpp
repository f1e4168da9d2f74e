#include "view/camera/house_camera_rig.h"

#include <algorithm>

#include "base/house/game_prop_base.h"
#include "club/house/house_scenes.h"
#include "core/camera/camera_assets.h"
#include "core/camera/camera_setup.h"
#include "core/scene/world_info_game_mode.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/post_process_profile.h"
#include "engine/world/camera.h"
#include "view/camera/camera_free_mouse_look.h"
#include "view/camera/camera_intro_house_controller.h"
#include "view/camera/camera_move_common.h"
#include "view/camera/camera_move_keyboard.h"
#include "view/camera/camera_move_touch.h"
#include "view/clickables/house_picker.h"
#include "view/outline/outline_world.h"

namespace view {

core::CameraMoveCommon* HouseCameraRig::moverOf(engine::GameObject& holder) {
    return holder.getComponentInChildren<core::CameraMoveCommon>(true);
}
engine::Transform* HouseCameraRig::moverTransform(core::CameraMoveCommon& mover) {
    return &mover.transform();
}
void HouseCameraRig::TransformCameraTo(core::CameraMoveCommon& mover,
                                       const core::CameraSetupPtr& setup, bool isLerping) {
    mover.TransformCameraTo(setup, isLerping);
}
void HouseCameraRig::TransformCameraToFloorPoint(core::CameraMoveCommon& mover,
                                                 engine::Transform* floor, bool isLerping) {
    mover.TransformCameraToFloorPoint(floor, isLerping);
}
bool HouseCameraRig::IsCameraOnFloorPoint(core::CameraMoveCommon& mover,
                                          engine::Transform* target) {
    return mover.IsCameraOnFloorPoint(target);
}
void HouseCameraRig::DefaultLocation(core::CameraMoveCommon& mover, bool isInstant) {
    mover.DefaultLocation(isInstant);
}
void HouseCameraRig::DefaultLocation3rdPerson(core::CameraMoveCommon& mover, bool isInstant) {
    mover.DefaultLocation3rdPerson(isInstant);
}
void HouseCameraRig::DefaultLocationManager(core::CameraMoveCommon& mover, bool isInstant) {
    mover.DefaultLocationManager(isInstant);
}
void HouseCameraRig::StartCameraFadeOutIn(core::CameraMoveCommon& mover, float timeDelay) {
    mover.StartCameraFadeOutIn(timeDelay);
}
void HouseCameraRig::SetcurrentCameraProfile(core::CameraMoveCommon& mover,
                                             const std::string& profile, bool instant) {
    mover.SetcurrentCameraProfile(profile, instant);
}
void HouseCameraRig::setMoverEnabled(core::CameraMoveCommon& mover, bool enabled) {
    mover.setEnabled(enabled);
}

core::CameraIntroHouseController* HouseCameraRig::introOf(engine::GameObject& rig) {
    return rig.getComponentInChildren<core::CameraIntroHouseController>(true);
}
void HouseCameraRig::DisableCamera(core::CameraIntroHouseController& intro) {
    intro.DisableCamera();
}
void HouseCameraRig::EnableCamera(core::CameraIntroHouseController& intro) {
    intro.EnableCamera();
}
void HouseCameraRig::DestroyCamera(core::CameraIntroHouseController& intro) {
    intro.DestroyCamera();
}
engine::Component* HouseCameraRig::freeCameraOf(engine::GameObject& holder) {
    return holder.getComponentInChildren<CameraFreeMouseLook>(true);
}

namespace {

// An approach that starts briskly and settles softly.
engine::AnimationCurve easeOut() {
    return engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
}

// World units a second that a held W, A, S or D pans the house.
constexpr float kKeysPanSpeed = 12;
// World units a drag across the whole width of the screen pans the house: about what the view
// shows across and along at its usual distance, so the house keeps up with the pointer.
constexpr float kDragPanSpeedAcross = 40;
constexpr float kDragPanSpeedAlong = 80;

void orbitCamera(engine::GameObject& rig) {
    // The orbit camera follows whichever of them the player works.
    auto* drag = rig.addComponent<CameraMoveTouch_CEO>();
    drag->xPanSpeed = kDragPanSpeedAcross;
    drag->yPanSpeed = kDragPanSpeedAlong;
    rig.addComponent<CameraMoveStandAlone_CEO>()->InputKeysMovement_Speed = kKeysPanSpeed;
    rig.addComponent<CameraMoveGamepad_CEO>();
    auto* orbit = rig.addComponent<core::CameraMoveCommon>();
    orbit->CameraLerp_PositionPercentage = easeOut();
    rig.addComponent<OutlineHover>();
    rig.addComponent<HousePicker>();
    // Off until the debug switch puts it in the orbit camera's place.
    rig.addComponent<CameraFreeMouseLook>()->setEnabled(false);
    core::CameraAssets::buildCameraMan(rig);
    // A neutral grade of its own, which the camera's fade darkens.
    if (auto* camera = rig.getComponentInChildren<engine::Camera>(true)) {
        auto profile = std::make_shared<engine::PostProcessProfile>();
        profile->name = "House";
        profile->colorGrading.enabled = true;
        // No vignette: a room's close-up look brings its own in from nothing.
        profile->vignette.intensity = 0;
        camera->gameObject().addComponent<engine::PostProcessingBehaviour>()->profile = profile;
        // The rooms' look volumes feel the camera coming in; rays pass through a trigger.
        auto* presence = camera->gameObject().addComponent<engine::SphereCollider>();
        presence->isTrigger = true;
        presence->radius = 0.25f;
    }
}

// Limits of each house: a bigger house lets the camera roam further.
struct HouseLimits {
    float minX, maxX, minZ, maxZ;
};

HouseLimits limitsOf(int houseNumber) {
    const float reach = 2.0f * static_cast<float>(houseNumber - 1);
    return {-14 - reach, 34 + reach, -14 - reach, 34 + reach};
}

}  // namespace

void registerHouseCameraRig(engine::Runtime& runtime) {
    runtime.registerPrefab(core::CameraAssets::kCameraMan, orbitCamera);
    core::CameraIntroHouseController::registerContent(runtime);
}

void addCharacterOutline(engine::GameObject& character) {
    // The hook the team moves the outline to when it dresses the body; the outline covers the
    // whole character.
    auto* hook = engine::GameObject::create("BodyCollider", character.scene());
    hook->transform().setParent(&character.transform(), false);
    auto* holder = engine::GameObject::create("Outline", character.scene());
    holder->transform().setParent(&hook->transform(), false);
    auto* outline = holder->addComponent<OutlineObject>();
    outline->outlineBrothersToo = false;
    outline->baseWorkTransform = &character.transform();
}

void buildHouseCamera(const std::string& sceneName) {
    const auto& names = house::houseSceneNames();
    auto found = std::find(names.begin(), names.end(), sceneName);
    if (found == names.end()) return;
    const int houseNumber = static_cast<int>(found - names.begin()) + 1;
    for (house::GamePropBase* prop :
         engine::Runtime::get().findObjectsOfType<house::GamePropBase>(true)) {
        if (prop->GetOutline()) continue;
        auto* outline = prop->gameObject().addComponent<OutlineObject>();
        outline->outlineBrothersToo = false;
        outline->parentProp = prop;
        prop->outline = engine::Ref<OutlineObject>(outline);
    }
    if (engine::GameObject* world = engine::GameObject::find("World_Info")) {
        if (auto* info = world->getComponent<core::World_Info_GameMode>()) {
            HouseLimits limits = limitsOf(houseNumber);
            info->minX = limits.minX;
            info->maxX = limits.maxX;
            info->minZ = limits.minZ;
            info->maxZ = limits.maxZ;
            info->minRadius = 8;
            info->maxRadius = 40;
            info->minAngle = 25;
            info->maxAngle = 75;
        }
    }
    // Above the front of the house, looking down at its middle.
    auto* marker = engine::GameObject::create("LD_MainCamera_Manager");
    marker->setTag(core::CameraMoveCommon::kManagerAnchorTag);
    marker->transform().setPosition({10, 18, -10});
    marker->transform().setRotation(engine::Quat::euler(42, 0, 0));
    auto* anchor = marker->addComponent<core::CameraAnchor>();
    anchor->FOV = -1;
    anchor->targetType = core::CameraTargetType::CUSTOM;
    anchor->horizontalMovementOnly = false;
}

}  // namespace view
