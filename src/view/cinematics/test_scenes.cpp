/*
 * Builds small sets out of plain objects, so that prompters, cut-scenes and the first-start
 * cinematic can run without authored scenes. Each builder first registers the prefabs or
 * controllers its set refers to by name, then hangs its objects under one root and fills in the
 * director or prompter it returns. Registration skips names that are already known, so the
 * builders can be called repeatedly and in any order.
 */
#include "view/cinematics/test_scenes.h"

#include <string>

#include "characters/customizer.h"
#include "core/player/delegate_on_collider_enter.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "engine/world/mesh_renderer.h"
#include "view/cinematics/cut_scene_director.h"
#include "view/cinematics/prompter.h"
#include "view/cinematics/super_inicial_cinematic_director.h"
#include "view/emblems/team_pro_cosmetic_loader.h"

namespace view {

namespace {

using engine::GameObject;
using engine::Vec3;

// These names are the link between registerSetPrefabs and the spawn lists and intro items below; a
// prefab used by a set has to be in both places.
constexpr const char* kWelcomeSign = "Prompter_Welcome_Sign";
constexpr const char* kVisitorChair = "Prompter_Visitor_Chair";
constexpr const char* kIntroFigure = "CutScene_Intro_Figure";

// One looping pose per controller; the women's variants hold the same states.
const char* const kControllers[] = {"Stadium_Cheer", "Zoro_Intro", "Trophy_Pose",
                                    "Trophy_Pose_Female", "CutScene_Wave"};

// The controller has one layer with a single looping state, so an animator that plays it has no
// transitions to follow and holds the pose for as long as the set needs it.
engine::AnimatorController poseController(const std::string& name) {
    engine::AnimatorController controller;
    controller.name = name;
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    engine::AnimatorState pose;
    pose.name = "pose";
    pose.length = 2;
    pose.loop = true;
    base.states.push_back(pose);
    controller.layers.push_back(std::move(base));
    return controller;
}

// A null parent leaves the object at the top level, which is how the root of each set is made. The
// position is written after parenting, so it counts from the parent: a child at {0, 0, 1} of a
// door at {4, 0, 0} stands at {4, 0, 1} in the room.
GameObject* place(GameObject* parent, const std::string& name, Vec3 position) {
    GameObject* object = GameObject::create(name);
    if (parent) object->transform().setParent(&parent->transform(), false);
    object->transform().localPosition = position;
    return object;
}

void registerSetPrefabs() {
    engine::Runtime& runtime = engine::Runtime::get();
    // All three prefabs share one plain build, a box collider and an animator; the sets tell them
    // apart by name alone.
    for (const char* name : {kWelcomeSign, kVisitorChair, kIntroFigure})
        if (!runtime.hasPrefab(name))
            runtime.registerPrefab(name, [](GameObject& object) {
                object.addComponent<engine::BoxCollider>()->size = {0.6f, 1, 0.6f};
                object.addComponent<engine::Animator>();
            });
}

// A character root with its animator; the looks builder sits two levels below it.
characters::Customizer* character(GameObject* parent, const std::string& name, Vec3 position) {
    // The depth matters: SuperInicialCinematicDirector::rootAnimatorOf climbs exactly two parents
    // from the customizer, and buildTestFirstStartSet does the same to find the actor. Another
    // level in between would make both land on the wrong object.
    GameObject* root = place(parent, name, position);
    root->addComponent<engine::Animator>();
    GameObject* body = place(root, name + "_Body", {});
    return place(body, name + "_Looks", {})->addComponent<characters::Customizer>();
}

}  // namespace

void registerCinematicControllers() {
    for (const char* name : kControllers)
        for (const std::string& variant : {std::string(name), std::string(name) + "_f"}) {
            // Each name gives two paths, for example "Cinematics/Zoro_Intro" and
            // "Cinematics/Zoro_Intro_f", so the five names make ten controllers.
            const std::string path = "Cinematics/" + variant;
            // The builder lambda captures its variant by value, because the loop's string is gone
            // once the loop moves on.
            if (!engine::AnimatorController::has(path))
                engine::AnimatorController::registerController(
                    path, [variant] { return poseController(variant); });
        }
}

Prompter* buildTestPrompterRoom() {
    registerSetPrefabs();
    GameObject* room = place(nullptr, "Prompter_Room", {});
    place(room, "Floor", {})->addComponent<engine::BoxCollider>()->size = {10, 0.1f, 8};

    // The spawn action and its prompter sit on the same object, and the sign appears at a child
    // anchor, so moving the welcome object moves the sign with it.
    GameObject* welcome = place(room, "Prompter_Welcome", {0, 0, -3});
    auto* sign = welcome->addComponent<PrompterActionSpawn>();
    sign->SpawnList.push_back(
        {kWelcomeSign, &place(welcome, "Sign_Anchor", {0, 0, 0})->transform(), 0});
    auto* prompter = welcome->addComponent<Prompter>();
    prompter->activator = PrompterTrigger::MAP_START;
    prompter->activateOnlyOnce = true;

    // The zone that is walked into and the prompter that reacts are separate objects. The zone
    // carries the collider and its enter delegate, and the prompter finds it through
    // triggerCollider.
    GameObject* doorway = place(room, "Doorway_Zone", {4, 0, 0});
    doorway->addComponent<engine::BoxCollider>()->size = {1.5f, 2, 1.5f};
    doorway->addComponent<core::DelegateOnColliderEnter>();
    GameObject* door = place(room, "Prompter_Doorway", {4, 0, 0});
    auto* chair = door->addComponent<PrompterActionSpawn>();
    chair->SpawnList.push_back(
        {kVisitorChair, &place(door, "Chair_Anchor", {0, 0, 1})->transform(), 1});
    auto* entering = door->addComponent<Prompter>();
    entering->activator = PrompterTrigger::TRIGGER_ENTER;
    entering->triggerCollider = engine::Ref<GameObject>(doorway);
    // The welcome prompter is the one returned; the doorway prompter is reached through the scene.
    return prompter;
}

CutSceneDirector* buildTestCutScene() {
    registerSetPrefabs();
    // Has to run before the intro is filled in, because the items load "Cinematics/CutScene_Wave"
    // by its path.
    registerCinematicControllers();
    GameObject* set = place(nullptr, "CutScene_Set", {});
    auto* director = set->addComponent<CutSceneDirector>();
    PrompterAction::CinematicIntro intro;
    intro.cinematicDuration = 4;
    // Two figures with the same prefab and controller, each with its own start point one unit to
    // the left or right of the set's centre.
    for (float x : {-1.0f, 1.0f})
        intro.items.push_back({kIntroFigure, &place(set, "Intro_Start", {x, 0, 0})->transform(),
                               engine::AnimatorController::load("Cinematics/CutScene_Wave")});
    director->introcinematic = intro;

    CutSceneStep talk;
    talk.steptype = CutSceneStep::Type::Dialog;
    CutSceneStep walk;
    walk.steptype = CutSceneStep::Type::Move;
    walk.destiny = &place(set, "Window", {3, 0, 2})->transform();
    CutSceneStep leave;
    leave.steptype = CutSceneStep::Type::Scene;
    leave.showCurtain = true;
    leave.sceneType = core::SceneType::MAIN;
    // The order of the list is the script: the talk, the walk to the window, then the change of
    // scene.
    director->Steps = {talk, walk, leave};
    return director;
}

// The set is returned undressed: the caller runs the director's Init to dress the characters, then
// StartCinematica with "FirstStart_Intro".
SuperInicialCinematicDirector* buildTestFirstStartSet() {
    registerCinematicControllers();
    GameObject* set = place(nullptr, "First_Start_Set", {});
    auto* director = set->addComponent<SuperInicialCinematicDirector>();
    director->playerCustomizer =
        engine::Ref<characters::Customizer>(character(set, "Player", {-1, 0, 0}));
    director->zoroCustomizer =
        engine::Ref<characters::Customizer>(character(set, "Zoro", {1, 0, 0}));
    director->playerTrophyCustomizer =
        engine::Ref<characters::Customizer>(character(set, "Player_Trophy", {0, 0.8f, -2}));
    // Loaded by path, so registerCinematicControllers must already have run. Init later picks one
    // of the two trophy controllers by the player's sex.
    director->animatorMale = engine::AnimatorController::load("Cinematics/Trophy_Pose");
    director->animatorFemale = engine::AnimatorController::load("Cinematics/Trophy_Pose_Female");
    director->ZoroAnimator = engine::AnimatorController::load("Cinematics/Zoro_Intro");

    Cinematica intro;
    intro.name = "FirstStart_Intro";
    intro.GlobalDuration = 6;
    // The player and the second character are the two actors; the trophy figure is not in this
    // list.
    for (characters::Customizer* looks :
         {director->playerCustomizer.get(), director->zoroCustomizer.get()}) {
        Cinematica::Actor actor;
        // Never null here, because character() has just built both levels above the customizer.
        engine::Transform* root = looks->transform().parent()->parent();
        actor.actor = engine::Ref<GameObject>(&root->gameObject());
        // Each mark is one unit further along z than its character: the player at {-1, 0, 0} gets
        // "Player_Mark" at {-1, 0, 1}. Adding to the local position works because root and mark
        // are both children of the set.
        actor.StartPosition =
            &place(set, root->gameObject().name() + "_Mark", root->localPosition + Vec3{0, 0, 1})
                 ->transform();
        intro.actors.push_back(std::move(actor));
    }
    Cinematica::Atrezzo light;
    light.element = engine::Ref<GameObject>(place(set, "Trophy_Light", {0, 2.5f, -2}));
    intro.atrezzo.push_back(std::move(light));
    director->cinematicas.push_back(std::move(intro));

    // The favourite team's colours: a shirt on a stand and the two emblems over the trophy.
    auto* cosmetics = set->addComponent<TeamProCosmeticLoader>();
    GameObject* shirt = place(set, "Shirt_Stand", {2, 1, -2});
    engine::Primitive torso;
    torso.size = {0.5f, 0.6f, 0.2f};
    shirt->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh(torso, "Shirt");
    auto* shirtLooks = shirt->addComponent<engine::MeshRenderer>();
    // Two materials on one renderer, so the shirt has a second slot beside the plain one for the
    // cosmetics to work on.
    shirtLooks->materials = {std::make_shared<engine::Material>("Shirt_Plain"),
                             std::make_shared<engine::Material>("Shirt_Trim")};
    cosmetics->part2TShirts = {engine::Ref<engine::Renderer>(shirtLooks)};
    // The holders are empty objects that mark places, left at negative x and right at positive x,
    // with the HUD pair one unit above the 3D pair.
    cosmetics->leftLogosTransform = {
        engine::Ref<GameObject>(place(set, "Logo3D_Left", {-1, 2, -2}))};
    cosmetics->rightLogosTransform = {
        engine::Ref<GameObject>(place(set, "Logo3D_Right", {1, 2, -2}))};
    cosmetics->leftHUDLogo = engine::Ref<GameObject>(place(set, "Logo_Left", {-1, 3, -2}));
    cosmetics->rightHUDLogo = engine::Ref<GameObject>(place(set, "Logo_Right", {1, 3, -2}));
    return director;
}

}  // namespace view
