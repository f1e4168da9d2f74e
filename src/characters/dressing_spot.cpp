#include "characters/dressing_spot.h"

#include <string>

#include "characters/change_cloth_start_point.h"
#include "core/camera/camera_setup.h"
#include "engine/core/object.h"

namespace characters {
namespace {

// How far an anchor stands to the side, for each unit of its distance: the camera then shows
// the character in the right part of the screen, beside the creator's panels.
constexpr float kSideShift = 0.55f;

// An anchor under the spot, `distance` in front of the character at `height`, looking back at
// it (the character faces +z).
engine::Transform* anchor(engine::Transform& spot, const std::string& name, float height,
                          float distance) {
    engine::GameObject* object = engine::GameObject::create(name);
    engine::Transform& at = object->transform();
    at.setParent(&spot, false);
    at.localPosition = engine::Vec3(kSideShift * distance, height, distance);
    at.localRotation = engine::Quat::euler(0, 180, 0);
    // The camera takes the anchor's own view; it keeps the lens it has.
    auto* view = object->addComponent<core::CameraAnchor>();
    view->FOV = 0;
    view->targetType = core::CameraTargetType::CUSTOM;
    view->horizontalMovementOnly = false;
    return &at;
}

}  // namespace

engine::GameObject* buildDressingSpot() {
    engine::GameObject* object = engine::GameObject::create("ChangeClothStartPoint");
    engine::Transform& spot = object->transform();
    auto* point = object->addComponent<ChangeClothStartPoint>();
    point->customizeScreen = ui::GUIType::CHARACTER_CREATION;
    point->StartAction = anchor(spot, "StartAction", 0, 0);
    point->StartAction->localRotation = engine::Quat::identity();
    point->CameraPositionBase = anchor(spot, "CameraPositionBase", 1.1f, 3.2f);
    point->CameraPositionHead = anchor(spot, "CameraPositionHead", 1.65f, 1.0f);
    point->CameraPositionBody = anchor(spot, "CameraPositionBody", 1.1f, 2.4f);
    point->CameraPositionHair = anchor(spot, "CameraPositionHair", 1.75f, 1.1f);
    point->CameraPositionFaceHair = anchor(spot, "CameraPositionFaceHair", 1.55f, 0.9f);
    point->CameraPositionTorso = anchor(spot, "CameraPositionTorso", 1.3f, 1.6f);
    point->CameraPositionLegs = anchor(spot, "CameraPositionLegs", 0.7f, 1.8f);
    point->CameraPositionShoes = anchor(spot, "CameraPositionShoes", 0.25f, 1.2f);
    point->CameraPositionHat = anchor(spot, "CameraPositionHat", 1.85f, 1.2f);
    point->CameraPositionPiercing = anchor(spot, "CameraPositionPiercing", 1.6f, 0.8f);
    point->CameraPositionNeck = anchor(spot, "CameraPositionNeck", 1.45f, 0.9f);
    point->CameraPositionGlasses = anchor(spot, "CameraPositionGlasses", 1.65f, 0.8f);
    point->CameraPositionTalents = anchor(spot, "CameraPositionTalents", 1.2f, 2.8f);
    point->endingCameraAnchor = point->CameraPositionBase;
    return object;
}

}  // namespace characters
