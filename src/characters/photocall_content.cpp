// The portrait rig's stage and the two portrait animator controllers.

#include <string>

#include "characters/photo_studio.h"
#include "characters/photocall.h"
#include "engine/core/runtime.h"
#include "engine/world/animator_controller.h"
#include "engine/world/camera.h"

namespace characters {
namespace {

// Builds the portrait set, a holder filmed by a lit camera, and the two controllers its characters
// are posed with. In a controller the trigger PHOTOIDLE leads to the idle stance, and PHOTOCALL to
// a state from which an index picks the photo pose. Photocall::render drives both: it sets the
// triggers and switches the camera on for the capture only. registerContent has to run before a
// portrait is asked for, since the controllers are loaded by name.
constexpr int kPortraitSize = 256;

engine::AnimatorParameter parameter(const std::string& name, engine::AnimatorParameterType type,
                                    int defaultInt = 0) {
    engine::AnimatorParameter made;
    made.name = name;
    made.type = type;
    made.defaultInt = defaultInt;
    return made;
}

engine::AnimatorState still(const std::string& name) {
    engine::AnimatorState made;
    made.name = name;
    made.length = 2.0f;
    made.loop = true;
    return made;
}

// The idle stance, and a photo pose chosen by PHOTOCALL_POSE_INDEX once PHOTOCALL fires.
engine::AnimatorController portraitController(const std::string& name) {
    using Type = engine::AnimatorParameterType;
    engine::AnimatorController controller;
    controller.name = name;
    // render reads PHOTOCALL_POSE_TOTAL and draws an index from 0 to total - 1, so its default
    // must equal the number of pose states added below.
    controller.parameters = {parameter("PHOTOCALL", Type::Trigger),
                             parameter("PHOTOIDLE", Type::Trigger),
                             parameter("PHOTOCALL_POSE_TOTAL", Type::Int, Photocall::kPoseCount),
                             parameter("PHOTOCALL_POSE_INDEX", Type::Int)};
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    base.states = {still("PHOTO_IDLE"), still("PHOTOCALL")};
    engine::AnimatorTransition toIdle;
    toIdle.to = "PHOTO_IDLE";
    toIdle.trigger = "PHOTOIDLE";
    engine::AnimatorTransition toPhotocall;
    toPhotocall.to = "PHOTOCALL";
    toPhotocall.trigger = "PHOTOCALL";
    base.transitions = {toIdle, toPhotocall};
    // Indexes count from 0 and state names from 1: index 0 leads to PHOTO_POSE_01. These
    // transitions leave from PHOTOCALL, so a pose takes two steps, the trigger first and the index
    // second, which is why settlePose advances the animator twice.
    for (int index = 0; index < Photocall::kPoseCount; ++index) {
        const std::string pose = "PHOTO_POSE_0" + std::to_string(index + 1);
        base.states.push_back(still(pose));
        engine::AnimatorTransition toPose;
        toPose.from = "PHOTOCALL";
        toPose.to = pose;
        toPose.intParameter = "PHOTOCALL_POSE_INDEX";
        toPose.intValue = index;
        base.transitions.push_back(toPose);
    }
    controller.layers.push_back(std::move(base));
    // Left without states, but it must be there as layer 1, whose weight render sets to 0.
    engine::AnimatorLayer face;
    face.name = "Face";
    controller.layers.push_back(std::move(face));
    return controller;
}

}  // namespace

void Photocall::buildAsset(engine::GameObject& object) {
    // Far below the house, so that no other camera sees the set.
    object.transform().localPosition = engine::Vec3{0, -300, 0};
    engine::GameObject* holder = engine::GameObject::create("avatarParent");
    holder->transform().setParent(&object.transform(), false);
    engine::GameObject* cameraObject = engine::GameObject::create("photoCamera");
    cameraObject->transform().setParent(&object.transform(), false);
    // Head and shoulders, the face at the middle of the picture.
    cameraObject->transform().localPosition = engine::Vec3{0, 1.7f, 1.4f};
    cameraObject->transform().localRotation = engine::Quat::euler(0, 180, 0);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    // At 1.4 units, 21 degrees cover about 2 x 1.4 x tan(10.5) = 0.52 units, so the square target
    // shows heights of roughly 1.44 to 1.96.
    camera->fieldOfView = 21;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::clear();
    camera->setEnabled(false);
    addKeyLight(*cameraObject);

    auto* rig = object.addComponent<Photocall>();
    rig->avatarParent = holder;
    // Two targets of equal size: render films members of the player's club into the second and
    // everyone else into the first.
    rig->baseRenderTexture = engine::RenderTexture::create(kPortraitSize, kPortraitSize, 24,
                                                           engine::RenderTextureFormat::ARGB32);
    rig->myteamRenderTexture = engine::RenderTexture::create(kPortraitSize, kPortraitSize, 24,
                                                             engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = rig->baseRenderTexture;
}

void Photocall::registerContent(engine::Runtime& runtime) {
    runtime.registerPrefab(kAssetName, buildAsset);
    for (const char* path : {kController, kControllerFemale}) {
        const std::string name = path;
        if (!engine::AnimatorController::has(name))
            engine::AnimatorController::registerController(
                name, [name] { return portraitController(name); });
    }
}

}  // namespace characters
