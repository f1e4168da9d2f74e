/*
 * Registers with the runtime what the spawner creates by name: the character body prefab, the
 * visitors' effects and one idle animator controller per visitor pose. Prefabs are builder
 * functions run on an object, and controllers come from a factory stored under their path.
 */
#include "house/spawner_content.h"

#include <string>

#include "characters/looks_content.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "house/game_mode_spawner_manager.h"

namespace house {
namespace {

// The effects the special visitors' rows name.
constexpr const char* kVisitorEffects[] = {"fx_portal", "fx_smoke", "fx_siren", "fx_feathers",
                                           "fx_confetti"};
// The poses the special visitors' rows name: the name and its idle's length.
constexpr std::pair<const char*, float> kVisitorPoses[] = {{"hero_pose", 3.0f},
                                                           {"adult_idle", 2.0f}};

// One looping state and no transitions, so firing ANY_TO_IDLE leaves the character in the same
// idle.
engine::AnimatorController poseController(const std::string& path, float idleLength) {
    engine::AnimatorController controller;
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

}  // namespace

void registerSpawnerContent(engine::Runtime& runtime) {
    runtime.registerPrefab(GameMode_SpawnerManager::kBodyPrefab, [](engine::GameObject& body) {
        body.addComponent<engine::Animator>();
        characters::buildCharacterRig(body);
        // The character is clicked on its body.
        auto* collider = body.addComponent<engine::BoxCollider>();
        // Half of the 1.8 height, so the box runs from y = 0 at the feet up to 1.8.
        collider->center = {0, 0.9f, 0};
        collider->size = {0.6f, 1.8f, 0.6f};
    });
    // Each effect is a bare object the visitor's anchor holds while it stays.
    for (const char* effect : kVisitorEffects)
        runtime.registerPrefab(effect, [](engine::GameObject&) {});
    for (const auto& [pose, length] : kVisitorPoses) {
        const std::string path =
            std::string(GameMode_SpawnerManager::kSpecialAnimatorFolder) + pose;
        const float idleLength = length;
        // A controller already registered under this path is kept, so running this again does not
        // replace it. The factory holds its own copies of path and idleLength, since the loop's
        // variables end with the iteration.
        if (!engine::AnimatorController::has(path))
            engine::AnimatorController::registerController(
                path, [path, idleLength] { return poseController(path, idleLength); });
    }
}

}  // namespace house
