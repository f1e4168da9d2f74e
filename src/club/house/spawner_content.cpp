/*
 * Registers what the spawner later asks for by name: the standard body prefab, the special
 * visitors' effects and their pose controllers. The body is assembled in a fixed order, with
 * animator and rig first and the hooks last, since some hooks hang on bones. The registrations
 * store builder functions, so bodies and controllers are made on demand. This has to run before
 * characters are spawned, or the body lookup finds no prefab.
 */
#include "club/house/spawner_content.h"

#include <string>

#include "characters/looks_content.h"
#include "characters/npc/social_npc_main_transform_copy.h"
#include "club/house/game_mode_spawner_manager.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"

namespace house {
namespace {

// The effects the special visitors' rows name.
constexpr const char* kVisitorEffects[] = {"fx_portal", "fx_smoke", "fx_siren", "fx_feathers",
                                           "fx_confetti"};
// The poses the special visitors' rows name: the name and its idle's length.
constexpr std::pair<const char*, float> kVisitorPoses[] = {{"hero_pose", 3.0f},
                                                           {"adult_idle", 2.0f}};

engine::AnimatorController poseController(const std::string& path, float idleLength) {
    engine::AnimatorController controller;
    // The name is the full path, so the name read from a playing controller can be used to load it
    // again.
    controller.name = path;
    engine::AnimatorParameter toIdle;
    toIdle.name = "ANY_TO_IDLE";
    toIdle.type = engine::AnimatorParameterType::Trigger;
    controller.parameters.push_back(toIdle);
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    engine::AnimatorState idle;
    idle.name = "idle";
    idle.length = idleLength;
    idle.loop = true;
    base.states = {idle};
    controller.layers.push_back(std::move(base));
    return controller;
}

// Searches depth first and includes the root itself; the first match wins, and null means no such
// bone.
engine::Transform* findBone(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (engine::Transform* found = findBone(*root.child(i), name)) return found;
    return nullptr;
}

engine::GameObject* hook(engine::GameObject& body, const std::string& name, const char* bone,
                         engine::Vec3 at) {
    // A null bone name or a bone that is not found both fall back to the body's root, so a hook is
    // always created.
    engine::Transform* parent = bone ? findBone(body.transform(), bone) : nullptr;
    engine::GameObject* object = engine::GameObject::create(name, body.scene());
    object->transform().setParent(parent ? parent : &body.transform(), false);
    // The offset counts in the parent's own frame: 2.1 up from the body for the skill hook, but
    // 0.12 from the head bone for the headset.
    object->transform().localPosition = at;
    return object;
}

// The body is its own copy: a visitor takes it over whole, with the hooks its tasks hold
// objects at.
void addBodyCopy(engine::GameObject& body) {
    auto* copy = body.addComponent<characters::SocialNPC_MainTransformCopy>();
    // Naming the body itself as the main character is what lets MountBody keep the whole object
    // instead of destroying a leftover wrapper.
    copy->mainchar = &body;
    engine::Ref<engine::GameObject>* externs[] = {&copy->HookExtern1, &copy->HookExtern2,
                                                  &copy->HookExtern3, &copy->HookExtern4,
                                                  &copy->HookExtern5};
    // Index 0 fills HookExtern1 with "Hook_Extern_1", and so on up to 5; all five sit one unit
    // above the body's root.
    for (int i = 0; i < 5; ++i)
        *externs[i] = hook(body, "Hook_Extern_" + std::to_string(i + 1), nullptr, {0, 1, 0});
    copy->HookExterHandLeft = hook(body, "Hook_Hand_L", "Bip001 L Forearm", {0, -0.25f, 0});
    copy->HookExterHandRight = hook(body, "Hook_Hand_R", "Bip001 R Forearm", {0, -0.25f, 0});
    copy->HookExternHeadphones = hook(body, "Hook_Headset", "Bip001 Head", {0, 0.12f, 0});
    copy->HookExternSkillUp = hook(body, "Hook_SkillUp", nullptr, {0, 2.1f, 0});
    copy->HookExternBodyCollider = hook(body, "Hook_BodyCollider", nullptr, {0, 0.9f, 0});
}

}  // namespace

void registerSpawnerContent(engine::Runtime& runtime) {
    runtime.registerPrefab(GameMode_SpawnerManager::kBodyPrefab, [](engine::GameObject& body) {
        body.addComponent<engine::Animator>();
        characters::buildCharacterRig(body);
        // The character is clicked on its body.
        auto* collider = body.addComponent<engine::BoxCollider>();
        // Half of the height 1.8 is 0.9, so a centre at 0.9 makes the box reach from the ground at
        // 0 up to 1.8.
        collider->center = {0, 0.9f, 0};
        collider->size = {0.6f, 1.8f, 0.6f};
        // Comes after the rig, because the hand and headset hooks look for its bones; earlier they
        // would end up at the body's root.
        addBodyCopy(body);
    });
    // Each effect is a bare object the visitor's anchor holds while it stays.
    for (const char* effect : kVisitorEffects)
        runtime.registerPrefab(effect, [](engine::GameObject&) {});
    for (const auto& [pose, length] : kVisitorPoses) {
        const std::string path =
            std::string(GameMode_SpawnerManager::kSpecialAnimatorFolder) + pose;
        // A plain copy for the lambda, since a structured binding cannot be captured directly
        // before C++20. The builder also runs after this loop has ended, so it needs its own
        // values.
        const float idleLength = length;
        // A controller already registered under this path is kept, so the simple idle made here
        // only fills a gap.
        if (!engine::AnimatorController::has(path))
            engine::AnimatorController::registerController(
                path, [path, idleLength] { return poseController(path, idleLength); });
    }
}

}  // namespace house
