/*
 * Turns the entering and leaving of an animator state into an event on the game bus. Both
 * callbacks go through one posting helper and differ only in the event kind and in which listener
 * types send their props.
 */
#include "characters/animation/animation_listener.h"

#include "base/events/event_manager.h"
#include "engine/world/animator.h"

namespace characters {

void AnimationListenerBase::post(AnimatorEvent::AnimatorEventType kind, engine::Animator& animator,
                                 const engine::AnimatorStateInfo& state, int layerIndex,
                                 bool withProps) {
    AnimatorEvent e(kind, &animator, type_, withProps ? props_ : std::vector<SpawnPoint_Prop>{},
                    state.name, layerIndex);
    // The constructor does not take the state info, so it has to be filled in before the event is
    // triggered, or handlers would read a default one.
    e.stateInfo = state;
    core::GameMode_EventManager::TriggerEvent(e);
}

void AnimationListenerBase::OnStateEnter(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& state, int layerIndex) {
    const bool props = type_ == AnimationListenerType::AnimationListenerSpawner ||
                       type_ == AnimationListenerType::AnimationListenerDespawner;
    post(AnimatorEvent::AnimatorEventType::ENTER, animator, state, layerIndex, props);
}

void AnimationListenerBase::OnStateExit(engine::Animator& animator,
                                        const engine::AnimatorStateInfo& state, int layerIndex) {
    // A spawner's exit event has an empty prop list, so a handler cannot learn from it what was
    // placed on entering.
    post(AnimatorEvent::AnimatorEventType::EXIT, animator, state, layerIndex,
         type_ == AnimationListenerType::AnimationListenerDespawner);
}

}  // namespace characters
