/*
 * Starts post-processing blends on cameras and records them, so that a later trigger exit can stop
 * them. The base awake() creates the record that every start and exit checks for, so nothing
 * starts before it has run. Both kinds of transition add a blend component to the camera's object,
 * start it and append it to the record; the component's own updates do the rest.
 */
#include "view/postprocessing/post_processing_transition.h"

#include <algorithm>

#include "engine/physics/collider.h"

namespace view {

using engine::PostProcessingBehaviour;
using engine::PostProcessProfile;

void PostProcessingTransition::awake() {
    state = std::make_unique<State>();
}

void PostProcessingTransition::onTriggerExit(engine::Collider& other) {
    if (!state || state->behavioursInTransit.empty()) return;
    for (UpdatableProfile* blend :
         other.gameObject().getComponentsInChildren<UpdatableProfile>(true)) {
        const auto& started = state->behavioursInTransit;
        // The record is the filter: blends on the same camera that another transition started are
        // left running.
        if (std::find(started.begin(), started.end(), blend) != started.end()) blend->StopLerping();
    }
}

void RangePostProcessingTransition::awake() {
    PostProcessingTransition::awake();
    if (!config.target) config.target = &gameObject();
    // A zero range keeps the target's own colliders and adds no sphere.
    if (config.maxRange == 0) return;
    engine::GameObject& target = *config.target;
    // The old colliders go before the sphere is added, or this loop would destroy the new one too.
    for (engine::Collider* collider : target.getComponentsInChildren<engine::Collider>(true))
        engine::destroy(collider);
    auto* sphere = target.addComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = config.maxRange;
    // The volume's own object hears what enters the sphere.
    if (&target == &gameObject() && !getComponent<engine::TriggerVolume>())
        gameObject().addComponent<engine::TriggerVolume>();
}

void RangePostProcessingTransition::onTriggerEnter(engine::Collider& other) {
    if (!state || !config.target) return;
    PostProcessingBehaviour* found = nullptr;
    for (auto* b : other.gameObject().getComponentsInChildren<PostProcessingBehaviour>(true))
        if (b->profile) {
            found = b;
            break;
        }
    if (!found) return;
    const engine::Vec3 destination = config.target->transform().position();
    const float distance = engine::Vec3::distance(other.transform().position(), destination);
    auto* blend = found->gameObject().addComponent<RangeUpdatableProfile>();
    // The outer range comes from the entry distance, not from config.maxRange: a camera entering
    // at 7.5 gets 8 and starts at rate 1 - 7.5 / 8 = 0.0625.
    blend->LerpOverDistTo(found, futureProfile, destination, config.minRange, distance + 0.5f);
    state->behavioursInTransit.emplace_back(blend);
}

void TimePostProcessingTransition::TransitionToAttack() {
    StartTransition(ppb.get(), attackProfile, config.timeForTransitionToAttack);
}

void TimePostProcessingTransition::TransitionToIdle() {
    StartTransition(ppb.get(), idleProfile, config.timeForTransitionToIdle);
}

void TimePostProcessingTransition::StartTransition(PostProcessingBehaviour* initialPPB,
                                                   std::shared_ptr<PostProcessProfile> future,
                                                   float totalTransitionTime) {
    // Recorded even when the checks below start nothing.
    futureProfile = future;
    if (!state || !initialPPB || !initialPPB->profile) return;
    auto* blend = initialPPB->gameObject().addComponent<TimeUpdatableProfile>();
    blend->LerpOverTimeTo(initialPPB, std::move(future), totalTransitionTime);
    state->behavioursInTransit.emplace_back(blend);
}

}  // namespace view
