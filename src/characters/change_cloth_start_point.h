#pragma once

// A dressing spot of a scene: where a character stands while being dressed, the screen the spot
// serves, and the camera anchor of each creator panel. Its values are set by the scene.

#include "base/ui/gui_type.h"
#include "engine/core/object.h"

namespace characters {

class ChangeClothStartPoint : public engine::Component {
  public:
    ui::GUIType customizeScreen = ui::GUIType::CHARACTER_CREATION;
    engine::Transform* StartAction = nullptr;

    engine::Transform* CameraPositionBase = nullptr;
    engine::Transform* CameraPositionHead = nullptr;
    engine::Transform* CameraPositionBody = nullptr;
    engine::Transform* CameraPositionHair = nullptr;
    engine::Transform* CameraPositionFaceHair = nullptr;
    engine::Transform* CameraPositionTorso = nullptr;
    engine::Transform* CameraPositionLegs = nullptr;
    engine::Transform* CameraPositionShoes = nullptr;
    engine::Transform* CameraPositionHat = nullptr;
    engine::Transform* CameraPositionPiercing = nullptr;
    // No panel uses it.
    engine::Transform* CameraPositionNeck = nullptr;
    engine::Transform* CameraPositionGlasses = nullptr;
    engine::Transform* CameraPositionTalents = nullptr;

    bool lerpCameraAnchor = false;
    engine::Transform* endingCameraAnchor = nullptr;
    bool useEndingPlayerAnchor = false;
    engine::Transform* endingPlayerAnchor = nullptr;
};

}  // namespace characters
