/*
 * Builds the presentation stage in code: a camera, a light, and a set with its cinematic for each
 * of four presentation types. buildSet creates the boards and the anchors, and buildCinematic then
 * turns those anchors into actor entries with staggered delays, so the set has to exist first.
 * Both results go to the controller, in two lists that share the same order. The cinematics are
 * only described here; the camera's glide is the one thing that begins by itself, from its
 * component's start.
 */
#include "view/cinematics/presentation_scene.h"

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "view/camera/camera_move_common_super_initial.h"
#include "view/camera/camera_move_touch.h"
#include "view/camera/take_camera_shot.h"
#include "view/cinematics/ceo_cinematic_presentations_controller.h"

namespace view {

namespace {

using engine::GameObject;
using engine::Vec3;
using Controller = CEOCinematicPresentationsController;

// Shared by all the cinematics; the photo's delay is derived from it, so changing it moves the
// photo too.
constexpr float kDuration = 9;
// The stage stands away from the world's origin, where the club's own characters of the game
// mode wait out of the camera's sight while the scene plays.
constexpr Vec3 kStage{0, 0, 40};
// Boards before a logo is on them; a logo shows through the tint.
constexpr engine::Color kBoard{0.82f, 0.84f, 0.9f, 1};

// The position is local and set after parenting, so it is an offset from the parent: z 3.45 under
// a root at kStage ends up at z 43.45 in the world.
GameObject* child(GameObject* parent, const std::string& name, Vec3 position) {
    GameObject* object = GameObject::create(name);
    object->transform().setParent(&parent->transform(), false);
    object->transform().localPosition = position;
    return object;
}

// Each panel gets a material of its own, and returning it lets the caller keep it: a logo put on
// one board later leaves the other boards as they are.
std::shared_ptr<engine::Material> panel(GameObject* parent, const std::string& name, Vec3 position,
                                        Vec3 size, engine::Color color, bool unlit = false) {
    GameObject* object = child(parent, name, position);
    engine::Primitive box;
    box.size = size;
    object->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh(box, name);
    auto material = std::make_shared<engine::Material>(
        name, unlit ? engine::ShadingModel::Unlit : engine::ShadingModel::Lit);
    material->setColor(color);
    object->addComponent<engine::MeshRenderer>()->setMaterial(material);
    return material;
}

// A place on the stage; whoever stands there faces the stage camera (-z), since a character
// faces +z when unturned.
engine::Transform* anchor(GameObject* set, const std::string& name, Vec3 position) {
    engine::Transform* place = &child(set, name, position)->transform();
    place->localRotation = engine::Quat::euler(0, 180, 0);
    return place;
}

// The stage: a floor, a back wall with the sponsors' boards and the team's emblem.
CEOPresentacionCinematic buildSet(CEOCinematicType type) {
    CEOPresentacionCinematic set;
    set.type = type;
    GameObject* root = GameObject::create("Presentation_" + enumName(type));
    root->transform().localPosition = kStage;
    set.parentGO = engine::Ref<GameObject>(root);
    // The floor is 0.2 thick and centred at y -0.1, which puts its top at y 0, the height of the
    // anchors.
    panel(root, "Stage", {0, -0.1f, 1}, {12, 0.2f, 6}, {0.16f, 0.17f, 0.22f, 1});
    panel(root, "Back_Wall", {0, 2.5f, 3.6f}, {14, 5.2f, 0.2f}, {0.08f, 0.1f, 0.18f, 1});
    for (int i = 0; i < 4; ++i) {
        // The boards' centres fall at x -5.1, -1.7, 1.7 and 5.1. At 2.6 wide they leave gaps of
        // 0.8, and the outer edges at 6.4 stay within the wall's half width of 7.
        const float x = -5.1f + 3.4f * static_cast<float>(i);
        set.materialSponsors.push_back(panel(root, "Sponsor_" + std::to_string(i + 1),
                                             {x, 4.2f, 3.45f}, {2.6f, 0.9f, 0.05f}, kBoard, true));
    }
    // At z 3.45 the emblem, like the boards, lies just in front of the wall, whose near face is at
    // z 3.5; further back it would sink into the wall.
    set.materialTeam = panel(root, "Team_Emblem", {0, 2.6f, 3.45f}, {2.2f, 2.2f, 0.05f},
                             engine::Color::white(), true);
    // The team stands in a row with the CEO and the staff at its ends.
    const bool team = type == CEOCinematicType::PresentacionEquipo;
    set.ceoAnchor = anchor(root, "Ceo", team ? Vec3{-3.8f, 0, 0.8f} : Vec3{0, 0, 0});
    set.presentador = anchor(root, "Presentador", {-2.2f, 0, 0.3f});
    set.presentadora = anchor(root, "Presentadora", {2.2f, 0, 0.3f});
    set.entrenadorAnchor =
        anchor(root, "Entrenador", team ? Vec3{3.8f, 0, 0.8f} : Vec3{-3.6f, 0, 1.2f});
    // Both names share one transform, so moving either moves the other.
    set.coachAnchor = set.entrenadorAnchor;
    set.marketingAnchor =
        anchor(root, "Marketing", team ? Vec3{-4.9f, 0, 1.6f} : Vec3{3.6f, 0, 1.2f});
    set.gamerFichajeAnchor = anchor(root, "Fichaje", {1.2f, 0, 0});
    // The five places run from x -2.4 to 2.4 in steps of 1.2, which leaves the ends of the row to
    // the CEO at -3.8 and the trainer at 3.8.
    for (int i = 0; i < 5; ++i)
        set.gamersAnchor.push_back(anchor(root, "Gamer_" + std::to_string(i + 1),
                                          {-2.4f + 1.2f * static_cast<float>(i), 0, 1.6f}));
    return set;
}

// The entry holds only the place, the role and the delay; its character and controller stay empty.
// The role is stored as the enum value's name, so renaming a value changes this text.
Cinematica::Actor actor(engine::Transform* place, Controller::ActorType type, float delay) {
    Cinematica::Actor entry;
    entry.StartPosition = place;
    entry.actorType = enumName(type);
    entry.timeDelay = delay;
    return entry;
}

// Who stands where in each presentation; the psychologist stands beside the marketing lead.
Cinematica buildCinematic(const CEOPresentacionCinematic& set) {
    using Type = Controller::ActorType;
    Cinematica cinematic;
    cinematic.name = enumName(set.type);
    cinematic.GlobalDuration = kDuration;
    // The CEO opens every presentation with no delay; the cases below add the others after him.
    cinematic.actors.push_back(actor(set.ceoAnchor, Type::Ceo, 0));
    switch (set.type) {
        case CEOCinematicType::PresentacionCEO:
            cinematic.actors.push_back(actor(set.presentador, Type::Presentador, 0.3f));
            cinematic.actors.push_back(actor(set.presentadora, Type::Presentadora, 0.6f));
            break;
        case CEOCinematicType::PresentacionEquipo:
            // The players start at 0, 0.2, 0.4, 0.6 and 0.8, and the staff follow at 1, 1.2 and
            // 1.4, so the row comes to life one by one.
            for (size_t i = 0; i < set.gamersAnchor.size(); ++i)
                cinematic.actors.push_back(
                    actor(set.gamersAnchor[i], Type::Gamer, 0.2f * static_cast<float>(i)));
            cinematic.actors.push_back(actor(set.entrenadorAnchor, Type::Entrenador, 1));
            cinematic.actors.push_back(actor(set.marketingAnchor, Type::Marketing, 1.2f));
            // This anchor is created here and not in buildSet, so the set's root must still be
            // alive, and a second call for the same set would add a second anchor.
            cinematic.actors.push_back(actor(
                anchor(set.parentGO.get(), "Psicologo", {4.9f, 0, 1.6f}), Type::Psicologo, 1.4f));
            break;
        case CEOCinematicType::PresentacionFichaje:
            cinematic.actors.push_back(actor(set.gamerFichajeAnchor, Type::Gamer, 0.5f));
            break;
        // PresentacionCEO_MANAGER_START comes here and keeps the CEO alone.
        default:
            break;
    }
    return cinematic;
}

// Takes the hiring screen's photo when the cinematic shows it.
class ShotWhenShown : public engine::Component {
  public:
    // Activating the object is the trigger: the shot component sits on the same object and is
    // looked up at that moment.
    void onEnable() override {
        if (auto* shot = getComponent<TakeCameraShot>()) shot->TakeShot();
    }
};

// The CEO's photo for the hiring screen, taken from the stage camera at the third caption.
Cinematica::Atrezzo photoShot(engine::Camera* stage) {
    GameObject* photo = GameObject::create("Photo_Shot");
    // Switched off before ShotWhenShown is added; on an active object its onEnable would take the
    // photo while the stage is still being built.
    photo->setActive(false);
    auto* spare = GameObject::create("Photo_Camera")->addComponent<engine::Camera>();
    spare->transform().setParent(&photo->transform(), false);
    // The spare camera is there for the shot component to use, so it is disabled to keep it from
    // drawing to the screen itself.
    spare->setEnabled(false);
    auto* shot = photo->addComponent<TakeCameraShot>();
    shot->camera = engine::Ref<engine::Camera>(stage);
    shot->auxCamera = engine::Ref<engine::Camera>(spare);
    photo->addComponent<ShotWhenShown>();
    Cinematica::Atrezzo entry;
    entry.element = engine::Ref<GameObject>(photo);
    // Two thirds of the duration of 9 gives a delay of 6.
    entry.timeDelay = kDuration * 2 / 3;
    return entry;
}

// The stage camera glides into its shot from further back as the scene opens.
class GlideIntoTheShot : public engine::Component {
  public:
    // Sets the camera back and hands the final shot to the glide component on the same object.
    // Without that component it returns early and the camera keeps the place it was built in.
    void start() override {
        auto* glide = getComponent<CameraMoveCommonSuperInitial>();
        if (!glide) return;
        // The glide orbits its target: the stage's centre, as far ahead as the shot is.
        if (glide->target) glide->target->transform().setPosition(kStage);
        const engine::Quat shotTurn = engine::Quat::euler(6, 0, 0);
        // The glide starts 2 units further back and 0.5 higher than the shot, with the same turn,
        // so only the position has to travel.
        transform().setPosition(kStage + Vec3{0, 2.6f, -9.5f});
        transform().setRotation(shotTurn);
        core::CameraSetup shot;
        shot.targetType = core::CameraTargetType::CUSTOM;
        shot.lookAtTarget = false;
        shot.targetTransform = std::make_shared<core::TransformCopy>();
        // The same place and turn that buildPresentationScene gives the camera; change them
        // together, or the glide ends somewhere other than the built shot.
        shot.targetTransform->position = kStage + Vec3{0, 2.1f, -7.5f};
        shot.targetTransform->rotation = shotTurn;
        glide->TransformCameraTo(shot, true);
    }
};

// The glide needs a camera move to work from, so one is added first and set as its current one.
void glideIntoTheShot(GameObject& stageCamera) {
    auto* source = stageCamera.addComponent<CameraMoveTouch_CEO>();
    stageCamera.addComponent<CameraMoveCommonSuperInitial>()->currentCameraMove = source;
    stageCamera.addComponent<GlideIntoTheShot>();
}

}  // namespace

Controller* buildPresentationScene() {
    GameObject* stageCamera = GameObject::create("Camera_Presentation");
    stageCamera->transform().setPosition(kStage + Vec3{0, 2.1f, -7.5f});
    stageCamera->transform().setRotation(engine::Quat::euler(6, 0, 0));
    auto* camera = stageCamera->addComponent<engine::Camera>();
    camera->fieldOfView = 50;
    camera->backgroundColor = {0.03f, 0.04f, 0.08f, 1};
    camera->depth = 10;
    glideIntoTheShot(*stageCamera);
    GameObject* light = GameObject::create("Stage_Light");
    light->transform().setRotation(engine::Quat::euler(40, 20, 0));
    light->addComponent<engine::Light>()->intensity = 1;

    GameObject* module = GameObject::create("CEOCinematicPresentations");
    module->transform().setPosition(kStage + Vec3{0, 0, -1});
    auto* controller = module->addComponent<Controller>();
    // Each pass adds one set and one cinematic, so an index means the same presentation in both
    // lists.
    for (CEOCinematicType type :
         {CEOCinematicType::PresentacionCEO, CEOCinematicType::PresentacionFichaje,
          CEOCinematicType::PresentacionEquipo, CEOCinematicType::PresentacionCEO_MANAGER_START}) {
        controller->cinematics.push_back(buildSet(type));
        controller->cinematicas.push_back(buildCinematic(controller->cinematics.back()));
        // Only the CEO's presentation carries the photo, and it is added after the push because it
        // goes into the stored cinematic, not a copy.
        if (type == CEOCinematicType::PresentacionCEO)
            controller->cinematicas.back().atrezzo.push_back(photoShot(camera));
    }
    return controller;
}

}  // namespace view
