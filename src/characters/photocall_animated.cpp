// The animated pose rig of the gamer cards.

#include "characters/photocall_animated.h"

#include "characters/customizer.h"
#include "characters/photo_studio.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/ports/club_port.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"

namespace characters {
namespace {

// Poses one character under a holder and lets a camera film it continuously into a texture, with
// no queue and no stored picture. registerContent makes the prefab and the two controllers
// available by name, buildAsset supplies the holder and camera, and start finds that camera and
// keeps it off. GetAnimatedPhoto then replaces the body, dresses it, starts its pose and hands
// back the texture. start must have run first: without photoCamera the texture is returned but not
// filmed.
engine::AnimatorController poseController(const std::string& name) {
    engine::AnimatorController controller;
    controller.name = name;
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    for (const char* pose : {"POSE_01", "POSE_02", "POSE_03", "POSE_04", "POSE_05"}) {
        engine::AnimatorState state;
        state.name = pose;
        state.length = 2.0f;
        state.loop = true;
        base.states.push_back(state);
    }
    controller.layers.push_back(base);
    engine::AnimatorLayer face;
    face.name = "Face";
    controller.layers.push_back(face);
    return controller;
}

}  // namespace

// ANIMATED_POSE_2 to ANIMATED_POSE_5 map to their own states; everything else, IDLE and POSE
// included, falls to POSE_01. A name returned here has to exist in poseController, which lists the
// same five.
const char* Photocall_Animated::poseState(PhotocallPoseTypes pose) {
    switch (pose) {
        case PhotocallPoseTypes::ANIMATED_POSE_2:
            return "POSE_02";
        case PhotocallPoseTypes::ANIMATED_POSE_3:
            return "POSE_03";
        case PhotocallPoseTypes::ANIMATED_POSE_4:
            return "POSE_04";
        case PhotocallPoseTypes::ANIMATED_POSE_5:
            return "POSE_05";
        default:
            return "POSE_01";
    }
}

void Photocall_Animated::start() {
    photoCamera = gameObject().getComponentInChildren<engine::Camera>(true);
    if (engine::Camera* camera = photoCamera.get()) camera->setEnabled(false);
}

std::shared_ptr<engine::RenderTexture> Photocall_Animated::GetAnimatedPhoto(
    int idNPC, const PhotocallParameters& parameters, bool generate_new) {
    engine::GameObject* holder = avatarParent.get();
    // The old body goes before the checks that can return null, so a refused request still takes
    // the previous character off the stage.
    if (holder && holder->transform().childCount() > 0)
        engine::destroy(&holder->transform().child(0)->gameObject());
    DB::CCharacter_BioPtr bio = DB::DAO::Character_Bio->getByid(idNPC);
    if (!core::GameMode_Base::Get()) return nullptr;

    engine::GameObject* body = base::port<characters::AnimatedPoseBodies>().GetNPCInstance(idNPC);
    if (!body) return nullptr;
    if (auto* agent = body->getComponentInChildren<engine::NavMeshAgent>(true))
        agent->setEnabled(false);
    if (holder) body->transform().setParent(&holder->transform(), false);

    auto* animator = body->getComponentInChildren<engine::Animator>(true);
    auto* looks = body->getComponentInChildren<Customizer>(true);
    if (looks) {
        looks->Init(idNPC, animator, nullptr, nullptr);
        if (generate_new) looks->RandomizePlayerCreation();
    }
    // The shirt needs a Customizer, the request's flag, a club from the port and a team for this
    // gamer; lacking one, no shirt is set. Without a bio the sex passed is 1.
    if (looks && parameters.useTeamTShirt && base::port<DB::ClubPort>().team())
        if (auto team = DB::Ckyn_team_dataDAO::getTeamForGamer(idNPC))
            looks->SetTeamTShirt(team->id.get(), bio ? bio->sex : 1);

    for (auto* renderer : body->getComponentsInChildren<engine::Renderer>(true)) {
        renderer->lightProbeUsage = engine::LightProbeUsage::Off;
        renderer->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
    }

    // The Customizer's sex wins over the bio's, and 2 picks the female controller. With neither at
    // hand the other controller is used.
    const bool female = looks ? looks->GetSex() == 2 : (bio && bio->sex == 2);
    if (animator) {
        animator->setController(
            engine::AnimatorController::load(female ? kPoseControllerFemale : kPoseController));
        // Layer 1 is the Face layer, which poseController leaves without states. The controller
        // must be set first, as both the layer and the pose name belong to it.
        animator->setLayerWeight(1, 0);
        animator->play(poseState(parameters.poseType));
    }

    body->transform().localPosition = engine::Vec3{};
    body->transform().localRotation = engine::Quat::identity();
    body->setActive(true);
    // Each call makes its own texture, so a later request does not draw over one handed out
    // before. The camera stays on, which keeps the picture moving.
    auto texture = engine::RenderTexture::create(512, 512, 32, engine::RenderTextureFormat::ARGB32);
    if (engine::Camera* camera = photoCamera.get()) {
        camera->setEnabled(true);
        camera->targetTexture = texture;
    }
    if (looks) looks->RestoreDefaultTorsoLight();
    return texture;
}

void Photocall_Animated::buildAsset(engine::GameObject& object) {
    engine::GameObject* holder = engine::GameObject::create("avatarParent");
    holder->transform().setParent(&object.transform(), false);
    engine::GameObject* cameraObject = engine::GameObject::create("photoCamera");
    cameraObject->transform().setParent(&object.transform(), false);
    cameraObject->transform().localPosition = engine::Vec3{0, 1.0f, 3.0f};
    cameraObject->transform().localRotation = engine::Quat::euler(0, 180, 0);
    auto* camera = cameraObject->addComponent<engine::Camera>();
    // At 3 units from the holder, 30 degrees cover about 2 x 3 x tan(15) = 1.6 units, so the
    // square picture reaches from roughly 0.2 to 1.8 above the holder's origin.
    camera->fieldOfView = 30;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color::clear();
    auto* rig = object.addComponent<Photocall_Animated>();
    rig->avatarParent = holder;
}

void Photocall_Animated::registerContent(engine::Runtime& runtime) {
    runtime.registerPrefab(kAssetName, buildAsset);
    for (const char* path : {kPoseController, kPoseControllerFemale}) {
        const std::string name = path;
        // A controller already registered under the name is kept, so a repeated call does not
        // replace it.
        if (!engine::AnimatorController::has(name))
            engine::AnimatorController::registerController(name,
                                                           [name] { return poseController(name); });
    }
}

}  // namespace characters
