#pragma once

// How a cinematic is described: who acts in it (actors, placed and animated, then handed
// back) and which props appear (placed, started by a trigger, then removed).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/world/animator_controller.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace view {

using ControllerPtr = std::shared_ptr<const engine::AnimatorController>;
using PlayDelegate = std::function<void(const ControllerPtr&)>;
using OnCinematicaEnd = std::function<void()>;

// A cinematic of the stadium module (`TorneoActions::Cinematica`), shared by the club
// presentations.
struct Cinematica {
    struct Actor {
        engine::Transform* StartPosition = nullptr;
        ControllerPtr animationController;
        float timeDelay = 0;
        std::string actorType;
        bool returnToOriginalPosition = false;
        engine::Ref<engine::GameObject> actor;

        engine::Ref<engine::Animator> animator;
        engine::Vec3 previousPosition;
        ControllerPtr previousAnimator;
        engine::Ref<engine::NavMeshAgent> navAgent;

        // Takes the character over: its agent off, placed at the start, its animator kept.
        void Prepare(engine::GameObject* character);
        // Plays the drawn controller, or the entry's own without one.
        void Play(const ControllerPtr& controller);
        // The "_f" variant of the controller for a woman; the controller itself otherwise.
        ControllerPtr ResolveSexAnimator(const ControllerPtr& base) const;
        // Hands the character back; one with no behaviour of its own is removed.
        void Restore();
    };

    struct Atrezzo {
        engine::Ref<engine::GameObject> element;
        engine::Transform* StartPosition = nullptr;
        std::vector<ControllerPtr> animationControllers;
        std::string StartTrigger;
        float timeDelay = 0;

        engine::Ref<engine::Animator> animator;
        engine::Vec3 previousPosition;

        void Prepare();
        void Play(const ControllerPtr& ignored);
        void Restore();
    };

    std::string name;
    float GlobalDuration = 0;
    bool overrideSceneMusic = false;
    std::string cinematicSpecialMusic;
    std::string cinematicSpecialAmbient;
    std::vector<ControllerPtr> ActorRandomAnimationcontrollers;
    std::vector<Actor> actors;
    std::vector<Atrezzo> atrezzo;

    // Deals the pool's controllers to the actors without repetition (the rest play their
    // own) and starts every actor's and prop's delayed play on `owner`.
    void StartPlaying(engine::Component& owner);
};

// Runs play with the controller once the delay has passed.
engine::Routine PlayWithDelay(PlayDelegate play, float delay, ControllerPtr controller);

}  // namespace view
