/*
 * Places, animates and removes the characters and props of a cinematic. The owner calls Prepare on
 * each entry first, then StartPlaying, which starts one delayed routine per entry that ends in
 * Play, and finally Restore, which destroys the objects. Play depends on the animator that Prepare
 * stored.
 */
#include "view/cinematics/cinematica.h"

#include "characters/customizer.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/world/animator.h"

namespace view {

engine::Routine PlayWithDelay(PlayDelegate play, float delay, ControllerPtr controller) {
    co_await engine::seconds(delay);
    if (play) play(controller);
}

void Cinematica::Actor::Prepare(engine::GameObject* character) {
    if (!character) return;
    actor = engine::Ref<engine::GameObject>(character);
    navAgent = engine::Ref<engine::NavMeshAgent>(character->getComponent<engine::NavMeshAgent>());
    // Switched off before the move, so the agent does not steer the character away from its place.
    if (navAgent) navAgent->setEnabled(false);
    previousPosition = character->transform().position();
    if (StartPosition) {
        character->transform().setPosition(StartPosition->position());
        character->transform().setRotation(StartPosition->rotation());
    }
    animator = engine::Ref<engine::Animator>(character->getComponentInChildren<engine::Animator>());
    if (animator) previousAnimator = animator->sharedController();
}

// Prefers a variant for looks whose GetSex is 2: a base named walk tries walk_f, then
// Cinematics/walk_f, and falls back to walk itself when neither exists.
ControllerPtr Cinematica::Actor::ResolveSexAnimator(const ControllerPtr& base) const {
    const characters::Customizer* looks =
        actor ? actor->getComponentInChildren<characters::Customizer>(true) : nullptr;
    if (!looks || looks->GetSex() != 2 || !base) return base;
    const std::string variant = base->name + "_f";
    for (const std::string& path : {variant, "Cinematics/" + variant})
        if (engine::AnimatorController::has(path)) return engine::AnimatorController::load(path);
    return base;
}

void Cinematica::Actor::Play(const ControllerPtr& controller) {
    if (!animator) return;
    // A drawn controller takes precedence over the entry's own; with neither, the animator keeps
    // what it has.
    ControllerPtr chosen = controller ? controller : animationController;
    if (chosen) animator->setController(ResolveSexAnimator(chosen));
}

void Cinematica::Actor::Restore() {
    if (!actor) return;
    // The presentation's characters have no house behaviour to go back to.
    engine::destroy(actor.get());
    actor = {};
}

void Cinematica::Atrezzo::Prepare() {
    if (!element) return;
    previousPosition = element->transform().position();
    if (StartPosition) {
        element->transform().setPosition(StartPosition->position());
        element->transform().setRotation(StartPosition->rotation());
    }
    animator = engine::Ref<engine::Animator>(element->getComponent<engine::Animator>());
    if (!animationControllers.empty() && animator) {
        // The upper bound is exclusive, so three controllers draw 0, 1 or 2.
        const int drawn = engine::Random::Range(0, static_cast<int>(animationControllers.size()));
        animator->setController(animationControllers[static_cast<size_t>(drawn)]);
    }
}

void Cinematica::Atrezzo::Play(const ControllerPtr&) {
    if (!element) return;
    element->setActive(true);
    if (animator && !StartTrigger.empty()) animator->setTrigger(StartTrigger);
}

void Cinematica::Atrezzo::Restore() {
    if (element) engine::destroy(element.get());
}

void Cinematica::StartPlaying(engine::Component& owner) {
    // Indices not drawn yet. Each draw is removed, so no two actors share an index; with two
    // controllers and three actors, the third gets null and plays its own controller.
    std::vector<size_t> pool;
    for (size_t i = 0; i < ActorRandomAnimationcontrollers.size(); ++i)
        pool.push_back(i);
    for (Actor& entry : actors) {
        ControllerPtr drawn;
        if (!pool.empty()) {
            const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
            drawn = ActorRandomAnimationcontrollers[pool[static_cast<size_t>(at)]];
            pool.erase(pool.begin() + at);
        }
        // The lambda holds a reference to the entry, so actors must not be resized until the
        // delays have run out.
        owner.startRoutine(PlayWithDelay([&entry](const ControllerPtr& c) { entry.Play(c); },
                                         entry.timeDelay, drawn));
    }
    for (Atrezzo& prop : atrezzo)
        owner.startRoutine(PlayWithDelay([&prop](const ControllerPtr& c) { prop.Play(c); },
                                         prop.timeDelay, nullptr));
}

}  // namespace view
